/*
 * Slides the Decide button to a given height, pulses it and turns a press into one
 * OnDecideClicked. Initialize must run before presses arrive, and the owner enables the button for
 * each use, because a press switches it off again.
 */
#include "game/minigames/PictureOrReal/PictureOrRealDecideButton.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void PictureOrRealDecideButton::Initialize() {
  // A handler already found means the subscription exists, so repeated calls are harmless.
  if (_inputHandler) return;
  _inputHandler = GetComponent<MiniGameSystem::Input::GenericInputHandler>();
  if (_inputHandler) _inputHandler->OnSelect.Subscribe<&PictureOrRealDecideButton::OnSelect>(this);
}

void PictureOrRealDecideButton::MoveY(float newY, std::function<void()> onMoveComplete) {
  // With nothing to move, the callback still runs, at once, so a waiting caller goes on.
  if (!_rectTransform) {
    if (onMoveComplete) onMoveComplete();
    return;
  }
  engine::Ref<PictureOrRealDecideButton> self(this);
  engine::Tween::MoveAnchoredY(_rectTransform.Get(), newY, MoveSeconds).SetOnComplete([self, onMoveComplete = std::move(onMoveComplete)] {
    if (!self) return;
    const engine::Vector3 scale = self->transform()->localScale();
    engine::Tween::Scale(self->gameObject(), scale * PulseScale, PulseSeconds).SetLoopPingPong(1).SetOnComplete([onMoveComplete] {
      if (onMoveComplete) onMoveComplete();
    });
  });
}

void PictureOrRealDecideButton::OnSelect(const PointerData&) {
  if (!_isEnabled) return;
  // Cleared before the event is raised, so a second press is ignored and a listener may enable the
  // button again.
  _isEnabled = false;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
  OnDecideClicked.Raise();
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
