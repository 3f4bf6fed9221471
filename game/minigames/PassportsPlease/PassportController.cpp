/*
 * Moves the passport through one customer: a new look with blank stamps, opening, then the print
 * and a delayed close. The base class handles the entries; this class decides when their locking
 * handlers are dropped and connected again.
 */
#include "game/minigames/PassportsPlease/PassportController.h"

#include "game/minigames/PassportsPlease/PassportsPleaseTabletController.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

PassportsPleaseDevice* PassportController::OtherDevice() const { return _tabletController.Get(); }

void PassportController::PreInit(engine::Animator* tutorial) {
  ListenToHints(tutorial);
  Hide();
}

void PassportController::Open() {
  // Stops a hide still in progress, which would otherwise pull the scale back to 0.
  engine::Tween::Cancel(gameObject());
  engine::Ref<PassportController> self(this);
  engine::Tween::Scale(gameObject(), engine::Vector3(OpenScale), OpenSeconds).SetOnComplete([self] {
    if (self && self->_animator) self->_animator->SetTrigger("Open");
  });
}

void PassportController::Hide() {
  engine::Tween::Cancel(gameObject());
  engine::Tween::Scale(gameObject(), engine::Vector3(0.0f), HideSeconds);
}

void PassportController::SetCustomer(const std::shared_ptr<engine::Material>& look) {
  // Leaves the entries disabled if the device is still frozen, so thaw it before this call.
  EnableAll();
  if (_passportBody && look) {
    auto materials = _passportBody->sharedMaterials;
    if (materials.empty())
      materials.push_back(look);
    else
      materials[0] = look;
    _passportBody->sharedMaterials = materials;
  }
  if (_fakeStamp) _fakeStamp->SetActive(false);
  if (_realStamp) _realStamp->SetActive(false);
  ListenForLocking();
}

void PassportController::RevealStamp(bool isFake) {
  if (auto* print = (isFake ? _fakeStamp : _realStamp).Get()) print->SetActive(true);
  // From here selecting or hiding an entry no longer changes which entries are enabled, until
  // SetCustomer() connects the handlers again.
  _locking.DisconnectAll();
  engine::Ref<PassportController> self(this);
  engine::Tween::DelayedCall(gameObject(), CloseDelay, [self] {
    if (self && self->_animator) self->_animator->SetTrigger("Close");
  });
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
