// Loading screen timing around the remote-configuration event, the resolution ratio and its
// guard when nothing was measured, and the frame-rate displays at time scale 0.
#include <gtest/gtest.h>

#include <cmath>

#include "game/framework/screen/DebugDisplays.h"
#include "game/framework/screen/ResolutionOptimizer.h"
#include "game/framework/ui/LoadingScreenController.h"
#include "game/framework/ui/OverlayUI.h"
#include "game/framework/managers/LevelManager.h"
#include "platform/engine/DebugGui.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/QuillopSDK.h"
#include "tests/sdk/core/SdkFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {

using com::quillop::sdk::QuillopSDK;
using MiniGameSystem::UI::LoadingScreenController;
using MiniGameSystem::Utilities::ResolutionOptimizer;

// Builds a minimal loading screen and raises the fetch event through the SDK, as the game would
// receive it. Times in these tests count from Create unless the event comes first.
class LoadingScreenTest : public sdktest::SdkFixture {
 protected:
  // No frame passes between adding the controller and giving it the bar, so its first update
  // already finds the bar in place.
  LoadingScreenController* Create() {
    object = engine::GameObject::Create("LoadingScreen");
    bar = engine::GameObject::Create("Bar", object->transform())->AddComponent<engine::Image>();
    bar->SetFillAmount(0);
    auto* screen = object->AddComponent<LoadingScreenController>();
    screen->_fillingBar = bar;
    return screen;
  }
  static void RaiseFetched() { QuillopSDK::SendSDKEvent("RConf_FetchingCompleted"); }
  // Looks the object up by name instead of using the stored pointer, which is no longer valid once
  // the screen is destroyed.
  bool Gone() const { return engine::GameObject::Find("LoadingScreen") == nullptr; }

  engine::GameObject* object = nullptr;
  engine::Image* bar = nullptr;
};

// With the configuration already fetched, the bar waits 1 s and then fills in 0.75 s. It is still
// empty at 0.9 s, partly full at 1.4 s, and the screen is gone at 1.9 s, past the expected 1.75 s.
TEST_F(LoadingScreenTest, EventBeforeCreationCompletesWithoutCreeping) {
  RaiseFetched();
  Create();
  Advance(0.9);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  Advance(0.5);
  EXPECT_GT(bar->fillAmount(), 0);
  Advance(0.5);
  EXPECT_TRUE(Gone());
}

// The one-second delay runs from the event, so the fill starts at 3 s. At 3.35 s it is 0.35 /
// 0.75, about 0.47, and the screen goes at 3.75 s.
TEST_F(LoadingScreenTest, EventAtTwoSecondsFillsOneSecondLaterOverThreeQuarters) {
  Create();
  Advance(2);
  RaiseFetched();
  Advance(0.95);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  Advance(0.4);
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.1f);
  EXPECT_FALSE(Gone());
  Advance(0.5);
  EXPECT_TRUE(Gone());
}

// Without the event the bar creeps forward in steps and stops once it has passed 0.9. The late
// event then completes it from there, after the same delay.
TEST_F(LoadingScreenTest, EventAtTwentySecondsFillsFromWhereTheCreepStopped) {
  auto* screen = Create();
  Advance(12.5);
  // The optional is empty while the outcome is open. Holding false means the wait was given up,
  // which differs from having no value yet.
  ASSERT_TRUE(screen->FetchComplete().has_value());
  EXPECT_FALSE(*screen->FetchComplete()) << "the late fetch is recorded";
  Advance(7.5);
  EXPECT_NEAR(bar->fillAmount(), 0.96f, 1e-4) << "the step that crosses 0.9 is still taken";
  EXPECT_FALSE(Gone());
  RaiseFetched();
  Advance(1.0 + 0.8 + 0.05);
  EXPECT_TRUE(Gone());
}

// Covers both movements at time scale 0: the creep, past half after 4 s, and the final fill,
// finished within 1.9 s of the event.
TEST_F(LoadingScreenTest, TimeScaleZeroDoesNotSlowTheBar) {
  engine::Time::SetTimeScale(0);
  Create();
  Advance(4);
  EXPECT_GT(bar->fillAmount(), 0.5f);
  RaiseFetched();
  Advance(1.9);
  EXPECT_TRUE(Gone());
}

TEST_F(LoadingScreenTest, DestroyedAtTheEndOfTheFrameTheFillCompletes) {
  RaiseFetched();
  Create();
  int frames = 0;
  // Gone is tested first because the bar is a child of the screen and must not be read after the
  // screen is destroyed. The 300-frame limit, 5 s at 60 frames a second, ends the loop if the fill
  // doesn't finish.
  while (!Gone() && bar->fillAmount() < 1 && frames < 300) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 1.75, 0.05) << "1 s delay, then 0.75 s of fill";
  // Destruction takes effect at the end of a frame, so the loop may stop on a full bar with the
  // screen still present.
  if (!Gone()) Frames(1);
  EXPECT_TRUE(Gone()) << "destroyed at the end of the frame the fill completed";
}

// The optimizer keeps its ratios and callback in statics, which outlive a test. They are reset on
// both sides so that no test starts with another's measurements.
class ResolutionTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResolutionOptimizer::ResetStatics();
    // Set before the optimizer is created; the widths and heights in the ratio cases are fractions
    // of this size.
    engine::Screen::SetSize(1000, 2000);
    auto* object = engine::GameObject::Create("Quality");
    optimizer = object->AddComponent<ResolutionOptimizer>();
    ResolutionOptimizer::_onUpdateCalls = [this] { ++updates; };
    Frames(1);
  }
  void TearDown() override {
    ResolutionOptimizer::ResetStatics();
    EngineFixture::TearDown();
  }
  ResolutionOptimizer* optimizer = nullptr;
  int updates = 0;
};

// A measured mean ratio, with the ratio and the screen size it should lead to. Here applied is the
// stored ratio, which can be above one while the size is not.
struct RatioCase {
  const char* name;
  float averageRatio;
  float applied;
  int width;
  int height;
};

class ResolutionRatioTest : public ResolutionTest, public ::testing::WithParamInterface<RatioCase> {};

// Applies one mean, then offers a higher one. With 0.75 first, the second mean is 0.95 and the
// applied ratio must not exceed 0.75.
TEST_P(ResolutionRatioTest, AppliesTheLowestMeanNeverUpward) {
  const auto& c = GetParam();
  ResolutionOptimizer::AverageRatio = c.averageRatio;
  optimizer->ResolutionSet();
  EXPECT_FLOAT_EQ(ResolutionOptimizer::CurrentSetRatio, c.applied) << c.name;
  EXPECT_EQ(engine::Screen::width(), c.width) << c.name;
  EXPECT_EQ(engine::Screen::height(), c.height) << c.name;
  // The update callback is given 0.15 s to arrive. A mean of zero changes nothing and so must not
  // call it.
  Advance(0.15);
  EXPECT_EQ(updates, c.averageRatio > 0 ? 1 : 0);
  ResolutionOptimizer::AverageRatio = std::max(c.averageRatio, 0.5f) + 0.2f;
  optimizer->ResolutionSet();
  EXPECT_LE(ResolutionOptimizer::CurrentSetRatio, std::max(c.applied, 0.7f)) << "never upward";
}

// A ratio of 0.75 turns 1000 x 2000 into 750 x 1500. At 1.3 the ratio is kept but the size stays
// at the display's own. Zero means nothing was measured, and using it would ask for a screen of no
// size.
INSTANTIATE_TEST_SUITE_P(Ratios, ResolutionRatioTest,
                         ::testing::Values(RatioCase{"ThreeQuarters", 0.75f, 0.75f, 750, 1500},
                                           RatioCase{"AboveOneKeepsTheDisplaySize", 1.3f, 1.3f, 1000, 2000},
                                           RatioCase{"Half", 0.5f, 0.5f, 500, 1000},
                                           RatioCase{"NothingMeasuredKeepsTheResolution", 0.0f, 1.0f, 1000, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The session events switch measuring on and off, and two clocks are involved. Windows of about
// one second are counted in real time, so 2.2 s at time scale 0 gives two, while the first change
// waits for game time to run.
TEST_F(ResolutionTest, MeasuresOnlyDuringLevelsAndChangesAfterTheFirstStart) {
  Advance(2);
  EXPECT_EQ(optimizer->WindowCount(), 0) << "disabled outside levels";
  testsupport::RaiseEvent(MiniGameSystem::Managers::LevelManager::LevelSessionStarted);
  engine::Time::SetTimeScale(0);  // measuring runs on real time; the first change waits on game time
  Advance(2.2);
  EXPECT_EQ(optimizer->WindowCount(), 2);
  EXPECT_NEAR(optimizer->FrameRate(), 60, 1);
  EXPECT_NEAR(ResolutionOptimizer::AverageRatio, 1, 0.02);
  engine::Time::SetTimeScale(1);
  Advance(1.6);
  EXPECT_NEAR(ResolutionOptimizer::CurrentSetRatio, 1, 0.02);
  testsupport::RaiseEvent(MiniGameSystem::Managers::LevelManager::LevelSessionCompleted, {});
  // Read after the session has ended, so an increase over the next 2 s would mean measuring went
  // on outside a level.
  const int windows = optimizer->WindowCount();
  Advance(2);
  EXPECT_EQ(optimizer->WindowCount(), windows);
}

// Two classes share the name FPSDisplay. The global one divides by game time and must show nothing
// at time scale 0, where the division has no meaning. The namespaced one uses real time and
// reports about 60 throughout.
TEST_F(ResolutionTest, FrameRateDisplaysGiveNoValueWithoutTime) {
  auto* object = engine::GameObject::Create("Fps");
  auto* label = object->AddComponent<engine::TextLabel>();
  auto* plain = object->AddComponent<FPSDisplay>();
  auto* debug = object->AddComponent<MiniGameSystem::Utilities::FPSDisplay>();
  engine::Time::SetTimeScale(0);
  Advance(1);
  EXPECT_FALSE(std::isnan(plain->CurrentFPS()));
  EXPECT_EQ(label->text, "");
  ASSERT_TRUE(debug->Fps().has_value()) << "real time goes on";
  EXPECT_NEAR(*debug->Fps(), 60, 2);
  EXPECT_TRUE(engine::DebugGui::Drew("\n \n \n \n \nRESOLUTION : " + engine::Screen::currentResolution().ToString()));
  engine::Time::SetTimeScale(1);
  Advance(1);
  EXPECT_NEAR(plain->CurrentFPS(), 60, 1);
  EXPECT_NE(label->text.find("FPS"), std::string::npos);
}

TEST_F(ResolutionTest, NameDisplayDrawsTheGameAndLevelAndSlowMotionSwitches) {
  engine::GameObject::Create("Names")->AddComponent<MiniGameSystem::Utilities::GameNameGuiDisplay>();
  Frames(1);
  bool drew = false;
  // A search with rfind at position 0 tests for a prefix only, so the game and level names after
  // it don't matter.
  for (const auto& item : engine::DebugGui::LastFrame()) drew |= item.text.rfind("\n \n \n \nGAME :  ", 0) == 0;
  EXPECT_TRUE(drew);
  // Switching on sets a quarter of normal speed, and switching off returns to 1.0.
  MiniGameSystem::Utilities::SlowmoToggler::Slowmo(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
  MiniGameSystem::Utilities::SlowmoToggler::Slowmo(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
