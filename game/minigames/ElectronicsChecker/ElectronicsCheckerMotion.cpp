/*
 * Moves a tool in two ways: a timed tween into a pose, and a clamped step for each pointer
 * movement.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMotion.h"

#include <algorithm>

#include "platform/engine/tween/Tween.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

void MoveToPose(engine::GameObject* object, engine::Transform* point, std::function<void()> done) {
  if (!object || !point) {
    if (done) done();
    return;
  }
  engine::Tween::RotateTo(object, point->rotation(), PoseSeconds);
  // Only the move reports completion; the turn lasts equally long, so one callback stands for
  // both.
  engine::Tween::Move(object, point->position(), PoseSeconds).SetOnComplete([done = std::move(done)] {
    if (done) done();
  });
}

void MoveByDrag(engine::Transform* transform, const engine::Vector2& delta, float minX, float maxX, float minY, float maxY) {
  if (!transform) return;
  engine::Vector3 p = transform->position();
  // std::clamp needs an upper bound no lower than the lower one, which the max guarantees. With
  // bounds of -1.2 and 1.2, a drag of 20 pixels from x 1.15 gives 1.35 and is held at 1.2.
  p.x = std::clamp(p.x + delta.x * DragStep, minX, std::max(minX, maxX));
  p.y = std::clamp(p.y + delta.y * DragStep, minY, std::max(minY, maxY));
  transform->SetPosition(p);
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
