/*
 * Takes one customer through its visit by tweens, animator triggers and clip callbacks. MoveTo
 * ends in the Drop animation, and the callbacks swap the placeholder with the real shirt and back.
 * Failed must be set before DecisionHeard, which picks the reaction and stores the exit that
 * MoveAway uses later.
 */
#include "game/minigames/IronTshirt/IronTshirtCustomerBehaviour.h"

#include "platform/engine/tween/Tween.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

void IronTshirtCustomerBehaviour::Initialize(engine::Transform* right, engine::Transform* left) {
  _right = right;
  _left = left;
  // Without a shirt the targets are still stored, but nothing is subscribed, so no cleaning is
  // ever reported.
  if (!_tshirtController) return;
  _tshirtController->gameObject()->SetActive(false);
  _tshirtController->OnCleaned.Subscribe<&IronTshirtCustomerBehaviour::TshirtCleaned>(this);
  _cleanedSubscribed = true;
}

// Unsubscribes before raising the event, so one shirt is reported as done only once.
void IronTshirtCustomerBehaviour::TshirtCleaned() {
  if (_cleanedSubscribed && _tshirtController) _tshirtController->OnCleaned.Unsubscribe<&IronTshirtCustomerBehaviour::TshirtCleaned>(this);
  _cleanedSubscribed = false;
  OnCustomerTshirtDone.Raise();
}

void IronTshirtCustomerBehaviour::PlayAnim(AnimType anim) {
  if (_animator) _animator->SetTrigger(ToString(anim));
}

void IronTshirtCustomerBehaviour::MoveTo(engine::Transform* target) {
  PlayAnim(AnimType::Walk);
  // With no target the walk animation has started, but no tween runs and Drop does not follow.
  if (!target) return;
  engine::Ref<IronTshirtCustomerBehaviour> self(this);
  engine::Tween::Move(gameObject(), target->position(), WalkInSeconds).SetOnComplete([self] {
    if (self) self->PlayAnim(AnimType::Drop);
  });
}

// The call chooses the side and the mood, Failed only the variant: a Fake call gives Sad when
// right and Sad_False when wrong, both with the right-hand target.
void IronTshirtCustomerBehaviour::DecisionHeard(bool isFake) {
  const bool right = !Failed;
  if (!isFake) {
    _target = _left;
    _isLeft = true;
    PlayAnim(right ? AnimType::Happy : AnimType::Happy_False);
  } else {
    _target = _right;
    _isLeft = false;
    PlayAnim(right ? AnimType::Sad : AnimType::Sad_False);
  }
}

std::shared_ptr<engine::Texture> IronTshirtCustomerBehaviour::GetTshirtSprite() const {
  return _tshirtController ? _tshirtController->SpriteToReplaceWith : nullptr;
}

void IronTshirtCustomerBehaviour::DroppedItem() {
  OnDroppedTshirt.Raise();
  if (_tshirtController) _tshirtController->Activate();
  if (_placeHolderTshirt) _placeHolderTshirt->SetActive(false);
}

void IronTshirtCustomerBehaviour::PickedItem() {
  if (_placeHolderTshirt) {
    // The placeholder takes over the shirt's texture before it is shown again, so the customer
    // carries off the matching shirt.
    if (auto* renderer = _placeHolderTshirt->GetComponent<engine::MeshRenderer>(); renderer && renderer->material())
      renderer->material()->SetMainTexture(GetTshirtSprite());
  }
  if (_tshirtController) _tshirtController->Deactivate();
  if (_placeHolderTshirt) _placeHolderTshirt->SetActive(true);
}

void IronTshirtCustomerBehaviour::MoveAway() {
  if (Failed) return;
  PlayAnim(AnimType::Walk);
  engine::Ref<IronTshirtCustomerBehaviour> self(this);
  engine::Ref<engine::Transform> target(_target.Get());
  // Turns 90 degrees towards the stored side first and walks only when the turn is done. The
  // target is captured now, so a later change of _target does not redirect this walk.
  engine::Tween::RotateAround(gameObject(), engine::Vector3(0, 1, 0), _isLeft ? 90.0f : -90.0f, TurnSeconds).SetOnComplete([self, target] {
    if (self && target) engine::Tween::Move(self->gameObject(), target->position(), WalkOffSeconds);
  });
}

void IronTshirtCustomerBehaviour::RiseTshirt() {
  if (_tshirtController) _tshirtController->TshirtDecisionStage();
}

void IronTshirtCustomerBehaviour::ResetTshirtPos() {
  if (_tshirtController) _tshirtController->ResetPos();
}

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
