/*
 * Forwards taps on the miss area to the running controller. Unlike a difference it stays
 * subscribed after a tap, so repeated misses all reach OnWrongTap, which limits how often they are
 * answered. The flag keeps subscribing and unsubscribing paired.
 */
#include "game/minigames/FindDifferences/WrongInputTrigger.h"

#include "game/minigames/FindDifferences/Controller.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

void WrongInputTrigger::Input_Enabled() {
  if (!_inputHandler || _inputEnabled) return;
  _inputEnabled = true;
  _inputHandler->OnSelect.Subscribe<&WrongInputTrigger::OnTap>(this);
}

void WrongInputTrigger::Input_Disabled() {
  if (!_inputHandler || !_inputEnabled) return;
  _inputEnabled = false;
  _inputHandler->OnSelect.Unsubscribe<&WrongInputTrigger::OnTap>(this);
}

void WrongInputTrigger::OnTap(const PointerData&) {
  if (auto* controller = Controller::Instance.Get()) controller->OnWrongTap();
}

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
