// The mini-game host and the contract, seen through the journal: activation and finish
// sequences, the finish delay and the freeze-frame hold, scores, stages, the second chance,
// lighting and gameplay time.
#include <cmath>

#include <ostream>

#include <gtest/gtest.h>

#include "game/framework/managers/DefaultRenderSettings.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Time.h"
#include "tests/game/road/LevelRoadFixture.h"
#include "tests/support/RaiseEvent.h"

namespace roadtest {
namespace {

using GameData::FeedbackType;
using GameData::FeedbackTypeList;
using UI::Popups::RewardedOptionPopupUI;

// Runs a mini-game through its host and judges the run mainly by the order and number of entries
// that events and hooks leave in a shared journal. A test writes flags for the mini-game type,
// calls StartGame, acts on the instance that Live() returns and then moves time on with Advance or
// Frames. Finishing ends the instance and fills the completed list, while a restart replaces the
// instance, so Live() has to be read again afterwards. The parameterised suites reuse this setup
// for delays, scores and the second chance, and the lighting tests add known scene defaults to it.
class MiniGameHostTest : public LevelRoadFixture {
 protected:
  static constexpr auto Kind = MiniGameTypes::CardSmuggler;

  void SetUp() override {
    LevelRoadFixture::SetUp();
    RecordLevelEvents();
    GameConfig::SetLevelOrder({LevelIDs::Ca, LevelIDs::Cb});
  }
  // The reference points into a static table indexed by the enum value, not into an instance. That
  // is why tests can write flags before StartGame, when no mini-game exists yet.
  RecordingMiniGame::Flags& Flags() { return RecordingMiniGame::flagsByType[static_cast<int>(Kind)]; }
};

TEST_F(MiniGameHostTest, ActivationRunsTheHooksInOrderThenAnnouncesTheStart) {
  StartGame();
  ASSERT_NE(Live(), nullptr);
  // The before-activated entry ends in "inactive": that hook runs while the game object is still
  // switched off. The check of activeSelf below then shows that activation turned it on.
  EXPECT_TRUE(journal.InOrder({"level data loaded", "hook rewarded-object", "hook before-activated 0 inactive",
                               "hook after-activated", "mini-game started", "level session started",
                               "level start reported"}))
      << journal.Joined();
  EXPECT_TRUE(Live()->gameObject()->activeSelf());
  EXPECT_FALSE(transitionCamera->gameObject()->activeSelf());
  EXPECT_EQ(Live()->gameObject()->transform()->parent(), host->transform());
}

// The two waits use different clocks. At time scale 0 the 0.5 s finish delay still elapses, being
// pending at 0.4 s and over at 0.6 s, but two more seconds do not move the hold. Once the scale is
// 1 again, the hold is still running after 0.3 s and has ended by 0.6 s.
TEST_F(MiniGameHostTest, FinishDelayRunsOnRealTimeAndTheFreezeFrameHoldOnGameTime) {
  Flags().endGameScore = 40;
  StartGame();
  // Drops the entries of the activation, so the counts and orders below concern the finish alone.
  journal.Clear();
  engine::Time::SetTimeScale(0);
  Live()->FinishMiniGame(true, 0.5f);
  Advance(0.4);
  EXPECT_EQ(journal.Count("level end reported"), 0u);
  Advance(0.2);
  EXPECT_TRUE(journal.InOrder({"level end reported", "hook before-deactivated"})) << journal.Joined();
  EXPECT_EQ(snapshotCamera->renderCount(), 1) << "the freeze-frame was rendered";
  EXPECT_EQ(host->RenderTexture()->renderCount(), 1);
  Advance(2.0);
  EXPECT_EQ(journal.Count("hook after-deactivated"), 0u) << "the hold does not advance at time scale 0";
  engine::Time::SetTimeScale(1);
  Advance(0.3);
  EXPECT_EQ(journal.Count("hook after-deactivated"), 0u);
  Advance(0.3);
  EXPECT_TRUE(journal.InOrder({"hook after-deactivated", "mini-game finished", "level session completed"}));
  EXPECT_TRUE(transitionCamera->gameObject()->activeSelf());
  EXPECT_EQ(Live(), nullptr);
  ASSERT_EQ(completed.size(), 1u);
  const auto& p = completed[0];
  // The payload is read by position, and any_cast throws when the stored type differs, so these
  // lines pin the order and the exact types as well as the values. Changing the event's parameters
  // means changing them here too.
  ASSERT_EQ(p.size(), 5u);
  EXPECT_TRUE(std::any_cast<bool>(p[0]));
  EXPECT_FALSE(std::any_cast<bool>(p[1]));
  EXPECT_FALSE(std::any_cast<GameData::AttributeLevels>(p[2]).IsStoredRecord());
  EXPECT_EQ(std::any_cast<int>(p[3]), 40);
  EXPECT_TRUE(std::any_cast<FeedbackTypeList>(p[4]).empty());
}

TEST_F(MiniGameHostTest, HiddenRestartButtonIsAnnouncedAtStartAndAfterTheFinishOnly) {
  Flags().hideRestart = true;
  // Both subscriptions come before StartGame because the start event is raised during the
  // activation and would otherwise be missed.
  MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Subscribe([this] { journal.Add("hide restart at start"); });
  MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Subscribe([this] { journal.Add("hide restart at finish"); });
  StartGame();
  EXPECT_TRUE(journal.InOrder({"mini-game started", "hide restart at start"}));
  testsupport::RaiseEvent(GamePanelUI::RestartLevelClicked);
  // Gives the reload some frames to replace the disposed instance. The finish further down
  // therefore asks Live() again and acts on the new one.
  Frames(3);
  EXPECT_EQ(journal.Count("hide restart at finish"), 0u) << "a disposal for a restart raises neither finish event";
  EXPECT_EQ(journal.Count("hide restart at start"), 2u) << "the reloaded instance announces it again";
  Live()->FinishMiniGame(true, 0);
  Advance(1.0);
  EXPECT_TRUE(journal.InOrder({"mini-game finished", "hide restart at finish"}));
  EXPECT_EQ(journal.Count("hide restart at finish"), 1u);
}

// The first call decides the result. The failed finish is followed at once by a successful one,
// yet the closing sequence starts once and the completed event carries false.
TEST_F(MiniGameHostTest, FinishMiniGameCountsOncePerRun) {
  StartGame();
  int starts = 0;
  Live()->ClosingMiniGameSequenceStarted.Subscribe([&](bool) { ++starts; });
  Live()->FinishMiniGame(false, 0);
  Live()->FinishMiniGame(true, 0);
  Advance(1.0);
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_FALSE(std::any_cast<bool>(completed[0][0]));
}

struct DelayCase {
  const char* name;
  // Length in seconds of the positive feedback, from which the minimum wait after a success is
  // derived. Zero means that there is no feedback to wait for.
  float feedbackLength;
  bool success;
  float delay;
  double notYet;  // seconds at which the level end is not yet reported (negative: skip)
  double done;    // seconds at which it is
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }

class FinishDelayTest : public MiniGameHostTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(FinishDelayTest, SuccessWaitsAtLeastThePositiveFeedbackMinusHalfASecond) {
  const auto& c = GetParam();
  FeedbackLength::Set(c.feedbackLength);
  StartGame();
  journal.Clear();
  Live()->FinishMiniGame(c.success, c.delay);
  if (c.notYet >= 0) {
    Advance(c.notYet);
    EXPECT_EQ(journal.Count("level end reported"), 0u);
  }
  // Advance takes a step, not a point in time, so the part already spent is subtracted: 1.05 - 0.9
  // leaves 0.15. The clamp keeps the -1 of a skipped check from adding a second to the step.
  Advance(c.done - std::max(c.notYet, 0.0));
  EXPECT_EQ(journal.Count("level end reported"), 1u);
}

// The last argument turns the case name into the suffix of the test name. GoogleTest needs these
// suffixes to be unique and made of letters, digits and underscores, so a new row must not use
// spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Delays, FinishDelayTest,
                         ::testing::Values(DelayCase{"FeedbackOneAndAHalf", 1.5f, true, 0, 0.9, 1.05},
                                           DelayCase{"FeedbackOff", 0, true, 0, -1, 0.02},
                                           DelayCase{"LongerDelayWins", 1.5f, true, 2.0f, 1.9, 2.05},
                                           DelayCase{"FailureIgnoresFeedback", 1.5f, false, 0.01f, -1, 0.05}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- scores ----

struct ScoreCase {
  const char* name;
  bool initialized;
  // Money that a loss is measured against. A loss of 30 goes through with 100 saved and is dropped
  // with 20.
  int saved;
  bool negativeEnabled;
  int amount;
  // Feedback passed with the call. When it is empty the mini-game's own default list is used, and
  // when that is empty too, image particles are the last resort.
  FeedbackTypeList given;
  FeedbackTypeList gameDefault;
  // When this is false the test only checks that nothing was raised and returns, so the expected
  // list of such a row is not read.
  bool raised;
  FeedbackTypeList expected;
};
void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.name; }

class GainScoreTest : public MiniGameHostTest, public ::testing::WithParamInterface<ScoreCase> {};

// The sign of the amount takes precedence over the feedback choice. In the LossShowsEmoji row the
// caller passes Text with -30, but the event arrives with Emoji, whereas a gain of 5 keeps the
// given Text.
TEST_P(GainScoreTest, RaisesOnlyWhatMayBeScoredWithItsFeedback) {
  const auto& c = GetParam();
  StartGame();
  GameData::GameDataManager::SetScore(c.saved);
  GameConfig::SetNegativeScoreEnabled(c.negativeEnabled);
  Live()->_gainScoreFeedbackTypes = c.gameDefault;
  std::vector<std::pair<int, FeedbackTypeList>> scored;
  LevelManager::Scored.Subscribe([&](int a, const FeedbackTypeList& f) { scored.emplace_back(a, f); });
  // The flag is static and shared by the whole process, so it is false just for the one call and
  // set back before any check can leave the test. A leftover false would reach the teardown and
  // later tests.
  GameManager::Initialized = c.initialized;
  Live()->GainScore(c.amount, c.given);
  GameManager::Initialized = true;
  if (!c.raised) {
    EXPECT_TRUE(scored.empty());
    return;
  }
  ASSERT_EQ(scored.size(), 1u);
  EXPECT_EQ(scored[0].first, c.amount);
  EXPECT_EQ(scored[0].second, c.expected);
  // Only losses count here: a gain of 5 gives min(5, 0) = 0, a loss of 30 gives -30.
  EXPECT_EQ(Live()->LostMoney(), std::min(c.amount, 0));
}

const FeedbackTypeList Text{FeedbackType::TextFeedback};
const FeedbackTypeList Particles{FeedbackType::ParticleFeedback};
const FeedbackTypeList ImageParticles{FeedbackType::ImageParticleFeedback};
const FeedbackTypeList Emoji{FeedbackType::EmojiFeedback};

// A zero amount is treated like a loss by the negative-score switch: it is dropped while the
// switch is off and raised while it is on. Unlike a real loss, it keeps the feedback it was given.
INSTANTIATE_TEST_SUITE_P(
    Scores, GainScoreTest,
    ::testing::Values(ScoreCase{"BeforeInitialisation", false, 100, true, 5, {}, {}, false, {}},
                      ScoreCase{"GivenFeedback", true, 100, false, 5, Text, Particles, true, Text},
                      ScoreCase{"GameDefaultFeedback", true, 100, false, 5, {}, Particles, true, Particles},
                      ScoreCase{"EndGameListLast", true, 100, false, 5, {}, {}, true, ImageParticles},
                      ScoreCase{"ZeroWhileNegativeOff", true, 100, false, 0, {}, {}, false, {}},
                      ScoreCase{"ZeroWhileNegativeOn", true, 100, true, 0, Text, {}, true, Text},
                      ScoreCase{"LossShowsEmoji", true, 100, true, -30, Text, {}, true, Emoji},
                      ScoreCase{"LossBeyondSavedMoney", true, 20, true, -30, {}, {}, false, {}},
                      ScoreCase{"LossWhileNegativeOff", true, 100, false, -30, {}, {}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two finishes happen in one run with the mini-game's own restart between them. The sum must come
// to 15 and not 30, and just one completion may follow.
TEST_F(MiniGameHostTest, EndGameScoreIsAddedOnceEvenAcrossAnOwnRestart) {
  Flags().endGameScore = 15;
  Flags().ownRestart = true;
  StartGame();
  int sum = 0;
  LevelManager::Scored.Subscribe([&](int a, const FeedbackTypeList&) { sum += a; });
  Live()->FinishMiniGame(true, 5.0f);
  Live()->RestartMiniGame();
  // Six seconds exceed the pending delay of 5, so a delay that had survived the restart would have
  // reported the level end by now.
  Advance(6.0);
  EXPECT_EQ(journal.Count("level end reported"), 0u) << "the restart cancelled the pending finish delay";
  Live()->FinishMiniGame(true, 0);
  Advance(1.0);
  EXPECT_EQ(sum, 15);
  EXPECT_EQ(completed.size(), 1u);
}

// ---- stages ----

TEST_F(MiniGameHostTest, StagesAreNumberedFromZeroWithDurationsSinceThePreviousStage) {
  StartGame();
  Advance(1.0);
  Live()->StageCompleted(true);
  Advance(0.5);
  // No time passes between this call and the next one. The third duration must therefore be close
  // to 0, which shows that each completion restarts the measurement, a failed one included.
  Live()->StageCompleted(false);
  Live()->StageCompleted(true);
  const auto stages = AnalyticsNamed("GD_StageComplete");
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0].data["StageIndex"], 0);
  EXPECT_EQ(stages[1].data["StageIndex"], 1);
  EXPECT_EQ(stages[2].data["StageIndex"], 2);
  EXPECT_EQ(stages[1].data["IsSuccess"], false);
  EXPECT_NEAR(stages[0].data["m_stageDuration"].get<double>(), 1.0, 0.05);
  EXPECT_NEAR(stages[1].data["m_stageDuration"].get<double>(), 0.5, 0.05);
  EXPECT_NEAR(stages[2].data["m_stageDuration"].get<double>(), 0.0, 0.001);
  EXPECT_EQ(stages[0].options["WithGameProgress"], true);
}

// ---- second chance ----

struct SecondChanceCase {
  const char* name;
  bool skipVariant;
  bool rewarded;
  bool finishes;  // else restarts
  // Read only when the case finishes; for a restart there is no completed event to compare it
  // with.
  bool success;
};
void PrintTo(const SecondChanceCase& c, std::ostream* out) { *out << c.name; }

class SecondChanceTest : public MiniGameHostTest, public ::testing::WithParamInterface<SecondChanceCase> {};

// The same answer has opposite effects in the two variants. Watching the video completes the level
// as a success in the skip variant but restarts it in the retry variant. Not watching restarts the
// skip variant and ends the retry variant as a failure.
TEST_P(SecondChanceTest, RewardedResultFinishesOrRestarts) {
  const auto& c = GetParam();
  Flags().failScreen = true;
  GameConfig::SetUseSkipFailScreen(c.skipVariant);
  StartGame();
  // Kept to show that a restart creates a different instance. After the result has been handled,
  // the pointer may be compared but not dereferenced.
  auto* first = Live();
  first->OpenRewardedPopup();
  EXPECT_EQ(popups.back(), c.skipVariant ? "SecondChanceSkipPopup" : "SecondChanceRetryPopup");
  EXPECT_EQ(std::any_cast<int>(popupParameters.back()), 0);
  testsupport::RaiseEvent(RewardedOptionPopupUI::WatchRewardedButtonClicked);
  ASSERT_EQ(rewardedRequests, std::vector<std::string>{"CardSmuggler"});
  // The foreign placements carry the opposite result, so handling one by mistake would also lead
  // to the wrong outcome. The second one begins with the mini-game's own placement name and would
  // catch a comparison by prefix.
  RaiseRewarded("FakeMoney", !c.rewarded);
  RaiseRewarded("CardSmugglerSpinner", !c.rewarded);
  EXPECT_EQ(journal.Count("popup closed"), 0u) << "other placements are ignored";
  RaiseRewarded("CardSmuggler", c.rewarded);
  EXPECT_EQ(journal.Count("popup closed"), 1u);
  Advance(1.0);
  if (c.finishes) {
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(std::any_cast<bool>(completed[0][0]), c.success);
  } else {
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(journal.Count("level restarted"), 1u);
    ASSERT_NE(Live(), nullptr);
    EXPECT_NE(Live(), first);
  }
}

INSTANTIATE_TEST_SUITE_P(Results, SecondChanceTest,
                         ::testing::Values(SecondChanceCase{"SkipWatched", true, true, true, true},
                                           SecondChanceCase{"SkipNotWatched", true, false, false, false},
                                           SecondChanceCase{"RetryWatched", false, true, false, false},
                                           SecondChanceCase{"RetryNotWatched", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniGameHostTest, NoThanksRestartsTheSkipVariantAndFailsTheRetryVariant) {
  Flags().failScreen = true;
  GameConfig::SetUseSkipFailScreen(false);
  StartGame();
  // The popup was not opened first. Raising the click is enough, because the handlers are
  // connected when a mini-game with a fail screen starts.
  testsupport::RaiseEvent(RewardedOptionPopupUI::NoThanksClicked);
  Advance(1.0);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_FALSE(std::any_cast<bool>(completed[0][0]));
  // The event is static and outlives the mini-game, so a handler left behind would call into a
  // disposed instance on the next click.
  EXPECT_EQ(RewardedOptionPopupUI::NoThanksClicked.Count(), 0u) << "unwired at disposal";
}

TEST_F(MiniGameHostTest, RewardedPopupAfterTheFinishIsIgnored) {
  Flags().failScreen = true;
  StartGame();
  // The delay of one second keeps the finish pending, so the popup request below arrives while the
  // instance is still live.
  Live()->FinishMiniGame(true, 1.0f);
  Live()->OpenRewardedPopup(3);
  EXPECT_TRUE(popups.empty());
}

// The fail-screen flag is not set here, so even a reward for the mini-game's own placement closes
// no popup.
TEST_F(MiniGameHostTest, WithoutFailScreenTheButtonsAreNotWired) {
  StartGame();
  EXPECT_EQ(RewardedOptionPopupUI::WatchRewardedButtonClicked.Count(), 0u);
  RaiseRewarded("CardSmuggler", true);
  EXPECT_EQ(journal.Count("popup closed"), 0u);
}

// ---- gameplay time ----

TEST_F(MiniGameHostTest, GameplayTimeStoppedOnceKeepsItsValue) {
  StartGame();
  Advance(1.0);
  // This stopped read stores about 1 s. The same read a second later returns the stored value,
  // while the plain call reports about 2 s.
  const float first = host->GetGameplayTime(false, true);
  Advance(1.0);
  EXPECT_FLOAT_EQ(host->GetGameplayTime(false, true), first);
  EXPECT_NEAR(host->GetGameplayTime(false, false), 2.0, 0.05) << "a plain call measures anew";
}

TEST_F(MiniGameHostTest, AStageEndStoresTheGameplayTimeThatALaterStoppedReadReturns) {
  StartGame();
  Advance(1.0);
  const float taken = host->GetGameplayTime(true, false);  // a second-chance popup takes it
  Advance(2.0);
  Live()->StageCompleted(true);
  Advance(0.5);
  // The popup read takes about 1 s, the stage ends at about 3 s and this read happens at about 3.5
  // s. The expected result is the stored 3, neither the popup's value nor a new measurement.
  EXPECT_NEAR(host->GetGameplayTime(true, true), taken + 2.0f, 0.05) << "the restart reads the stage end's time";
}

// ---- lighting ----

class Lighting : public ILightAndShadowSettingsOverridable {
 public:
  // Left null, this selects the default skybox, and a null sun selects the default sun in the same
  // way.
  std::shared_ptr<engine::Material> skybox;
  engine::Light* sun = nullptr;
  bool skyboxAmbient = false;
  bool defaultCubemap = true;
  // Opaque black doubles as "not set": the default ambient colour is then applied, so a mini-game
  // cannot ask for black through this value.
  engine::Color ambient{0, 0, 0, 1};
  std::shared_ptr<engine::Cubemap> cubemap;
  bool customShadow = false;
  // Differs from the scene's 50, so using it while customShadow is false would show up in the
  // defaults test.
  float shadow = 30;
  bool fog = false;

  std::shared_ptr<engine::Material> Skybox() const override { return skybox; }
  engine::Light* SunSource() const override { return sun; }
  bool UseSkyboxAsEnvironmentLightning() const override { return skyboxAmbient; }
  bool UseDefaultCubeMap() const override { return defaultCubemap; }
  engine::Color AmbientColor() const override { return ambient; }
  std::shared_ptr<engine::Cubemap> Cubemap() const override { return cubemap; }
  bool UseCustomShadowDistance() const override { return customShadow; }
  float CustomShadowDistance() const override { return shadow; }
  bool UseFog() const override { return fog; }
  engine::Color FogColor() const override { return {1, 0, 0, 1}; }
  engine::FogMode FogMode() const override { return engine::FogMode::Linear; }
  // Start, end and strength all have different values, so a mix-up between them would fail the
  // checks.
  float FogStart() const override { return 2; }
  float FogEnd() const override { return 20; }
  float FogStrength() const override { return 0.5f; }
};

class LightingTest : public MiniGameHostTest {
 protected:
  engine::Light* defaultSun = nullptr;
  engine::Light* ownSun = nullptr;
  std::shared_ptr<engine::Material> defaultSkybox = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Cubemap> defaultCubemap;

  void SetUp() override {
    MiniGameHostTest::SetUp();
    defaultSun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    ownSun = engine::GameObject::Create("OwnSun")->AddComponent<engine::Light>();
    auto& scene = engine::RenderSettings::Current();
    scene.skybox = defaultSkybox;
    scene.sun = defaultSun;
    scene.ambientMode = engine::AmbientMode::Skybox;
    scene.ambientLight = {0.2f, 0.2f, 0.2f, 1};
    scene.fog = false;
    engine::QualitySettings::SetShadowDistance(50);
    // Has to come after the scene and shadow values are written, because these captured values are
    // the defaults that the tests expect back.
    DefaultRenderSettings::Capture();
  }
};

TEST_F(LightingTest, DefaultsFillWhatTheSettingsLeaveOut) {
  Lighting settings;
  MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(settings);
  const auto& scene = engine::RenderSettings::Current();
  EXPECT_EQ(scene.skybox, defaultSkybox);
  EXPECT_EQ(scene.sun.Get(), defaultSun);
  EXPECT_TRUE(defaultSun->gameObject()->activeSelf());
  // The ambient mode does not fall back to the captured one. The scene started with Skybox, but
  // settings that do not ask for skybox lighting switch it to Flat.
  EXPECT_EQ(scene.ambientMode, engine::AmbientMode::Flat);
  EXPECT_EQ(scene.ambientLight, (engine::Color{0.2f, 0.2f, 0.2f, 1})) << "black selects the default colour";
  EXPECT_EQ(scene.defaultReflectionMode, engine::DefaultReflectionMode::Custom);
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 50);
  EXPECT_FALSE(scene.fog);
}

TEST_F(LightingTest, OwnValuesReplaceTheDefaults) {
  Lighting settings;
  settings.skybox = std::make_shared<engine::Material>();
  settings.sun = ownSun;
  settings.skyboxAmbient = true;
  settings.ambient = {0.5f, 0.1f, 0.1f, 1};
  settings.defaultCubemap = false;
  settings.customShadow = true;
  settings.shadow = 12;
  settings.fog = true;
  // The counter is a running total, so the test notes it first and expects exactly one more
  // refresh from the call.
  const int refreshes = engine::RenderSettings::environmentRefreshCount();
  MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(settings);
  const auto& scene = engine::RenderSettings::Current();
  EXPECT_EQ(scene.skybox, settings.skybox);
  EXPECT_EQ(scene.sun.Get(), ownSun);
  EXPECT_FALSE(defaultSun->gameObject()->activeSelf());
  EXPECT_EQ(scene.ambientMode, engine::AmbientMode::Skybox);
  EXPECT_EQ(scene.ambientLight, settings.ambient);
  EXPECT_EQ(scene.customReflection, nullptr) << "no cubemap and no default one";
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 12);
  EXPECT_TRUE(scene.fog);
  EXPECT_EQ(scene.fogMode, engine::FogMode::Linear);
  EXPECT_FLOAT_EQ(scene.fogStartDistance, 2);
  EXPECT_FLOAT_EQ(scene.fogEndDistance, 20);
  EXPECT_FLOAT_EQ(scene.fogDensity, 0.5f);
  EXPECT_EQ(engine::RenderSettings::environmentRefreshCount(), refreshes + 1);
}

TEST_F(LightingTest, DisposalRestoresAllButAmbientColourReflectionAndShadowDistance) {
  StartGame();
  Live()->_sunSource = ownSun;
  Live()->_ambientColor = {0.7f, 0.7f, 0.1f, 1};
  Live()->_useFog = true;
  Live()->_useCustomShadowDistance = true;
  Live()->_customShadowDistance = 9;
  Live()->_skybox = std::make_shared<engine::Material>();
  // The fields were changed after the activation, so the settings are applied again by hand. The
  // mini-game itself serves as the settings object.
  MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate(*Live());
  Live()->FinishMiniGame(true, 0);
  Advance(1.0);
  ASSERT_EQ(completed.size(), 1u);
  const auto& scene = engine::RenderSettings::Current();
  EXPECT_EQ(scene.skybox, defaultSkybox);
  EXPECT_EQ(scene.sun.Get(), defaultSun);
  EXPECT_TRUE(defaultSun->gameObject()->activeSelf());
  EXPECT_EQ(scene.ambientMode, engine::AmbientMode::Skybox);
  EXPECT_FALSE(scene.fog);
  EXPECT_EQ(scene.ambientLight, (engine::Color{0.7f, 0.7f, 0.1f, 1})) << "stays as the mini-game set it";
  EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 9);
}

}  // namespace
}  // namespace roadtest
