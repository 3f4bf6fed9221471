/*
 * Plays a whole round by moving one simulated finger. Run waits for tool control, presses once,
 * then loops: while the magnet has room it goes to the nearest unpicked item, otherwise to the
 * collection area. Each move waits first for the touch input to fall idle and then, up to a time
 * limit, for the game to react.
 */
#include "game/minigames/LightweightFake/LightweightFakePlayer.h"

#include <limits>

#include "game/minigames/LightweightFake/LightweightFakesMiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::LightweightFakes_Minigame {

using namespace LightweightFakesScripts;

namespace {
constexpr int Finger = 0;
constexpr float MoveSeconds = 0.4f;
constexpr double StepLimit = 6;  // seconds for one pick-up or one emptying
const engine::Vector2 PressPoint{540, 960};

// An item counts as picked once its trigger object is switched off; one without a trigger counts
// too, so the loop does not chase an item it could not collect. activeSelf is read so that a
// hidden parent does not make items look picked.
bool Picked(const CollectibleObject* item) {
  return !item->_collectibleTrigger || !item->_collectibleTrigger->gameObject()->activeSelf();
}
}  // namespace

void LightweightFakePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  auto* lightweight = LiveGameAs<LightweightFakesMiniGameManager>(
      game, "LightweightFake player: the live mini-game is not the lightweight game; left unplayed");
  if (!lightweight) return;
  if (!success) Step("the lightweight game cannot be lost: played to its end");
  StartPlayRoutine(Run(lightweight));
}

engine::Routine LightweightFakePlayer::Run(LightweightFakesMiniGameManager* game) {
  engine::Ref<LightweightFakesMiniGameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<Controller> controller(live ? live->_controller.Get() : nullptr);
  if (!controller || !controller->CurrentLevel() || !controller->_toolController) co_return;
  engine::Ref<Level> level(controller->CurrentLevel());
  engine::Ref<ToolController> tool(controller->_toolController.Get());
  engine::Ref<ToolMagnet> magnet(tool->_toolMagnet.Get());
  engine::Ref<ToolMovement> movement(tool->_toolMovement.Get());
  if (!magnet || !movement || !movement->_movementTargetTransform) co_return;
  // Also true once the tool is gone, so the wait cannot hang on it; the check after the wait then
  // leaves.
  auto controlOn = [tool] { return !tool || tool->ControlEnabled(); };
  co_await engine::Wait::Until(controlOn);
  if (!tool) co_return;

  // The finger's way to a world point: the target's local x follows the finger's x, its
  // local z the finger's y, one step size a pixel.
  engine::Ref<engine::Transform> target(movement->_movementTargetTransform.Get());
  const engine::Vector3 start = target->localPosition();
  const float step = movement->_stepSize;
  // PressPoint stands for the target's starting place. With a step of 0.01, a point 0.75 right of
  // the start and 0.3 below it gives 540 + 75 and 960 - 30, so (615, 930).
  auto fingerAt = [&](const engine::Vector3& world) {
    const engine::Vector3 local = target->parent() ? target->parent()->InverseTransformPoint(world) : world;
    return PressPoint + engine::Vector2((local.x - start.x) / step, (local.z - start.z) / step);
  };
  auto* areaMark = live->GetComponentInChildren<CollectionAreaTrigger>();
  if (!areaMark) {
    engine::Debug::LogError("LightweightFake player: the game has no collection area; left unplayed");
    co_return;
  }
  const engine::Vector3 area = areaMark->transform()->position();

  touches.Press(Finger, PressPoint);
  co_await engine::Wait::Until(idle);
  const int count = static_cast<int>(level->CollectibleObjectList().size());
  while (live && controller && controller->CollectedCounter() < count) {
    // The nearest item left, while the magnet has room.
    CollectibleObject* next = nullptr;
    if (magnet->MagnetCurrentSize() < magnet->MagnetMaxSize()) {
      float best = std::numeric_limits<float>::max();
      // Distance is taken from the tool object, not the finger: from its start at x 0, z 0, Item_4
      // at 0.35 wins over Item_3 at 0.58.
      for (const auto& item : level->CollectibleObjectList()) {
        if (!item || Picked(item.Get())) continue;
        const float d = engine::Vec::Distance(item->transform()->position(), tool->_toolMovement->_objectTransform->position());
        if (d < best) best = d, next = item.Get();
      }
    }
    if (next) {
      engine::Ref<CollectibleObject> item(next);
      touches.MoveOver(Finger, fingerAt(item->transform()->position()), MoveSeconds);
      co_await engine::Wait::Until(idle);
      const double until = RunningTime() + StepLimit;
      // A full magnet also ends the wait, since further contacts pick nothing up and other items
      // may have been caught on the way.
      auto pickedOrFull = [this, item, magnet, until] {
        return !item || !magnet || Picked(item.Get()) || magnet->MagnetCurrentSize() >= magnet->MagnetMaxSize() || RunningTime() > until;
      };
      co_await engine::Wait::Until(pickedOrFull);
      if (item && Picked(item.Get())) Step(item->name() + " on the magnet");
      continue;
    }
    // Null entries and items without a trigger are in the count but are never chosen, so the
    // counter may not reach it; this exit ends the loop then.
    if (magnet->MagnetCurrentSize() == 0) break;  // nothing left to pick or drop
    touches.MoveOver(Finger, fingerAt(area), MoveSeconds);
    co_await engine::Wait::Until(idle);
    const double until = RunningTime() + StepLimit;
    auto emptied = [this, magnet, until] { return !magnet || magnet->MagnetCurrentSize() == 0 || RunningTime() > until; };
    co_await engine::Wait::Until(emptied);
    if (controller) Step(std::to_string(controller->CollectedCounter()) + " dropped");
  }
  // Both ways out of the loop pass here, so the finger is lifted.
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
  SetFinished(true);
}

}  // namespace MiniGames::LightweightFakes_Minigame
