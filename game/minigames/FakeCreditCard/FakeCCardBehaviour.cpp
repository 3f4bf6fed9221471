/*
 * Measures the card against the terminal's points and reports by event, passing the controller
 * along so that listeners know which card it was.
 */
#include "game/minigames/FakeCreditCard/FakeCCardBehaviour.h"

#include <cmath>

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

void FakeCCardBehaviour::CheckContactless(FakeCCardController* controller) {
  if (!_contactlessPoint) return;
  const auto at = transform()->position();
  const auto point = _contactlessPoint->position();
  // The zone is a rectangle in x and z, with height ignored: at limits of 0.5, offsets of 0.4 and
  // 0.5 are inside, 0.4 and 0.6 are not.
  const bool inZone = std::abs(at.x - point.x) <= _contactlessDistanceX && std::abs(at.z - point.z) <= _contactlessDistanceZ;
  // Raised for false as well, since that is how a listener learns that the card has left.
  OnContactlessPoint.Raise(inZone, _payment, controller);
}

void FakeCCardBehaviour::SlidePayment(FakeCCardController* controller) {
  if (!_slideEndPoint) return;
  if (std::abs(transform()->position().z - _slideEndPoint->position().z) <= _endCheckDistance)
    OnSlidePayment.Raise(_payment, controller);
}

void FakeCCardBehaviour::Appear() {
  if (_animator) _animator->SetTrigger("Appear");
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
