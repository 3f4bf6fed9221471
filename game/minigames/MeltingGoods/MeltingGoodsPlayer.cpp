/*
 * Plays the game through simulated touches, so the input handler and the tool react as they do to
 * a real finger. It waits until the controller has reached a good, turns the distance to a point
 * into pixels of drag, holds until the point is checked and lifts the finger before the next one.
 */
#include "game/minigames/MeltingGoods/MeltingGoodsPlayer.h"

#include "game/minigames/MeltingGoods/MeltingGoodsMiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

namespace {
constexpr int Finger = 0;
constexpr float MoveSeconds = 0.3f;
constexpr float DetourPixels = 15;  // past the drag threshold, toward the middle of the bounds
constexpr double PointLimit = 8;
const engine::Vector2 PressPoint{540, 800};
}  // namespace

void MeltingGoodsPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  auto* melting = LiveGameAs<MeltingGoodsMiniGameManager>(
      game, "MeltingGoods player: the live mini-game is not the melting game; left unplayed");
  if (!melting) return;
  if (!success) Step("the melting game cannot be lost: played to its end");
  StartPlayRoutine(Run(melting));
}

engine::Routine MeltingGoodsPlayer::Run(MeltingGoodsMiniGameManager* game) {
  engine::Ref<MeltingGoodsMiniGameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<Controller> controller(live ? live->_controller.Get() : nullptr);
  if (!controller || !controller->CurrentLevel() || !controller->_toolController) co_return;
  engine::Ref<Level> level(controller->CurrentLevel());
  engine::Ref<ToolController> tool(controller->_toolController.Get());

  for (const auto& goodRef : level->_objectToControls) {
    engine::Ref<ObjectToControl> good(goodRef.Get());
    if (!good) continue;
    // The tool attaches its handlers 0.35 s after it is first enabled, and a press before that
    // would go unheard.
    auto ready = [controller, good, tool] {
      return !controller || !good || !tool || (controller->CurrentObjectToControl() == good.Get() && tool->HandlersAttached());
    };
    co_await engine::Wait::Until(ready);
    for (const auto& pointRef : good->_controlPoints) {
      engine::Ref<ControlPoint> point(pointRef.Get());
      if (!point || point->Checked() || !tool || !tool->_movementTargetTransform) continue;
      engine::Transform* target = tool->_movementTargetTransform.Get();
      const engine::Vector3 from = target->localPosition();
      const engine::Vector3 to = target->parent() ? target->parent()->InverseTransformPoint(point->transform()->position()) : from;
      const float step = tool->_stepSize;
      // This inverts the tool's drag, which adds pixels times _stepSize. From (0, 0) to a point at
      // (-0.5, 0.3) in the rig, a step of 0.05 gives (-10, 6) pixels, so the finger ends at (530,
      // 806).
      const engine::Vector2 finger = PressPoint + engine::Vector2((to.x - from.x) / step, (to.y - from.y) / step);
      // The detour heads inward to stay within the tool's bounds: 15 px is 0.75 units, which from
      // x = 0.5 leads to -0.25. Movement cut off by the clamp would be lost, and the drag would
      // then end beside the point.
      const float towardMiddle = from.x > 0 ? -DetourPixels : DetourPixels;
      touches.Press(Finger, PressPoint);
      touches.MoveOver(Finger, PressPoint + engine::Vector2(towardMiddle, 0), MoveSeconds / 2);
      touches.MoveOver(Finger, finger, MoveSeconds);
      co_await engine::Wait::Until(idle);
      // Looks every 0.05 s and gives up on the point after about 8 s.
      for (double held = 0; point && !point->Checked() && held < PointLimit; held += 0.05) co_await engine::Wait::Seconds(0.05);
      touches.Release(Finger);
      co_await engine::Wait::Until(idle);
      if (!live) co_return;
    }
    if (good) Step(good->name() + " melted");
  }
  SetFinished(true);
}

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
