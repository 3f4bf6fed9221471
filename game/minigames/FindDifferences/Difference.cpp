/*
 * Turns a tap on the area into one find reported to the running controller. The _inputEnabled flag
 * keeps the subscription single and tells the scripted player when taps count. OnTap disables the
 * input before it reports, so the same difference cannot be reported again.
 */
#include "game/minigames/FindDifferences/Difference.h"

#include "game/minigames/FindDifferences/Controller.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

void Difference::Input_Enabled() {
  if (!_inputHandler || _inputEnabled) return;
  _inputEnabled = true;
  _inputHandler->OnSelect.Subscribe<&Difference::OnTap>(this);
}

void Difference::Input_Disabled() {
  if (!_inputHandler) return;
  // The area is switched off even when it never listened; only the unsubscribing depends on the
  // flag.
  _inputHandler->gameObject()->SetActive(false);
  if (_inputEnabled) _inputHandler->OnSelect.Unsubscribe<&Difference::OnTap>(this);
  _inputEnabled = false;
}

void Difference::OnTap(const PointerData&) {
  Input_Disabled();
  if (auto* controller = Controller::Instance.Get()) controller->OnDifferenceFound(this);
}

void Difference::Init() {
  if (_modelAnimator) _modelAnimator->speed = engine::Random::Range(1.4f, 1.8f);
}

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
