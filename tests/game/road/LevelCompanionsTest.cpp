// The level-session companions (rate-us, no-touch interstitial, no-connection popup,
// attribution keys), the tutorial manager, the game's analytics operations and host mode.
#include <ostream>

#include <gtest/gtest.h>

#include "game/framework/managers/EasyTutorialHandler.h"
#include "game/framework/managers/InGameAnalyticsProvider.h"
#include "game/framework/managers/MGSBridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Bootstrap.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/road/LevelRoadFixture.h"
#include "tests/support/RaiseEvent.h"

namespace roadtest {
namespace {

// Event recording is switched on in SetUp, before a test builds the scene, so the journal and the
// completed list already catch the first level. It also means each level event has a listener
// before a test adds its own, so listener counts have to be compared with a baseline.
class LevelCompanionsTest : public LevelRoadFixture {
 protected:
  void SetUp() override {
    LevelRoadFixture::SetUp();
    RecordLevelEvents();
  }
  // Builds the payload for tests that raise the completion event themselves instead of finishing a
  // mini-game. The members are std::any, which gives a value back only as the exact type stored,
  // so the types put in here matter as much as the values.
  static LevelEndParameters LevelEnd() {
    return {std::any(true), std::any(false), std::any(GameData::AttributeLevels()), std::any(0),
            std::any(GameData::FeedbackTypeList{})};
  }
};

// ---- rate-us ----

struct RateUsCase {
  const char* name;
  int showAfterLevel;
  int everyX;
  // Entry 0 stands for level number 1. The vector's length also sets how many level ends the test
  // raises.
  std::vector<bool> opensAtLevel;  // level numbers 1, 2, ...
  // Level ends before showAfterLevel are not counted, so this can be lower than the number of
  // levels played.
  int finalAttempts;
};
void PrintTo(const RateUsCase& c, std::ostream* out) { *out << c.name; }

class RateUsTest : public LevelCompanionsTest, public ::testing::WithParamInterface<RateUsCase> {};

// Plays one level end per expected entry and notes whether each opened an overlay, then compares
// the whole pattern at once. The attempt count is read back from the settings store, which shows
// that it is persisted and not just held in the component.
TEST_P(RateUsTest, CountsFromTheShowAfterLevelAndOpensEveryXthAttempt) {
  const auto& c = GetParam();
  // Both settings are in place before Initialize.
  GameConfig::SetShowRateUsAfterLevel(c.showAfterLevel);
  GameConfig::SetRateUsShowInEachXCall(c.everyX);
  // Only this manager is created, not the whole scene, so the root's own RateUsManager cannot
  // count the same level end a second time.
  auto* rateUs = engine::GameObject::Create("RateUs")->AddComponent<RateUsManager>();
  rateUs->Initialize();
  std::vector<bool> opened;
  for (std::size_t i = 0; i < c.opensAtLevel.size(); ++i) {
    // The session index starts at 0 while the cases speak of level numbers, so i = 4 is level 5.
    RunningLevel::Set(static_cast<int>(i), LevelIDs::Aa);
    // Comparing sizes before and after the event ties an opening to this level end, since
    // overlayOpenings keeps the whole history.
    const auto before = overlayOpenings.size();
    testsupport::RaiseEvent(LevelManager::LevelSessionCompleted, LevelEnd());
    opened.push_back(overlayOpenings.size() > before);
    if (overlayOpenings.size() > before) {
      EXPECT_EQ(overlayOpenings.back(), "AndroidRateUsOverlayUI");
    }
  }
  EXPECT_EQ(opened, c.opensAtLevel);
  EXPECT_EQ(engine::SettingsStore::GetInt(RateUsManager::AttemptCountKey, 0), c.finalAttempts);
}

// In the first case counting starts at level 5, so levels 5, 6, 7 and 8 are attempts 1 to 4. With
// every third attempt, attempts 1 and 4 open, which are levels 5 and 8, and the stored count ends
// at 4. An interval of 0 opens on the first attempt alone, while -1 opens on each counted attempt,
// as 1 does.
INSTANTIATE_TEST_SUITE_P(
    Counting, RateUsTest,
    ::testing::Values(
        RateUsCase{"AfterFiveEveryThird", 5, 3, {false, false, false, false, true, false, false, true}, 4},
        RateUsCase{"EveryZeroOnlyTheFirst", 1, 0, {true, false, false}, 3},
        RateUsCase{"EveryMinusOneAlways", 2, -1, {false, true, true}, 2},
        RateUsCase{"EveryOneAlways", 1, 1, {true, true}, 2},
        RateUsCase{"BuiltInDefaultsStayClosed", 9999, 9999, {false, false, false}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- no-touch interstitial ----

TEST_F(LevelCompanionsTest, NoTouchControllerRunsOnlyDuringALevelWhenSwitchedOn) {
  // The SDK's controller logs an error when it wakes, so errors have to be allowed here. The
  // OtherErrors check at the end still catches anything else that was logged.
  ExpectErrors();
  withNoTouchInterstitial = true;
  // Set before StartGame, because the manager asks for the switch once remote configuration and
  // consent are there.
  remoteBools["NoTouchInterstitialEnabled"] = true;
  StartGame();
  ASSERT_NE(Live(), nullptr);
  EXPECT_TRUE(noTouchController->canShow());
  Live()->FinishMiniGame(true, 0);
  // The session completes some time after the mini-game finishes. The check on completed then
  // proves that the level really ended, so the controller's state below is the one after the
  // level.
  Advance(1.0);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_FALSE(noTouchController->canShow());
  EXPECT_TRUE(OtherErrors().empty());
}

// Places the controller just as the test above does but leaves remoteBools empty, so the lookup
// falls back to the default its caller passes.
TEST_F(LevelCompanionsTest, NoTouchControllerStaysOffWhileTheSwitchIsOff) {
  ExpectErrors();
  withNoTouchInterstitial = true;
  StartGame();
  ASSERT_NE(Live(), nullptr);
  EXPECT_FALSE(noTouchController->canShow());
  EXPECT_TRUE(OtherErrors().empty());
}

// Walks the wiring through its gates one at a time: Initialize alone, then remote configuration,
// then consent. Afterwards it repeats the triggers to show that the manager subscribes a single
// time.
TEST_F(LevelCompanionsTest, NoTouchWiringWaitsForRemoteConfigurationAndConsentAndHappensOnce) {
  ExpectErrors();
  remoteBools["NoTouchInterstitialEnabled"] = true;
  consentGiven = false;
  auto* object = engine::GameObject::Create("NoTouch");
  auto* controller = object->AddComponent<::NoTouchInterstitialController>();
  auto* manager = object->AddComponent<NoTouchInterstitialManager>();
  manager->_controller = controller;
  // The fixture's own recording already listens to these events, so the test measures growth from
  // here and not absolute counts.
  const auto listeners = LevelManager::LevelSessionStarted.Count();
  const auto endListeners = LevelManager::LevelSessionCompleted.Count();
  manager->Initialize();
  EXPECT_TRUE(waitingForConsent.empty()) << "remote configuration has not arrived";
  RaiseRemoteConfig();
  ASSERT_EQ(waitingForConsent.size(), 1u);
  EXPECT_EQ(LevelManager::LevelSessionStarted.Count(), listeners) << "no consent yet";
  // Set before the held action runs, so that any later consent check passes at once. A repeated
  // wiring would then show up immediately as an extra listener.
  consentGiven = true;
  waitingForConsent[0]();
  // Two more configuration events and a second Initialize must add nothing. The counts below stay
  // at the baseline plus one.
  RaiseRemoteConfig();
  RaiseRemoteConfig();
  manager->Initialize();
  EXPECT_EQ(LevelManager::LevelSessionStarted.Count(), listeners + 1);
  EXPECT_EQ(LevelManager::LevelSessionCompleted.Count(), endListeners + 1);
  testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
  EXPECT_TRUE(controller->canShow());
  EXPECT_TRUE(OtherErrors().empty());
}

// ---- no connection ----

TEST_F(LevelCompanionsTest, NoConnectionPopupOpensDirectlyAndLeavesTheActivePopupAlone) {
  // Set before the scene is built, so the game is already offline when it starts.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  StartGame();
  EXPECT_TRUE(noConnectionPopup->IsOpen());
  // The popups list is filled only by the ChangeToPopup binding. It stays empty although the popup
  // is open, so the popup was opened on its own object and a popup that is already showing is not
  // replaced.
  EXPECT_TRUE(popups.empty()) << "not through the screen manager's popup change";
}

// With the popup switched off, being offline must not hold the level back: its start is still
// reported, exactly once.
TEST_F(LevelCompanionsTest, NoConnectionPopupSwitchedOffDoesNotWait) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  GameConfig::SetNoConnectionPopupActive(false);
  StartGame();
  EXPECT_FALSE(noConnectionPopup->IsOpen());
  EXPECT_EQ(journal.Count("level start reported"), 1u);
}

// ---- attribution keys ----

struct KeyCase {
  const char* name;
  // Each pair holds a level number and the key to send when that level ends.
  std::vector<TikTokEventKeyPair> pairs;
  std::vector<std::string> sent;
};
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class AttributionKeyTest : public LevelCompanionsTest, public ::testing::WithParamInterface<KeyCase> {};

// The holder is filled before StartGame because CreateRoot hands the pointer to the GameManager.
// The keys are then read from the SDK's tracking event, so the test covers the path from the level
// end to the bus.
TEST_P(AttributionKeyTest, FirstPairOfTheEndedLevelIsSent) {
  tikTokKeys = std::make_shared<TikTokEventKeyHolder>();
  tikTokKeys->Pairs = GetParam().pairs;
  StartGame();
  Live()->FinishMiniGame(true, 0);
  Advance(1.0);
  EXPECT_EQ(attributionKeys, GetParam().sent);
}

// In the first case the pair for level 2 stands in front, which shows that pairs are matched by
// level number and not by position. Of the two pairs for level 1 only "first" goes out. Without a
// matching pair nothing is sent.
INSTANTIATE_TEST_SUITE_P(Keys, AttributionKeyTest,
                         ::testing::Values(KeyCase{"TwoPairsForLevelOne", {{2, "b"}, {1, "first"}, {1, "second"}}, {"first"}},
                                           KeyCase{"NoPairForLevelOne", {{2, "b"}}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- tutorial hand ----

class TutorialHandTest : public LevelCompanionsTest {
 protected:
  // Uses the scene's snapshot camera, which is null until CreateRoot has run. The data made here
  // before StartGame therefore carries a null camera.
  TutorialManager::HandMovementData Hand() {
    return {snapshotCamera, TutorialManager::HandActionTypes::Click, {0, 0, 0}, {1, 0, 0},
            TutorialManager::LoopTypes::Normal, 1.0f};
  }
};

// Level Ca belongs to the listed game C and level Ab to the unlisted game A, so one run covers
// both. Between them the test separates hiding through the manager, which forgets the hand, from
// hiding only the overlay, which leaves it to be replayed.
TEST_F(TutorialHandTest, HandShowsOnlyInListedGames) {
  GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Ab});
  GameConfig::SetTutorialHandGames({"C"});
  StartGame();
  TutorialManager::ShowHand(Hand());
  EXPECT_TRUE(handOverlay->ShownHand().has_value());
  TutorialManager::HideHand();
  EXPECT_FALSE(handOverlay->ShownHand().has_value());
  TutorialManager::RestartTutorialHand();
  EXPECT_FALSE(handOverlay->ShownHand().has_value()) << "hidden since it was shown";
  TutorialManager::ShowHand(Hand());
  // Goes straight to the overlay and past the manager, so the manager still remembers the hand and
  // can show it again.
  handOverlay->HideHand();
  TutorialManager::RestartTutorialHand();
  EXPECT_TRUE(handOverlay->ShownHand().has_value()) << "replayed after a pause";
  Live()->FinishMiniGame(true, 0);
  Advance(1.0);
  EXPECT_FALSE(handOverlay->ShownHand().has_value()) << "hidden at the level end";
  levelManager->LoadNextLevel();
  Frames(3);
  EXPECT_FALSE(TutorialManager::LastHand().has_value()) << "an unlisted game forgets the last hand";
  TutorialManager::ShowHand(Hand());
  EXPECT_FALSE(handOverlay->ShownHand().has_value());
}

// The first phase has a delay of 2 seconds and is finished after 1, then time runs on to 3 seconds
// to prove that the pending show was cancelled. The second has a delay of 1 second and is checked
// after 1.1.
TEST_F(TutorialHandTest, TutorialHandlerShowsAPhaseAfterItsDelayUnlessFinishedFirst) {
  GameConfig::SetLevelOrder({LevelIDs::Ca});
  GameConfig::SetTutorialHandGames({"C"});
  StartGame();
  auto* object = engine::GameObject::Create("Tutorial");
  auto* from = engine::GameObject::Create("From")->transform();
  auto* to = engine::GameObject::Create("To")->transform();
  auto* handler = object->AddComponent<EasyTutorialHandler>();
  handler->_tutorialPhases.push_back({snapshotCamera, TutorialManager::HandActionTypes::Drag, from, to,
                                      TutorialManager::LoopTypes::PingPong, 0.8f});
  handler->ShowTutorial(0, 2);
  Advance(1.0);
  handler->Finish();
  Advance(2.0);
  EXPECT_FALSE(handOverlay->ShownHand().has_value()) << "finished within the delay";
  handler->ShowTutorial(0, 1);
  // Moved after ShowTutorial but before the delay ends. The hand must start at the new position,
  // so the phase's transforms have to stay alive until it is shown.
  from->SetPosition({1, 2, 3});
  Advance(1.1);
  ASSERT_TRUE(handOverlay->ShownHand().has_value());
  EXPECT_EQ(handOverlay->ShownHand()->StartWorldPos, engine::Vector3(1, 2, 3)) << "positions taken when shown";
  EXPECT_EQ(handOverlay->ShownHand()->HandActionType, TutorialManager::HandActionTypes::Drag);
}

TEST_F(TutorialHandTest, PausedMiniGameReopensItsOverlaysAndReplaysTheHandOnResume) {
  GameConfig::SetLevelOrder({LevelIDs::Ca});
  GameConfig::SetTutorialHandGames({"C"});
  StartGame();
  TutorialManager::ShowHand(Hand());
  // The fixture's map of open overlays is not linked to the overlay component, so the test marks
  // it open by hand. Pausing can then find it, close it and reopen it on resume.
  openOverlays["TutorialHandOverlayUI"] = true;
  host->PauseMinigame(true);
  EXPECT_FALSE(openOverlays["TutorialHandOverlayUI"]);
  EXPECT_FALSE(Live()->gameObject()->activeSelf());
  // Clears the hand from the component as well, so a hand visible after the resume can only come
  // from the replay.
  handOverlay->HideHand();
  host->ResumeMinigame(true);
  EXPECT_TRUE(openOverlays["TutorialHandOverlayUI"]);
  EXPECT_TRUE(Live()->gameObject()->activeSelf());
  EXPECT_TRUE(handOverlay->ShownHand().has_value()) << "the last hand is replayed";
}

// No SetTutorialHandGames call is made here, so the list is absent. HideHand is still called at
// the end to show that hiding with nothing on screen does no harm.
TEST_F(TutorialHandTest, WithoutTheRemoteListNoHandIsShown) {
  StartGame();
  TutorialManager::ShowHand(Hand());
  EXPECT_FALSE(handOverlay->ShownHand().has_value());
  TutorialManager::HideHand();
}

// StartGame is never called, so neither the tutorial manager nor the overlay exists while the
// static calls run. They must return without storing the hand, even though game A is listed.
TEST_F(TutorialHandTest, CallsBeforeInitialisationAreIgnored) {
  GameConfig::SetTutorialHandGames({"A"});
  TutorialManager::ShowHand(Hand());
  TutorialManager::HideHand();
  TutorialManager::RestartTutorialHand();
  EXPECT_FALSE(TutorialManager::LastHand().has_value());
}

// ---- the game's analytics operations ----

TEST_F(LevelCompanionsTest, AnalyticsOperationsGiveTheLevelNumberAndTagOnceALevelHasLoaded) {
  MiniGameSystem::InGameAnalyticsProvider::LevelIndexGetter index;
  MiniGameSystem::InGameAnalyticsProvider::LevelTagGetter tag;
  MiniGameSystem::InGameAnalyticsProvider::AdditionalAnalyticsGetter extra;
  // RegisterWith passes its three operations to whatever registrar it is given. Capturing them
  // lets the test call them directly, without the SDK provider in between.
  MiniGameSystem::InGameAnalyticsProvider::RegisterWith([&](auto i, auto t, auto e) {
    index = std::move(i);
    tag = std::move(t);
    extra = std::move(e);
  });
  ASSERT_TRUE(index && tag && extra);
  EXPECT_THROW(index(), std::exception) << "no value before the first level";
  EXPECT_THROW(tag(), std::exception);
  GameConfig::SetLevelOrder({LevelIDs::Ca});
  StartGame();
  EXPECT_EQ(index(), 1);
  EXPECT_EQ(tag(), "Ca");
  // The operation for additional data returns null and leaves a log line, so callers must accept a
  // null value.
  EXPECT_TRUE(extra().is_null());
  EXPECT_TRUE(log.Contains("GetAdditionalAnalytics is NOT IMPLEMENTED!"));
}

TEST_F(LevelCompanionsTest, BootstrapHandsTheOperationsToTheSdkProvider) {
  using SdkProvider = com::quillop::sdk::InGameAnalyticsProvider;
  // The provider keeps its operations in static state that outlives a test, so it is reset here
  // and again at the end.
  SdkProvider::ResetForTests();
  engine::Bootstrap bootstrap;
  MiniGameSystem::InGameAnalyticsProvider::Register(bootstrap);
  // Register only queues the work on the bootstrap. The operations reach the SDK provider when the
  // startup stages run.
  bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
  // The game's operations throw until a level has loaded, as the test above shows, yet callers of
  // the SDK provider get its default values.
  EXPECT_EQ(SdkProvider::GetCurrentLevelIndex(), -1) << "no level yet: the SDK's default";
  EXPECT_EQ(SdkProvider::GetCurrentLevelTag(), "-1");
  GameConfig::SetLevelOrder({LevelIDs::Ca});
  StartGame();
  EXPECT_EQ(SdkProvider::GetCurrentLevelIndex(), 1);
  EXPECT_EQ(SdkProvider::GetCurrentLevelTag(), "Ca");
  EXPECT_TRUE(SdkProvider::GetAdditionalAnalytics().is_null());
  SdkProvider::ResetForTests();
}

// ---- host mode ----

class RecordingWorld : public CallableMGSMainWorld {
 public:
  // Counters and not flags, so the test can tell one call from several.
  int enabled = 0;
  int initialized = 0;
  void Enable() override { ++enabled; }
  void Initialize() override { ++initialized; }
};

// Remote configuration is raised by hand because StartGame would build the scene without the
// bridge.
TEST_F(LevelCompanionsTest, HostModeEnablesTheMainWorldInsteadOfLoadingALevel) {
  RaiseRemoteConfig();
  RecordingWorld* world = nullptr;
  {
    // Held open around CreateRoot, so that GameManager wakes only after the bridge is in the scene
    // and knows its world. Without it the game would wake at the end of CreateRoot and start as a
    // normal game.
    engine::BuildScope scope;
    world = engine::GameObject::Create("World")->AddComponent<RecordingWorld>();
    CreateRoot();
    auto* bridge = Child<MGSBridge>("MGSBridge");
    bridge->_callableMGSMainWorld = world;
  }
  Frames(4);
  EXPECT_TRUE(GameManager::IsCallableMGS());
  EXPECT_EQ(world->initialized, 1);
  EXPECT_EQ(world->enabled, 1);
  EXPECT_EQ(Live(), nullptr);
  EXPECT_EQ(journal.Count("level data loaded"), 0u);
}

// The calls name a game other than through the level order, so a load that went ahead would be
// seen in the journal or in the session's index.
TEST_F(LevelCompanionsTest, WithoutABridgeTheHostModeLoadsDoNothing) {
  StartGame();
  const auto index = LevelManager::Session.CurrentLevelIndex();
  levelManager->LoadLevelForCallableMGS(MiniGameTypes::FakeDetector, 0, false);
  levelManager->RestartLevelForCallableMGS(MiniGameTypes::FakeDetector, 0);
  // Gives a load that was started by mistake time to show before the checks.
  Frames(3);
  EXPECT_FALSE(GameManager::IsCallableMGS());
  EXPECT_EQ(journal.Count("level restarted"), 0u);
  EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), index);
}

}  // namespace
}  // namespace roadtest
