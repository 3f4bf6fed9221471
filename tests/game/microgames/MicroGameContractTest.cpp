// The micro-game contract on a test micro-game with all three standard buttons: the activation
// and deactivation steps, one level end reported per deactivation, the nested time scales,
// the buttons' flows with and without staying open, and the manipulator that drives one
// micro-game alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/microgames/MicroGameManipulator.h"
#include "platform/engine/Assets.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Time.h"
#include "sdk/core/bus/EventPayloads.h"
#include "tests/game/microgames/MicroGameFixture.h"
#include "tests/support/EngineFixture.h"

namespace microgametest {
namespace {

using MiniGameSystem::GameData::GameDataManager;
namespace ps = platform::services;
namespace sdk = com::quillop::sdk;

// The tests open a small test micro-game through the real host. It writes each step it goes
// through to the journal, so whole sequences can be compared.
class MicroGameContractTest : public MicroGameFixture {
 protected:
  void StartLive() { StartGame("\"Aa\""); }
  // Opens the test micro-game at the kind and waits until it has started.
  TestMicroGame* Open(MicroGameTypes kind, const TestMicroGameOptions& options) {
    // The template has to be registered before the host is asked to open the kind, since the host
    // builds what is registered.
    RegisterTestMicroGame(kind, options);
    Host()->OpenMicroGame(LiveGame(), kind);
    const std::string name = options.name;
    // The result of the wait is dropped: if the micro-game never starts, the lookup below returns
    // null and the caller's assertion reports it.
    AdvanceUntil([this, name] { return TestGame(name) != nullptr; }, 1);
    return TestGame(options.name);
  }
  // A button counts as on only if it exists, is enabled and its object is active, so a missing
  // button reads as off instead of crashing.
  static bool On(const engine::Button* button) { return button && button->isActiveAndEnabled(); }
  bool ButtonsOn(TestMicroGame* game) const {
    return On(game->_rewardedButton.Get()) && On(game->_buyMoneyButton.Get()) && On(game->_noThanksButton.Get());
  }
};

TEST_F(MicroGameContractTest, ActivationAndDeactivationRunInTheirOrderAndEachDeactivationReportsOneLevelEnd) {
  StartLive();
  auto* hideable = scene->canvas.hideable;
  ASSERT_NE(hideable, nullptr);
  // The scene's start has filled the journal already. Clearing it allows an exact comparison of
  // the opening's entries.
  journal.Clear();
  auto* game = Open(MicroGameTypes::Toolset, {.hideGamePanel = true});
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"test OnJustBeforeMicroGameActivated",
                                                         "test OnJustAfterMicroGameActivated", "micro started Toolset"}));
  EXPECT_TRUE(game->IsActivated());
  EXPECT_TRUE(game->gameObject()->activeInHierarchy());
  EXPECT_FALSE(hideable->activeSelf()) << "the game panel's hideable objects are hidden while it is open";
  EXPECT_TRUE(ButtonsOn(game));
  EXPECT_EQ(game->Placement(), "FakeDetectorToolset");
  EXPECT_EQ(game->Prize(), 400);

  const int reportedBefore = levelEndsReported;
  engine::Ref<TestMicroGame> ref(game);
  journal.Clear();
  // Only the first of these three calls takes effect. Its false is the flag that gets reported;
  // the later true values leave no trace.
  game->DeActivateMicroGame(false);
  game->DeActivateMicroGame(true);
  game->ForceMicroGameClosing(true);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"test OnJustBeforeMicroGameDeActivated", "level end reported",
                                                         "test OnJustAfterMicroGameDeActivated", "micro finished false"}));
  EXPECT_EQ(levelEndsReported - reportedBefore, 1) << "one level end for one deactivation, none for the ignored ones";
  EXPECT_TRUE(hideable->activeSelf());
  // Destruction is not immediate. The Ref tells when it has happened, and the plain pointer must
  // not be used after this frame.
  Frames(1);
  EXPECT_FALSE(ref) << "the host destroys it";
}

// Each micro-game saves the scale it finds and puts it back on closing, without regard to others
// still open. A finds 1 and sets 0, B finds 0 and sets 0.5. Closing A first gives 1, then closing
// B gives 0, so closing out of order doesn't end at the scale the game began with.
TEST_F(MicroGameContractTest, TimeScalesNestBySaveAndRestore) {
  StartLive();
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1);
  auto* a = Open(MicroGameTypes::Toolset, {.name = "A", .timeScale = 0});
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->TimeScaleFromBefore(), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  auto* b = Open(MicroGameTypes::ProgressionSystem, {.name = "B", .timeScale = 0.5f});
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->TimeScaleFromBefore(), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  a->DeActivateMicroGame(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "A restores what it found, over B's";
  EXPECT_NE(TestGame("B"), nullptr);
  b->DeActivateMicroGame(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "B restores what it found";
}

// ---- the buttons ----

enum class Press { NoVideo, Ready, OtherPlacement, OwnNotWatched, OwnWatched, BuyWithoutThePrice, BuyWithThePrice, NoThanks };

// A row holds one press and what has to follow from it. The rewarded flag is compared only for
// rows that close and buttonsOn only for rows that stay open, so the other value in each row has
// no effect.
struct ButtonCase {
  const char* name;
  Press press;
  bool stayOpen;
  std::vector<std::string> operations;  // the test micro-game's operations after the press
  bool closed;
  bool rewarded;  // the closing flag when closed
  bool buttonsOn;  // when still open
  int money;       // stored money after (1000 before a purchase with the price, 100 without)
};

class MicroGameButtons : public MicroGameContractTest, public ::testing::WithParamInterface<ButtonCase> {};

// The ad outcome is arranged before the micro-game opens, the button is pressed, and then the
// operations, the closing and the money are compared with the row. The setup branches depend on
// the press alone; staying open changes only the options and the expected results.
TEST_P(MicroGameButtons, EachButtonFlowEndsAsTheContractSays) {
  const auto& c = GetParam();
  StartLive();
  // Each case begins with a loaded video, so a case without one has to use it up itself.
  ASSERT_TRUE(VideoReady());
  // The purchase costs 400. With 1000 it succeeds and leaves 600; with 100 it fails and the money
  // stays as it is.
  GameDataManager::SetScore(c.press == Press::BuyWithThePrice ? 1000 : 100);
  if (c.press == Press::NoVideo) {
    // The video there is goes to another placement, and no other loads meanwhile.
    Mediation().HoldLoads(ps::AdFormat::RewardedVideo, true);
    sdk::QuillopSDK::ShowRewardedAd("Elsewhere");
    // Two conditions are needed: the other placement's show has ended, and no new video has become
    // ready.
    ASSERT_TRUE(AdvanceUntil([this] { return !Mediation().showing() && !sdk::QuillopSDK::IsRewardedAdReady(); }, 5));
    Advance(1.5);
  }
  // A held show never reports a result, which freezes the flow at the point where the buttons have
  // to be off.
  if (c.press == Press::Ready || c.press == Press::OtherPlacement)
    Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::Hold, 0, ""});
  if (c.press == Press::OwnNotWatched)
    Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::CloseWithoutReward, 0, ""});

  auto* game = Open(MicroGameTypes::Toolset, {.stayOpen = c.stayOpen});
  ASSERT_NE(game, nullptr);
  // A case that closes destroys the micro-game within the next frames, so the Ref has to be taken
  // while it is still alive.
  engine::Ref<TestMicroGame> ref(game);
  bool closedRewarded = false;
  // The closing flag is caught from the event because the object may be gone by the time it is
  // compared.
  game->Finished.Subscribe([&](MicroGames::MicroGameManager*, bool rewarded) { closedRewarded = rewarded; });
  journal.Clear();
  const auto showsBefore = Mediation().calls().Count("ShowRewardedVideo");

  switch (c.press) {
    case Press::NoVideo:
    case Press::Ready:
    case Press::OtherPlacement:
    case Press::OwnNotWatched:
    case Press::OwnWatched: Click(game->_rewardedButton.Get()); break;
    case Press::BuyWithoutThePrice:
    case Press::BuyWithThePrice: Click(game->_buyMoneyButton.Get()); break;
    case Press::NoThanks: Click(game->_noThanksButton.Get()); break;
  }
  Frames(2);
  if (c.press == Press::Ready || c.press == Press::OtherPlacement) {
    EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), showsBefore + 1);
    EXPECT_TRUE(ref && !On(game->_rewardedButton.Get())) << "the buttons stay off until the result";
  }
  if (c.press == Press::OtherPlacement) {
    // The result says the video was watched, but for another placement than this micro-game's
    // FakeDetectorToolset. It has to be ignored: no reward, and the buttons stay off.
    sdk::QuillopSDK::SendSDKEvent(sdk::QuillopEvent::MediationRVHandle::OnRewardedResulted,
                                  std::any(sdk::RewardedResult{"FakeDetectorSpinner", true}));
    Frames(1);
  }
  // These two cases let the show run to its end, so its result needs time to arrive. The held
  // shows above never get one.
  if (c.press == Press::OwnNotWatched || c.press == Press::OwnWatched) Advance(3);
  if (c.press == Press::NoVideo) {
    EXPECT_TRUE(scene->canvas.feedback->IsOpen());
  }

  std::vector<std::string> operations;
  // Only the button operations are kept: entries that name a MicroGame step are dropped and the
  // five characters of "test " are cut. So "test closing true" becomes "closing true", while "test
  // OnJustBeforeMicroGameDeActivated" is left out.
  for (const auto& entry : journal.entries())
    if (entry.rfind("test ", 0) == 0 && entry.find("MicroGame") == std::string::npos) operations.push_back(entry.substr(5));
  EXPECT_EQ(operations, c.operations) << journal.Joined();
  // The Ref is checked first, because the plain pointer may only be followed while the object
  // exists. A destroyed micro-game counts as closed.
  EXPECT_EQ(!ref || game->IsDeactivated(), c.closed) << journal.Joined();
  if (c.closed) {
    EXPECT_EQ(closedRewarded, c.rewarded);
  } else if (ref) {
    EXPECT_EQ(ButtonsOn(game), c.buttonsOn);
  }
  EXPECT_EQ(GameDataManager::Score(), c.money);
}

// Eight presses are listed twice, once closing after success and once staying open, which makes 16
// cases. Only a watched video, a paid purchase and the refusal differ between the two; a failed or
// unfinished attempt leaves the micro-game open either way.
std::vector<ButtonCase> ButtonCases() {
  std::vector<ButtonCase> cases;
  for (const bool stay : {false, true}) {
    const auto closes = [](bool rewarded) { return std::vector<std::string>{"closing " + std::string(rewarded ? "true" : "false")}; };
    // The first list is taken by value, so appending changes a copy and the result can be returned
    // directly.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    cases.push_back({"NoVideo", Press::NoVideo, stay, {"HandleRewardedButtonEvent"}, false, false, true, 100});
    cases.push_back({"Ready", Press::Ready, stay, {"HandleRewardedButtonEvent"}, false, false, false, 100});
    cases.push_back({"OtherPlacement", Press::OtherPlacement, stay, {"HandleRewardedButtonEvent"}, false, false, false, 100});
    cases.push_back({"OwnNotWatched", Press::OwnNotWatched, stay, {"HandleRewardedButtonEvent"}, false, false, true, 100});
    // Staying open removes the closing operation but not the reward, and the buttons come back on
    // for another press.
    cases.push_back({"OwnWatched", Press::OwnWatched, stay,
                     stay ? std::vector<std::string>{"HandleRewardedButtonEvent", "DoOnRewardedAdWatched"}
                          : with({"HandleRewardedButtonEvent", "DoOnRewardedAdWatched"}, closes(true)),
                     !stay, true, true, 100});
    cases.push_back({"BuyWithoutThePrice", Press::BuyWithoutThePrice, stay, {"HandleMoneyButtonEvent"}, false, false, true, 100});
    // 1000 less the price of 400 gives the 600 expected here.
    cases.push_back({"BuyWithThePrice", Press::BuyWithThePrice, stay,
                     stay ? std::vector<std::string>{"HandleMoneyButtonEvent", "DoOnBoughtWithMoney"}
                          : with({"HandleMoneyButtonEvent", "DoOnBoughtWithMoney"}, closes(true)),
                     !stay, true, true, 600});
    cases.push_back({"NoThanks", Press::NoThanks, stay,
                     stay ? std::vector<std::string>{"HandleNoThanksButtonEvent", "DoOnNoThanksClicked"}
                          : with({"HandleNoThanksButtonEvent", "DoOnNoThanksClicked"}, closes(false)),
                     !stay, false, true, 100});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, MicroGameButtons, ::testing::ValuesIn(ButtonCases()),
                         [](const auto& info) {
                           // Each press name occurs twice, and test names must differ, so the
                           // staying cases get a suffix.
                           return std::string(info.param.name) + (info.param.stayOpen ? "StayingOpen" : "");
                         });

// ---- the manipulator ----

class MicroGameManipulatorTest : public testsupport::EngineFixture {};

// No host is involved: the manipulator activates the micro-game by itself, and the micro-game's
// own button closes it. This shows that its time scale and render settings don't depend on the
// host.
TEST_F(MicroGameManipulatorTest, DrivesOneMicroGameAloneInItsOwnScene) {
  testsupport::Journal own;
  TestMicroGame::Journal = &own;
  // Fog is switched off first, so finding it on later proves that the activation applied the
  // settings.
  engine::RenderSettings::Current().fog = false;
  MicroGames::MicroGameManipulator* manipulator = nullptr;
  engine::GameObject* tree = nullptr;
  {
    // The tree, its fog fields and the manipulator's target are all set inside this scope, and the
    // manager is read only after it has closed. The fields have to be complete before the
    // activation uses them.
    engine::BuildScope scope;
    // The micro-game is built as 3D because the fog check below concerns render settings that a 3D
    // one applies. The scale of 0 differs from the normal 1, so both setting and restoring it are
    // visible.
    tree = BuildTestMicroGame(nullptr, {.is2D = false, .timeScale = 0});
    auto* game = tree->GetComponent<TestMicroGame>();
    game->_useFog = true;
    game->_fogStart = 3;
    manipulator = engine::GameObject::Create("Manipulator")->AddComponent<MicroGames::MicroGameManipulator>();
    manipulator->MicroManagerObject = tree;
  }
  auto* game = dynamic_cast<TestMicroGame*>(manipulator->Manager());
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->IsActivated());
  EXPECT_EQ(own.entries(), (std::vector<std::string>{"test OnJustBeforeMicroGameActivated", "test OnJustAfterMicroGameActivated"}));
  EXPECT_TRUE(tree->activeSelf()) << "shown by its activation";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(engine::RenderSettings::Current().fog) << "a 3D micro-game's render settings applied";
  EXPECT_FLOAT_EQ(engine::RenderSettings::Current().fogStartDistance, 3);
  // The test micro-game does not stay open by default, so the refusal leads straight to the
  // closing and the deactivation.
  game->_noThanksButton->Click();
  EXPECT_TRUE(game->IsDeactivated());
  EXPECT_TRUE(own.InOrder({"test HandleNoThanksButtonEvent", "test DoOnNoThanksClicked", "test closing false",
                           "test OnJustBeforeMicroGameDeActivated", "test OnJustAfterMicroGameDeActivated"}))
      << own.Joined();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // The journal is a local of this test while the pointer to it is shared by all test micro-games,
  // so it is cleared before the local goes away.
  TestMicroGame::Journal = nullptr;
}

// ---- the open rules ----

namespace rules {

using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::GameData::MiniGameTypes;

// The four columns from fresh to noMoney are the answers to one question with the inputs varied,
// so a row shows which conditions a kind depends on.
struct RuleCase {
  const char* name;
  MicroGameTypes kind;
  bool is2D;
  bool fresh;      // not restarted, rewarded items valid, the price held, the game code listed
  bool restarted;  // the same, restarted
  bool noRewards;  // not restarted, no valid rewarded items
  bool noMoney;    // not restarted, a price above the player's money
  bool stays;      // stays open during play (fresh)
};

class MicroGameOpenRules : public testsupport::EngineFixture, public ::testing::WithParamInterface<RuleCase> {};

// With the toolset's and the keys' game lists naming "A", a progression cycle of 1 and no
// character unlock order (the built-in one is empty); the player has no money.
TEST_P(MicroGameOpenRules, EachKindAnswersByItsRule) {
  const auto& c = GetParam();
  GameConfig::SetToolsetUsingGames({"A"});
  GameConfig::SetKeyUsingGames({"A"});
  GameConfig::SetProgressionCycle(1);
  // The wrapper is a temporary that ends with this statement, so the checks below rely on the rule
  // outliving it.
  const auto* rule = MicroGames::MicroGameConditionWrapper(c.kind).CanBeOpenedCondition();
  ASSERT_NE(rule, nullptr);
  // A mini-game with three rewarded items or more has the toolset; the built ones have two.
  const auto game = MiniGameTypes::FakeDetector;
  EXPECT_EQ(rule->Is2D(), c.is2D);
  EXPECT_FALSE(rule->CloseOnMiniGameDelayedFinish());
  // This call is the baseline. Each of the next three changes a single argument: the restart, the
  // valid rewarded items, then the price, where 1 is already more than the player has.
  EXPECT_EQ(rule->CheckMicrogameCanBeOpened(game, false, "A", true, 0), c.fresh);
  EXPECT_EQ(rule->CheckMicrogameCanBeOpened(game, true, "A", true, 0), c.restarted);
  EXPECT_EQ(rule->CheckMicrogameCanBeOpened(game, false, "A", false, 0), c.noRewards);
  EXPECT_EQ(rule->CheckMicrogameCanBeOpened(game, false, "A", true, 1), c.noMoney);
  EXPECT_EQ(rule->CheckMicrogameShouldBeOpenDuringGame(game, c.kind, false, "A", true), c.stays);
  // Only these kinds are asked about a game code outside the list. The toolset has a list too, but
  // it already answers no for "A" here, so "B" would show nothing.
  const bool keyKind = c.kind == MicroGameTypes::Chestroom || c.kind == MicroGameTypes::ChestroomKeySystem;
  if (keyKind) {
    EXPECT_FALSE(rule->CheckMicrogameCanBeOpened(game, false, "B", true, 0)) << "a game code without key bubbles";
  }
}

// A row is read against its fresh column. The wheel opens when fresh, without rewards and without
// money, so only a restart stops it. An item offer for money opens only when fresh, so each of the
// three changes stops it. The toolset refuses throughout because the game has two rewarded items
// and it needs three.
INSTANTIATE_TEST_SUITE_P(
    Table, MicroGameOpenRules,
    ::testing::Values(
        RuleCase{"ItemOfferForVideoCharacter", MicroGameTypes::RewardedObjectPopupCharacterRW, true, true, false, false, true, false},
        RuleCase{"MysteryBox", MicroGameTypes::MysteryBox, true, true, false, false, true, false},
        RuleCase{"Wheel", MicroGameTypes::Spinner, false, true, false, true, true, false},
        RuleCase{"ItemOfferForMoney", MicroGameTypes::RewardedObjectPopupItemWithMoney, true, true, false, false, false, false},
        RuleCase{"CharacterOfferForMoney", MicroGameTypes::RewardedObjectPopupCharacterWithMoney, true, true, false, false, false,
                 false},
        RuleCase{"ItemOfferForVideo", MicroGameTypes::RewardedObjectPopupItemRW, true, true, false, false, true, false},
        RuleCase{"Toolset", MicroGameTypes::Toolset, true, false, false, false, false, false},
        RuleCase{"Chestroom", MicroGameTypes::Chestroom, false, true, true, true, true, false},
        RuleCase{"KeySystem", MicroGameTypes::ChestroomKeySystem, true, true, true, true, true, true},
        RuleCase{"Progression", MicroGameTypes::ProgressionSystem, true, true, true, true, true, true},
        RuleCase{"CharacterForVideo", MicroGameTypes::CustomizableCharacterPopupRW, true, false, false, false, false, false},
        RuleCase{"CharacterForMoney", MicroGameTypes::CustomizableCharacterPopupWithMoney, true, false, false, false, false,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace rules

}  // namespace
}  // namespace microgametest
