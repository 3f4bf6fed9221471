#pragma once
// The sunglasses inspection on the mini-game bench (the real scene, host and contract), with
// the game's own helpers: its level, light, bar and buttons, the answers' times, and drags of
// the light one drag event a frame.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/managers/LevelManager.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesCameraController.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesInspectBar.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesLevelManager.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesMinigameManager.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesPlayer.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakesunglassestest {

using namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class FakeSunglassesFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr float FrameSeconds = 1.0f / 60;
  static constexpr float DragPixels = 20;
  static inline const engine::Vector2 DragStart{540, 1150};

  // Starts the one level and waits for its mini-game; answers are journaled with their times.
  void StartLevel() {
    Activate(Kind::FakeSunglasses, 0);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
    const auto& panel = Level()->Buttons();
    for (auto* button : {panel.realButton.Get(), panel.fakeButton.Get()}) {
      ASSERT_NE(button, nullptr);
      button->OnButtonClicked.Subscribe([this](Falsity answer) {
        answerTimes.push_back(engine::Time::unscaledTime());
        journal.Add(answer == Falsity::Real ? "answer real" : "answer fake");
      });
    }
    Game()->InputHandler()->OnDrag.Subscribe([this](const MiniGameSystem::Input::PointerData&) {
      ++dragEvents;
      dragSeconds += engine::Time::deltaTime();
    });
  }

  FakeSunglassesMinigameManager* Game() const { return MiniGameBench::Game<FakeSunglassesMinigameManager>(); }
  FakeSunglassesLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  FakeSunglassesLightController* Light() const { return Level()->_lightController.Get(); }
  FakeSunglassesInspectBar* Bar() const { return Game()->_inspectBar.Get(); }
  float Fill() const { return Bar()->_fillImage->fillAmount(); }
  FakeSunglassesButtonHandler* Button(Falsity f) const {
    const auto& panel = Level()->Buttons();
    return (f == Falsity::Real ? panel.realButton : panel.fakeButton).Get();
  }
  bool ButtonsIn() const { return Button(Falsity::Real)->transform()->localScale().x > 0; }
  std::string PanelState() const { return Level()->Buttons()._animation->GetCurrentAnimatorStateInfo(0).name; }

  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }

  // Presses the drag area and holds the finger there (no drag yet).
  void Hold() {
    finger = DragStart;
    Touches().Press(0, finger);
    Frames(1);
  }
  // One drag event a frame for n frames, by the step (alternating its sign unless told not to).
  void DragFrames(int n, engine::Vector2 step = {DragPixels, 0}, bool alternate = true) {
    for (int i = 0; i < n; ++i) {
      finger += (i % 2 == 0 || !alternate) ? step : -step;
      Touches().Move(0, finger);
      Frames(1);
    }
  }
  void Lift() {
    Touches().Release(0);
    Frames(1);
  }
  // Drag frames until the buttons are in (at most the limit); the frames it took.
  int DragUntilButtons(int limit = 400) {
    int n = 0;
    while (!ButtonsIn() && n < limit) {
      DragFrames(1);
      ++n;
    }
    Frames(1);
    return n;
  }
  // The number of drag frames whose summed frame times first reach the seconds, as the light
  // adds them.
  static int FramesToReach(float seconds) {
    float sum = 0;
    int n = 0;
    while (sum < seconds) {
      sum += FrameSeconds;
      ++n;
    }
    return n;
  }

  // Restarts the level from the game panel and runs until the fresh instance is live; the
  // unscaled time of its start.
  double RestartFromThePanel() {
    engine::Ref<MiniGameManager> old(LiveGame());
    double started = -1;
    auto token = MiniGameSystem::Managers::MiniGameSystemManager::MiniGameStarted.Subscribe(
        [&started](Kind) { started = engine::Time::unscaledTime(); });
    EXPECT_TRUE(Click(scene->canvas.panel->_refreshLevelButton.Get()));
    EXPECT_TRUE(AdvanceUntil([&] { return started >= 0; }, 5)) << "no fresh instance after the restart";
    MiniGameSystem::Managers::MiniGameSystemManager::MiniGameStarted.Unsubscribe(token);
    EXPECT_FALSE(old) << "the restart disposed the old instance";
    return started;
  }

  std::vector<double> answerTimes;
  int dragEvents = 0;
  float dragSeconds = 0;
  engine::Vector2 finger{0.0f};
};

}  // namespace fakesunglassestest
