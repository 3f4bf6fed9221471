/*
 * Moves the stamp by two means that take turns. Tweens carry _moveBodyParent in and out with the
 * animator switched off, and the animator plays the press. The landing event in the press clip
 * reaches OnEnd through the handler registered in Awake, and OnEnd passes on the side that
 * PlayAnim stored.
 */
#include "game/minigames/PictureOrReal/PictureOrRealStampBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void PictureOrRealStampBehaviour::Awake() {
  if (!_animator) return;
  engine::Ref<PictureOrRealStampBehaviour> self(this);
  engine::AnimationEventHandlers::Register(_animator->gameObject(), LandingEvent, this, std::function<void()>([self] {
                                             if (self) self->OnEnd();
                                           }));
}

void PictureOrRealStampBehaviour::OnDestroy() {
  // Uses the same object, event name and owner as Awake, so that exactly that registration is
  // removed.
  if (_animator) engine::AnimationEventHandlers::Unregister(_animator->gameObject(), LandingEvent, this);
}

void PictureOrRealStampBehaviour::JoinScene(std::function<void()> onJoined) {
  // Switched off so that it does not write a pose against the tweens below.
  if (_animator) _animator->SetEnabled(false);
  if (!_moveBodyParent || !_joinTransform) {
    if (onJoined) onJoined();
    return;
  }
  engine::GameObject* body = _moveBodyParent->gameObject();
  engine::Tween::Rotate(body, _joinTransform->eulerAngles(), JoinSeconds);
  engine::Ref<PictureOrRealStampBehaviour> self(this);
  // Both tweens last 0.5 s, so the end of the move also stands for the end of the rotation.
  engine::Tween::Move(body, _joinTransform->position(), JoinSeconds).SetOnComplete([self, onJoined = std::move(onJoined)] {
    if (!self) return;
    if (self->_animator) {
      self->_animator->SetEnabled(true);
      self->_animator->SetTrigger("Idle");
    }
    if (onJoined) onJoined();
  });
}

void PictureOrRealStampBehaviour::PlayAnim(bool isLower) {
  // Puts the body exactly on the join pose, wherever an unfinished move has left it.
  if (_moveBodyParent && _joinTransform)
    _moveBodyParent->SetPositionAndRotation(_joinTransform->position(), _joinTransform->rotation());
  // Stored before the trigger, because the landing event carries no side and OnEnd reads it from
  // here.
  _isLowerSelected = isLower;
  if (!_animator) return;
  _animator->SetEnabled(true);
  _animator->SetTrigger(isLower ? "Down" : "Up");
}

void PictureOrRealStampBehaviour::OnEnd() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::HeavyImpact);
  OnStampReachedPos.Raise(_isLowerSelected);
}

void PictureOrRealStampBehaviour::Break() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
  // The broken body takes the place of the whole one before the two are swapped.
  if (_brokeParent && _normalBody) _brokeParent->transform()->SetPosition(_normalBody->transform()->position());
  if (_brokeParent) _brokeParent->SetActive(true);
  if (_normalBody) _normalBody->SetActive(false);
  for (const auto& part : _brokeParts) {
    if (!part) continue;
    // A kinematic body does not respond to forces, so this must come before the push.
    part->isKinematic = false;
    part->AddExplosionForce(ShardForce, part->position(), 0);
  }
  if (_particle) _particle->Play();
}

void PictureOrRealStampBehaviour::ExitScene() {
  if (_animator) _animator->SetEnabled(false);
  if (_moveBodyParent && _exitTransform)
    engine::Tween::Move(_moveBodyParent->gameObject(), _exitTransform->position(), ExitSeconds);
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
