/*
 * Plays the game through simulated touches, so the same input path is exercised as with a real
 * finger. Run waits for the tool, converts each item's position into a drag in pixels, holds until
 * the item reports itself checked, then releases. Since the game can be torn down during any wait,
 * objects are kept as Refs and tested again afterwards.
 */
#include "game/minigames/FakeCop/FakeCopPlayer.h"

#include <string>
#include <vector>

#include "game/minigames/FakeCop/FakeCopMiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

namespace {
constexpr int Finger = 0;
}  // namespace

void FakeCopPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "FakeCop player: the live mini-game is not the fake-officer game; left unplayed",
            &FakeCopPlayer::Run, success);
}

engine::Routine FakeCopPlayer::Run(FakeCopMiniGameManager* game, bool success) {
  engine::Ref<FakeCopMiniGameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  if (!success) Step("the fake-officer game cannot be lost: checking every item all the same");
  engine::Ref<Controller> controller = game->_controller;
  engine::Ref<ToolController> tool(controller ? controller->_toolController.Get() : nullptr);
  // Also true when the game or tool is gone, so the wait cannot hang; the next check then leaves
  // the routine.
  auto toolReady = [live, tool] { return !live || !tool || tool->IsControlEnabled(); };
  co_await engine::Wait::Until(toolReady);
  if (!live || !controller || !tool || !tool->_toolMovement) co_return;
  engine::Ref<ToolMovement> movement = tool->_toolMovement;
  // A copy, so the loop does not depend on the controller's list surviving the waits.
  const std::vector<engine::Ref<ItemToCheck>> items = controller->Items();
  const engine::Vector2 middle(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);

  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::Ref<ItemToCheck> item = items[i];
    // An earlier drag may already have completed this item on its way.
    if (!item || item->Checked()) continue;
    auto* target = movement->_movementTargetTransform.Get();
    // The step size is a divisor below, so zero or less ends the loop.
    if (!target || !target->parent() || movement->_stepSize <= 0) break;
    const engine::Vector3 wanted = target->parent()->InverseTransformPoint(item->transform()->position());
    const engine::Vector3 along = wanted - target->localPosition();
    // Turns local distance into finger travel. With the target at its start and a step of 0.01, a
    // badge at (-0.55, 0.6) lies at (-0.55, 0.4) from the area's centre, giving (-55, 40) pixels.
    const engine::Vector2 pixels(along.x / movement->_stepSize, along.y / movement->_stepSize);

    touches.Press(Finger, middle);
    touches.MoveOver(Finger, middle + pixels, CarrySeconds);
    co_await engine::Wait::Until(idle);
    // The finger stays down while contact fills the circle; the frame limit ends the hold if the
    // item never completes.
    for (int f = 0; f < HoldFrameLimit && item && !item->Checked(); ++f) co_await engine::Wait::NextFrame();
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    if (!live || !item) co_return;
    if (!item->Checked()) {
      Step(std::string("item ") + item->name() + " was not checked");
      SetFinished(true);
      co_return;
    }
    Step(std::string("item ") + item->name() + " stamped fake");
    for (int f = 0; f < BetweenPressesFrames; ++f) co_await engine::Wait::NextFrame();
  }
  SetFinished(true);
}

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
