/*
 * Carries the tablet from its wiring to the end of the puzzle. Initialize prepares the pieces and
 * listens to their events, the animation's ready event then brings up the hint and enables the
 * pieces, and each correct placement moves a shared counter towards the number of slots. The
 * placement that completes the count closes the board and schedules the ending.
 */
#include "game/minigames/DNAPuzzle/DNAPuzzleTabletBehaviour.h"

#include <functional>

#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

void DNAPuzzleTabletBehaviour::Awake() {
  engine::Ref<DNAPuzzleTabletBehaviour> self(this);
  // Registered under the object, the event name and this, the same three that OnDestroy passes to
  // take it off again.
  engine::AnimationEventHandlers::Register(gameObject(), ReadyEvent, this, std::function<void()>([self] {
                                             if (self) self->OnTabletReady();
                                           }));
}

void DNAPuzzleTabletBehaviour::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), ReadyEvent, this); }

void DNAPuzzleTabletBehaviour::Initialize() {
  if (_tutorialParent) _tutorialParent->transform()->SetLocalScale(engine::Vector3(0.0f));
  // Dropping the old connections first keeps a second Initialize from subscribing twice, which
  // would count one placement as two.
  _parts.DisconnectAll();
  for (const auto& part : _interactableParts) {
    if (!part) continue;
    part->Initialize();
    _parts += part->OnStageComplete.Subscribe<&DNAPuzzleTabletBehaviour::InvokeStage>(this);
    _parts += part->OnPlacedCorrectly.Subscribe<&DNAPuzzleTabletBehaviour::OnSlotFilled>(this);
  }
}

void DNAPuzzleTabletBehaviour::OnTabletReady() {
  if (_tutorialParent)
    engine::Tween::Scale(_tutorialParent.Get(), engine::Vector3(1.0f), HintShowSeconds).SetEase(engine::Ease::OutBack);
  for (const auto& part : _interactableParts)
    if (part) part->Enable();
}

void DNAPuzzleTabletBehaviour::OnSlotFilled() {
  if (!_isTutorialFinished) {
    _isTutorialFinished = true;
    if (_tutorialParent) {
      engine::Tween::Cancel(_tutorialParent.Get());
      engine::Tween::Scale(_tutorialParent.Get(), engine::Vector3(0.0f), HintHideSeconds).SetEase(engine::Ease::InBack);
    }
  }
  // The target is the length of the slot list, null entries included: with three slots, placements
  // one and two return here and the third goes on.
  if (++_currentFilledSlotCount != static_cast<int>(_slotBehaviours.size())) return;
  _parts.DisconnectAll();
  for (const auto& part : _interactableParts)
    if (part) part->Dispose();
  for (const auto& slot : _slotBehaviours)
    if (slot) slot->Vanish();
  if (_dnaSprite) engine::Tween::ColorTo(_dnaSprite->gameObject(), engine::Color::White(), PictureSeconds);
  engine::Ref<DNAPuzzleTabletBehaviour> self(this);
  engine::Tween::DelayedCall(gameObject(), EndingDelay, [self] {
    if (!self) return;
    self->SetTrigger("Ending");
    self->OnSlotsFilled.Raise();
  });
}

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
