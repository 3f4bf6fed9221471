/*
 * Plays the mini-game from a coroutine through simulated touches, taking the same route as a
 * finger. For each stone it waits until the stone has settled, holds the device until a label
 * appears, then waits for the chosen button to be fully shown and taps it. The stone's truth is
 * read straight from its data, while the label is only reported. Each wait polls the state of the
 * game's objects, so the order of steps follows the gameplay component's own progress.
 */
#include "game/minigames/RadioactiveStone/RadioactiveStonePlayer.h"

#include <cmath>
#include <string>

#include "game/minigames/RadioactiveStone/RadioactiveStoneGameplayManager.h"
#include "game/minigames/RadioactiveStone/RadioactiveStoneMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

void RadioactiveStonePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "RadioactiveStone player: the live mini-game is not the radioactive stones; left unplayed",
            &RadioactiveStonePlayer::Run, success);
}

engine::Routine RadioactiveStonePlayer::Run(RadioactiveStoneMinigameManager* game, bool success) {
  // The coroutine is suspended across many frames, and a raw pointer could not be tested once the
  // game is destroyed in between.
  engine::Ref<RadioactiveStoneMinigameManager> live(game);
  engine::Ref<RadioactiveStoneGameplayManager> gameplay(game->gameObject()->GetComponentInChildren<RadioactiveStoneGameplayManager>(true));
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!gameplay || !gameplay->_radioDeviceBehaviour || !game->_camera) {
    SetFinished(true);
    co_return;
  }
  engine::Ref<RadioDeviceBehaviour> device(gameplay->_radioDeviceBehaviour);
  // Projects the device anew at each call. It dereferences both references untested, so callers
  // check them first.
  const auto deviceAt = [live, device] {
    const auto p = live->_camera->WorldToScreenPoint(device->transform()->position());
    return engine::Vector2(p.x, p.y);
  };

  // The cap of two matches the gameplay component, which plays only indexes 0 and 1.
  for (std::size_t i = 0; i < gameplay->_radioactiveStones.size() && i < 2; ++i) {
    engine::Ref<RadioactiveStone> stone(gameplay->_radioactiveStones[i]);
    if (!stone) break;
    // The stone settled on the spot, the label empty.
    auto onSpot = [stone, device] {
      if (!stone || !device) return true;
      // Stillness alone is not enough: the second stone is also still before its turn, but the
      // device then refers to the first one.
      return device->RadioactiveStone == stone.Get() && !engine::Tween::IsTweening(stone->gameObject()) &&
             std::abs(stone->transform()->position().y - RadioactiveStone::SpotY) < 1e-3f &&
             (!device->_loadingText || device->_loadingText->text.empty());
    };
    co_await engine::Wait::Until(onSpot);
    if (!live || !device || !stone) co_return;
    touches.Press(0, deviceAt());
    if (i == 0) {
      co_await engine::Wait::Seconds(FirstHoldSeconds);
      touches.Release(0);
      co_await engine::Wait::Seconds(LiftedSeconds);
      if (!live || !device) co_return;
      touches.Press(0, deviceAt());
      Step("lifted once midway");
    }
    // The limit counts from the latest press, so the first stone's early hold and lift do not use
    // it up: a press at 12 seconds waits until 20.
    const double deadline = RunningTime() + AnalysisLimit;
    auto labelled = [this, device, deadline] {
      return !device || (device->_loadingText && !device->_loadingText->text.empty()) || RunningTime() > deadline;
    };
    co_await engine::Wait::Until(labelled);
    touches.Release(0);
    // The release has to be worked off before the next touch begins.
    co_await engine::Wait::Until(idle);
    if (!live || !device || !stone) co_return;
    Step("stone " + std::to_string(i + 1) + " reads " + (device->_loadingText ? device->_loadingText->text : std::string()));

    const bool radioactive = stone->Radioactivity == Radioactivity::True;
    // A failure play inverts each answer. With the authored order the first stone is radioactive,
    // so keep is false, it is blown up and the loop ends there.
    const bool keep = success ? radioactive : !radioactive;
    engine::Ref<RadioactiveStoneDecisionButton> button(keep ? gameplay->_realButton : gameplay->_fakeButton);
    // The buttons are built at scale 0, so a tap has to wait for full size and the end of the
    // tween.
    auto shown = [button] {
      return !button || (button->transform()->localScale().x >= RadioactiveStoneDecisionButton::ShownScale - 1e-3f &&
                         !engine::Tween::IsTweening(button->gameObject()));
    };
    co_await engine::Wait::Until(shown);
    if (!live || !button || !touches.Tap(button->gameObject())) {
      engine::Debug::LogError("RadioactiveStone player: the decision button cannot be pressed");
      break;
    }
    co_await engine::Wait::Until(idle);
    Step(std::string(keep ? "kept" : "blew up") + " stone " + std::to_string(i + 1));
    if (!keep && radioactive) break;  // the customer is gone
  }
  SetFinished(true);
}

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
