#pragma once
// A card's own data and checks: how it pays, whether it is real, whether it is over the
// terminal's reading zone, and whether its swipe has reached the slot's end.
#include "game/minigames/FakeCreditCard/Falsity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

class FakeCCardController;

class FakeCCardBehaviour : public engine::Behaviour {
 public:
  FakeCCardBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<bool, PayType, FakeCCardController*> OnContactlessPoint;  // in the zone
  engine::Event<PayType, FakeCCardController*> OnSlidePayment;
  PayType _payment = PayType::Contactless;
  Falsity _falsity = Falsity::Real;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Transform> _slideEndPoint;
  engine::Ref<engine::Transform> _contactlessPoint;
  float _contactlessDistanceX = 0.5f;
  float _contactlessDistanceZ = 0.5f;
  float _endCheckDistance = 0.15f;

  PayType Payment() const { return _payment; }
  Falsity GetFalsity() const { return _falsity; }

  // Raises OnContactlessPoint with whether the card lies within the reading zone.
  void CheckContactless(FakeCCardController* controller);
  // Raises OnSlidePayment when the card has come near enough to the slot's end in z.
  void SlidePayment(FakeCCardController* controller);
  void Appear();
};

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
