/*
 * Plays the packing game through simulated touches on one finger. Run waits until the objects can
 * be taken, then has Carry bring each to a free place of its shape, trying again after a miss. A
 * failure play first makes one offer to a place of another shape. References are checked again
 * after each carry, because the game can be torn down while the routine waits.
 */
#include "game/minigames/FakeSaber/FakeSaberPlayer.h"

#include <string>

#include "game/minigames/FakeSaber/FakeSaberMiniGameManager.h"
#include "game/minigames/FakeSaber/ObjectDrag.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

namespace {
constexpr int Finger = 0;
constexpr float CarrySeconds = 0.4f;
constexpr double SeatLimit = 1.5;  // seconds held on the place before letting go
constexpr double RestLimit = 3;    // seconds for a dropped object to land
constexpr double OfferSeconds = 0.5;
// Tries for each object. At worst they take about 3 * (3 + 0.4 + 1.5) = 14.7 seconds of running
// time, plus the waits for the touches to go idle.
constexpr int Attempts = 3;

const char* ShapeName(ObjectType type) {
  switch (type) {
    case ObjectType::Short: return "short";
    case ObjectType::Fat: return "fat";
    case ObjectType::Long: return "long";
    case ObjectType::Default: break;
  }
  return "default";
}

// Lying still where a finger can take it: on the ground, or held up by nothing that moves it.
bool AtRest(const PlacableObject* object) {
  const engine::Rigidbody* body = object->_rigidbody.Get();
  // An object without a body or with a kinematic one counts as still; any other must be on the
  // ground.
  return !body || body->isKinematic || body->isGrounded();
}
}  // namespace

void FakeSaberPlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  auto* packing = LiveGameAs<FakeSaberMiniGameManager>(
      game, "FakeSaber player: the live mini-game is not the packing game; left unplayed");
  if (!packing) return;
  if (!success) Step("the packing game cannot be lost: played to its end");
  StartPlayRoutine(Run(packing, success));
}

// Takes its arguments by value because the coroutine outlives the call's expressions. It waits for
// rest, presses on the object, moves over the place, holds until the object is seated or time runs
// out, then lets go.
engine::Routine FakeSaberPlayer::Carry(engine::Ref<Controller> controller, engine::Ref<PlacableObject> object, engine::Vector3 onto,
                                      double holdSeconds) {
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  auto through = [controller](const engine::Vector3& world) {
    const auto p = controller && controller->GameCamera() ? controller->GameCamera()->WorldToScreenPoint(world) : engine::Vector3(0.0f);
    return engine::Vector2(p.x, p.y);
  };
  const double restUntil = RunningTime() + RestLimit;
  // A vanished object or the time limit also ends the wait, so an object that never lands cannot
  // block the play.
  auto still = [this, object, restUntil] { return !object || AtRest(object.Get()) || RunningTime() > restUntil; };
  co_await engine::Wait::Until(still);
  if (!object || !object->_objectDrag) co_return;
  touches.Press(Finger, through(object->transform()->position()));
  // The point is projected at the object's holding depth, not the place's own: under a perspective
  // camera the same x and y at another depth fall on another pixel.
  touches.MoveOver(Finger, through(engine::Vector3(onto.x, onto.y, object->_objectDrag->_zPosOnHold)), CarrySeconds);
  co_await engine::Wait::Until(idle);
  // Taken after the move has ended, so the hold counts from the finger's arrival.
  const double until = RunningTime() + holdSeconds;
  auto done = [this, object, until] { return !object || object->Seated() || RunningTime() > until; };
  co_await engine::Wait::Until(done);
  // Reached even when the object is gone, so the finger is not left down.
  touches.Release(Finger);
  co_await engine::Wait::Until(idle);
}

engine::Routine FakeSaberPlayer::Run(FakeSaberMiniGameManager* game, bool success) {
  engine::Ref<FakeSaberMiniGameManager> live(game);
  engine::Ref<Controller> controller(live ? live->_controller.Get() : nullptr);
  if (!controller || !controller->CurrentLevel()) co_return;
  engine::Ref<Level> level(controller->CurrentLevel());
  auto armed = [level] {
    if (!level) return true;
    // Seated objects and those without a drag component are passed over, as they would never
    // become active for the finger.
    for (const auto& object : level->PlacableObjects())
      if (object && !object->Seated() && object->_objectDrag && !object->_objectDrag->ControlActive()) return false;
    return true;
  };
  co_await engine::Wait::Until(armed);
  auto freePlace = [level](ObjectType type, bool sameShape) -> ObjectPlace* {
    if (!level) return nullptr;
    for (const auto& p : level->ObjectPlaces())
      if (p && !p->IsFull() && (p->TypeOfPlace() == type) == sameShape) return p.Get();
    return nullptr;
  };

  // A failure play first offers an object to a place of another shape, which never takes it.
  if (!success)
    for (const auto& objectRef : level->PlacableObjects()) {
      engine::Ref<PlacableObject> object(objectRef.Get());
      ObjectPlace* wrong = object && !object->Seated() ? freePlace(object->TypeOfObject(), false) : nullptr;
      if (!wrong) continue;
      // The text is made before the carry, while object and place are known to exist.
      const std::string offer = object->name() + " offered to a " + ShapeName(wrong->TypeOfPlace()) + " place";
      co_await Carry(controller, object, wrong->transform()->position(), OfferSeconds);
      if (!live || !level) co_return;
      // The object may pass over a fitting place on its way and be seated there, so the outcome is
      // read, not assumed.
      Step(offer + (object && object->Seated() ? ": seated on the way" : ": not taken"));
      break;
    }

  for (const auto& objectRef : level->PlacableObjects()) {
    engine::Ref<PlacableObject> object(objectRef.Get());
    if (!live || !level) co_return;
    if (!object || object->Seated() || !object->_objectDrag) continue;
    // A miss (the game frozen mid-carry, the finger lost) drops the object: it is taken again.
    for (int attempt = 1; attempt <= Attempts && object && !object->Seated(); ++attempt) {
      // Looked up anew for each try, since places fill up as the play goes on.
      ObjectPlace* place = freePlace(object->TypeOfObject(), true);
      if (!place) break;
      if (attempt > 1) Step(object->name() + " missed its place: taken again");
      co_await Carry(controller, object, place->transform()->position(), SeatLimit);
      if (!live || !level) co_return;
    }
    if (!object) co_return;
    // Reached after three misses or when no fitting place is free. The play ends here as finished,
    // and later objects are not tried.
    if (!object->Seated()) {
      Step(object->name() + " was not seated");
      SetFinished(true);
      co_return;
    }
    Step(object->name() + " seated");
  }
  SetFinished(true);
}

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
