/*
 * Plays a whole level with scripted touches. Run is a routine that waits until the game is ready
 * for a step, sends the touch, waits for the touch script to fall idle and reports the step.
 * Objects can be destroyed during a wait, so they are held in Refs and tested again afterwards. A
 * piece not placed in time ends the play early, still marked as finished.
 */
#include "game/minigames/DNAPuzzle/DNAPuzzlePlayer.h"

#include <string>

#include "game/minigames/DNAPuzzle/DNAPuzzleMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::DNAPuzzle_Minigame {

using namespace DNAPuzzleScripts;

namespace {
constexpr int Finger = 0;
constexpr float CarrySeconds = 0.4f;
constexpr double PlaceLimit = 3;
}  // namespace

void DNAPuzzlePlayer::Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) {
  StartPlay(game, "DNAPuzzle player: the live mini-game is not the DNA game; left unplayed",
            &DNAPuzzlePlayer::Run, success);
}

engine::Routine DNAPuzzlePlayer::Run(DNAPuzzleMinigameManager* game, bool success) {
  engine::Ref<DNAPuzzleMinigameManager> live(game);
  auto& touches = engine::TouchScript::Get();
  auto idle = [&touches] { return touches.Idle(); };
  engine::Ref<DNAPuzzleLevelManager> level(live ? live->CurrentLevel() : nullptr);
  if (!level || !level->_tabletBehaviour || !level->_objectBehaviour) co_return;
  engine::Ref<DNAPuzzleTabletBehaviour> tablet(level->_tabletBehaviour.Get());
  engine::Ref<DNAPuzzleObjectBehaviour> object(level->_objectBehaviour.Get());
  auto through = [live](const engine::Vector3& world) {
    const auto p = live && live->_camera ? live->_camera->WorldToScreenPoint(world) : engine::Vector3(0.0f);
    return engine::Vector2(p.x, p.y);
  };

  // The tablet is up once a piece is on (placed pieces are off for good).
  auto tabletUp = [tablet] {
    // A lost tablet counts as up, so that the wait ends and the test after it can leave.
    if (!tablet) return true;
    for (const auto& part : tablet->_interactableParts)
      if (part && (part->IsEnabled() || part->Placed())) return true;
    return false;
  };
  // The tablet ends this wait too, for a play that begins after the object was already sent off;
  // the tap is then skipped.
  auto onCounter = [object, tabletUp] { return !object || object->gameObject()->activeSelf() || tabletUp(); };
  co_await engine::Wait::Until(onCounter);
  if (!live || !object) co_return;
  if (object->gameObject()->activeSelf()) {
    touches.Tap(through(object->transform()->position()), Finger);
    co_await engine::Wait::Until(idle);
    Step("object sent to the analyser");
  }
  co_await engine::Wait::Until(tabletUp);
  if (!live || !tablet) co_return;
  for (const auto& partRef : tablet->_interactableParts) {
    engine::Ref<DNAPuzzleInteractablePart> part(partRef.Get());
    if (!part || part->Placed()) continue;
    DNAPuzzleSlotBehaviour* slot = nullptr;
    // Should two slots share the type, the later one in the list is taken.
    for (const auto& s : tablet->_slotBehaviours)
      if (s && s->SlotType == part->SlotType) slot = s.Get();
    if (!slot) continue;
    // While a tween still moves the piece, a press would aim at a place it is leaving.
    auto still = [part] { return !part || !engine::Tween::IsTweening(part->gameObject()); };
    co_await engine::Wait::Until(still);
    if (!part) co_return;
    // One pixel a hundredth of the board's local unit.
    const engine::Vector3 offset = slot->transform()->localPosition() - part->transform()->localPosition();
    const engine::Vector2 from = through(part->transform()->position());
    touches.Press(Finger, from);
    // Dividing by DragStep turns local units into finger travel: an offset of (1.5, -0.4) becomes
    // (150, -40) pixels.
    touches.MoveOver(Finger, from + engine::Vector2(offset.x, offset.y) / DNAPuzzleInteractablePart::DragStep, CarrySeconds);
    touches.Wait(Finger, 0.1f);
    touches.Release(Finger);
    co_await engine::Wait::Until(idle);
    // Placed() turns true when the snap move ends, after the release; without a limit, a piece
    // that went home would hold the routine here for good.
    const double until = RunningTime() + PlaceLimit;
    auto placed = [this, part, until] { return !part || part->Placed() || RunningTime() > until; };
    co_await engine::Wait::Until(placed);
    if (!part || !part->Placed()) {
      Step((part ? part->name() : std::string("a piece")) + " was not placed");
      SetFinished(true);
      co_return;
    }
    Step(part->name() + " placed");
  }

  const auto* panel = live ? live->_endDecisionAnimator.Get() : nullptr;
  if (!panel) co_return;
  engine::Ref<engine::GameObject> real(panel->transform()->Find("RealButton") ? panel->transform()->Find("RealButton")->gameObject() : nullptr);
  engine::Ref<engine::GameObject> fake(panel->transform()->Find("FakeButton") ? panel->transform()->Find("FakeButton")->gameObject() : nullptr);
  // Both buttons must have grown from zero scale before one is tapped; a missing button ends the
  // wait, and the test below leaves without a call.
  auto buttonsIn = [real, fake] { return !real || !fake || (real->transform()->localScale().x > 0 && fake->transform()->localScale().x > 0); };
  co_await engine::Wait::Until(buttonsIn);
  if (!live || !real || !fake || !level) co_return;
  // To lose, the answer is flipped: a fake object gives callFake = false, so the real button is
  // tapped and the manager sees a wrong call.
  const bool callFake = success ? level->IsObjectFake : !level->IsObjectFake;
  touches.Tap((callFake ? fake : real).Get(), Finger);
  co_await engine::Wait::Until(idle);
  Step(callFake ? "called fake" : "called real");
  SetFinished(true);
}

}  // namespace MiniGames::DNAPuzzle_Minigame
