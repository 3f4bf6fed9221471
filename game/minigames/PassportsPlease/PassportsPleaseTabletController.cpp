/*
 * Shows the customer's details on the tablet and adds a tutorial step to the device's common
 * handling of touched entries.
 */
#include "game/minigames/PassportsPlease/PassportsPleaseTabletController.h"

#include "game/minigames/PassportsPlease/PassportController.h"
#include "game/minigames/PassportsPlease/PassportsPleaseCustomerBehaviour.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

PassportsPleaseDevice* PassportsPleaseTabletController::OtherDevice() const { return _passportController.Get(); }

void PassportsPleaseTabletController::SetCustomer(const PassportsPleaseCustomerBehaviour& customer) {
  // Fields left unset in the content are skipped, so a tablet may show fewer details.
  if (_stampImagePlace) _stampImagePlace->sprite = customer.StampIcon;
  if (_nameTextField) _nameTextField->text = customer.Name;
  if (_yearTextField) _yearTextField->text = customer.BirthYear;
  if (_cityTextField) _cityTextField->text = customer.City;
  EnableAll();
}

void PassportsPleaseTabletController::OnHintClicked(PassportsPleaseScripts::HintType type) {
  PassportsPleaseDevice::OnHintClicked(type);
  // Runs after the base handling; only the Name entry advances the tutorial, and it does so on
  // each click until IsTutorialDone is set.
  if (type == PassportsPleaseScripts::HintType::Name && !IsTutorialDone) SetTutorialTrigger("Stage2");
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
