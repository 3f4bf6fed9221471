/*
 * A button that passes on one answer and then disarms itself. The first enable registers the click
 * listener, and a click raises OnClick with the button's _originality before removing it. Activate
 * and Deactivate only animate the scale and leave the listener alone.
 */
#include "game/minigames/CardSmuggler/CardSmugglerDecisionButton.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

using MiniGameSystem::Managers::VibrationManager;

void CardSmugglerDecisionButton::OnEnable() {
  // Later enables don't arm the button again; after a click that takes a new call to Register.
  if (!_firstEnable) return;
  _firstEnable = false;
  Register();
}

void CardSmugglerDecisionButton::Register() {
  if (!_button) return;
  // Clears the list first, so repeated calls can't make one click answer twice.
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener<&CardSmugglerDecisionButton::Click>(this);
  _registered = true;
}

void CardSmugglerDecisionButton::Unregister() {
  if (_button && _registered) _button->onClick.RemoveListener<&CardSmugglerDecisionButton::Click>(this);
  _registered = false;
}

void CardSmugglerDecisionButton::Click() {
  VibrationManager::TransientVibration(1.0f, 0.5f);
  OnClick.Raise(_originality);
  // Runs after the handlers, so a Register call made inside one of them is undone here.
  Unregister();
}

void CardSmugglerDecisionButton::Activate() {
  engine::Tween::Scale(gameObject(), engine::Vector3(ShownScale), ScaleSeconds).SetEase(engine::Ease::OutBack);
}

void CardSmugglerDecisionButton::Deactivate() {
  // Stops a growth still under way, which would otherwise compete for the same scale.
  engine::Tween::Cancel(gameObject());
  engine::Tween::Scale(gameObject(), engine::Vectors::Zero, ScaleSeconds).SetEase(engine::Ease::InBack);
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
