// The unfinished lighter game, built from its template beside a live game that the host has
// paused (the lighter has no kind, so no level loads it) and driven through its manager's
// framework steps as the host would, touched through its own camera: the cap opens and closes
// on a tap (a cap set to drag ignores taps) and the wheel can be touched only while it is open;
// the wheel turns, sparks and may light once a touch, the flame only on a stroke strictly
// faster than its threshold, and a wheel set to tap turns on the press alone. FinishGame acts
// once: +80 and the finish 1 s later after 0.1 s, or -80 and the second chance 0.75 s later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/Lighter/LighterTemplate.h"
#include "game/minigames/Lighter/Lighter_Minigame.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/gamebench/MiniGameBench.h"

namespace lightertest {
namespace {

using namespace MiniGames::Lighter;

class LighterFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;

  void SetUp() override {
    MiniGameBench::SetUp();
    // Any built game brings the framework up; frozen, it takes no touch.
    Activate(Kind::FakeSaber, 0);
    Pause();
    root = BuildLighterTemplate(nullptr);
    game = root->GetComponent<Lighter_Minigame>();
    game->Scored.Subscribe([this](int amount, const auto&) { Record("score " + std::to_string(amount)); });
    game->ClosingMiniGameSequenceStarted.Subscribe([this](bool ok) { Record(ok ? "finish true" : "finish false"); });
    game->DelayedClosingMiniGameSequenceStarted.Subscribe([this] { Record("delayed closing"); });
    game->RewardedPopupOpening.Subscribe([this] { Record("second chance opening"); });
    Start(0);
  }
  void TearDown() override {
    if (root) engine::Destroy(root);
    Frames(1);
    MiniGameBench::TearDown();
  }

  // The host's framework steps on the lighter's manager.
  void Start(int levelIndex) {
    game->BeforeActivationMiniGame(levelIndex, false);
    game->AfterActivationMiniGame();
    Frames(2);
    level = game->_gameplay->CurrentLevel();
    ASSERT_NE(level, nullptr);
    cap = level->GetComponentInChildren<Lighter_CapController>();
    wheel = level->GetComponentInChildren<Lighter_WheelController>();
    ASSERT_NE(cap, nullptr);
    ASSERT_NE(wheel, nullptr);
  }
  void Record(const std::string& text) {
    calls.push_back(text);
    times.push_back(engine::Time::unscaledTime());
  }
  double TimeOfCall(const std::string& text) const {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i] == text) return times[i];
    return -1;
  }

  engine::Vector2 OnScreen(engine::GameObject* o) const {
    const auto p = game->MiniGameCamera()->WorldToScreenPoint(o->transform()->position());
    return {p.x, p.y};
  }
  // Each touch read in a frame of its own.
  void Touch() { Frames(1); }
  void TapOn(engine::GameObject* o) {
    auto& touches = engine::TouchScript::Get();
    touches.Press(0, OnScreen(o));
    Touch();
    touches.Release(0);
    Touch();
  }
  // One touch on the wheel: a first drag step `pixels` long (none for 0), then `more` steps of
  // 40, then the lift.
  void Stroke(float pixels, int more = 0) {
    auto& touches = engine::TouchScript::Get();
    const engine::Vector2 from = OnScreen(wheel->gameObject());
    touches.Press(0, from);
    Touch();
    if (pixels > 0) {
      touches.Move(0, from + engine::Vector2(0, -pixels));
      Touch();
    }
    for (int i = 1; i <= more; ++i) {
      touches.Move(0, from + engine::Vector2(0, -pixels - 40.0f * static_cast<float>(i)));
      Touch();
    }
    touches.Release(0);
    Touch();
  }
  bool Flame() const { return wheel->_fireParticle->isPlaying(); }
  int Sparks() const { return wheel->_spark->playCount(); }
  bool Turned() const { return wheel->_animator->GetCurrentAnimatorStateInfo(0).name == "Turn"; }

  engine::GameObject* root = nullptr;
  Lighter_Minigame* game = nullptr;
  Lighter_Level* level = nullptr;
  Lighter_CapController* cap = nullptr;
  Lighter_WheelController* wheel = nullptr;
  std::vector<std::string> calls;
  std::vector<double> times;
};

TEST_F(LighterFixture, TheTemplatesLevelIsShownWithATapCapAndADragWheel) {
  EXPECT_TRUE(level->gameObject()->activeSelf());
  EXPECT_EQ(level->_gameplay.Get(), game->_gameplay.Get());
  EXPECT_EQ(cap->_interaction, ControlInteraction::Tap);
  EXPECT_EQ(wheel->_interaction, ControlInteraction::Drag);
  EXPECT_FLOAT_EQ(wheel->_valueToFire, ValueToFire);
  EXPECT_TRUE(cap->isOpen);
  EXPECT_TRUE(wheel->_collider->enabled());
  EXPECT_FALSE(Flame());
  EXPECT_EQ(Sparks(), 0);
  EXPECT_EQ(Lighter_Minigame::Instance.Get(), game);
  EXPECT_TRUE(calls.empty()) << "nothing ends a run on its own";
}

struct StrokeCase {
  const char* name;
  bool closeFirst;  // a tap on the cap first
  bool capDrags;    // the cap set to drag
  bool wheelTaps;   // the wheel set to tap
  float pixels;     // the first drag step (0: none)
  int more;         // further steps in the same touch
  int sparks;
  bool flame, turned;
};

class LighterStroke : public LighterFixture, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(LighterStroke, CapAndWheelFollowTheirRules) {
  const auto& c = GetParam();
  if (c.capDrags) cap->_interaction = ControlInteraction::Drag;
  if (c.wheelTaps) wheel->_interaction = ControlInteraction::Tap;
  if (c.closeFirst) {
    TapOn(cap->gameObject());
    EXPECT_EQ(cap->isOpen, c.capDrags) << "a tap flips a tap cap only";
    EXPECT_EQ(wheel->_collider->enabled(), c.capDrags);
  }
  Stroke(c.pixels, c.more);
  Frames(1);
  EXPECT_EQ(Sparks(), c.sparks);
  EXPECT_EQ(Flame(), c.flame);
  EXPECT_EQ(Turned(), c.turned);
  EXPECT_FALSE(wheel->stopTurn) << "the lift frees the next touch";
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, LighterStroke,
    ::testing::Values(StrokeCase{"SlowStrokeSparks", false, false, false, 20, 0, 1, false, true},
                      StrokeCase{"AtTheThresholdSparksOnly", false, false, false, ValueToFire, 0, 1, false, true},
                      StrokeCase{"FasterLights", false, false, false, ValueToFire + 1, 0, 1, true, true},
                      StrokeCase{"OneTurnATouchLaterFastStepsDoNothing", false, false, false, 20, 3, 1, false, true},
                      StrokeCase{"APressAloneTurnsNothing", false, false, false, 0, 0, 0, false, false},
                      StrokeCase{"ATapWheelTurnsOnThePressWithoutSpark", false, false, true, 0, 0, 0, false, true},
                      StrokeCase{"ATapWheelStillSparksOnADrag", false, false, true, 60, 0, 1, true, true},
                      StrokeCase{"ClosedCapWheelUntouchable", true, false, false, 60, 0, 0, false, false},
                      StrokeCase{"DragCapIgnoresTheTap", true, true, false, 60, 0, 1, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LighterFixture, ClosingPutsTheFlameOutAndOpeningLetsTheWheelTurnAgain) {
  Stroke(60);
  ASSERT_TRUE(Flame());
  TapOn(cap->gameObject());
  EXPECT_FALSE(cap->isOpen);
  EXPECT_FALSE(Flame());
  EXPECT_FALSE(wheel->_collider->enabled());
  TapOn(cap->gameObject());
  EXPECT_TRUE(cap->isOpen);
  EXPECT_TRUE(wheel->_collider->enabled());
  EXPECT_FALSE(Flame()) << "opening lights nothing";
  Stroke(60);
  EXPECT_TRUE(Flame());
  EXPECT_EQ(Sparks(), 2) << "one turn a touch";
}

TEST_F(LighterFixture, TheLevelIndexWrapsOverTheLevels) {
  auto* second = engine::GameObject::Create("Level_Second", game->_gameplay->transform());
  second->SetActive(false);
  game->_gameplay->_levels.push_back(second->AddComponent<Lighter_Level>());
  level->gameObject()->SetActive(false);
  game->_gameplay->InitGameplay(3);
  EXPECT_EQ(game->_gameplay->CurrentLevel(), second->GetComponent<Lighter_Level>());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_FALSE(level->gameObject()->activeSelf());
}

class LighterFinish : public LighterFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LighterFinish, FinishGameActsOnce) {
  const bool success = GetParam();
  engine::Haptics::ClearCalls();
  const double called = engine::Time::unscaledTime();
  game->_gameplay->FinishGame(success);
  game->_gameplay->FinishGame(!success);
  EXPECT_EQ(calls, (std::vector<std::string>{success ? "score 80" : "score -80"}));
  ASSERT_TRUE(AdvanceUntil([this] { return calls.size() > 1; }, 2));
  if (success) {
    EXPECT_NEAR(TimeOfCall("finish true") - called, Lighter_Minigame::WinDelay, 2 * Frame);
    ASSERT_TRUE(AdvanceUntil([this] { return TimeOfCall("delayed closing") >= 0; }, 1));
    EXPECT_NEAR(TimeOfCall("delayed closing") - TimeOfCall("finish true"), Lighter_Minigame::FinishDelay, 2 * Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"score 80", "finish true", "delayed closing"}));
    EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
  } else {
    EXPECT_NEAR(TimeOfCall("second chance opening") - called, Lighter_Minigame::PopupDelay, 2 * Frame);
    Advance(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"score -80", "second chance opening"}));
    EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LighterFinish, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Success" : "Failure"); });

}  // namespace
}  // namespace lightertest
