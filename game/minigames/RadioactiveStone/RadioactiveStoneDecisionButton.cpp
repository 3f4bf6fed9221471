/*
 * Passes a click on the canvas button on as this button's answer, once for each Register, and
 * shows or hides the button by scaling it.
 */
#include "game/minigames/RadioactiveStone/RadioactiveStoneDecisionButton.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

using MiniGameSystem::Managers::VibrationManager;

void RadioactiveStoneDecisionButton::Register() {
  if (!_button) return;
  // Cleared first, so registering again still gives one call for each click.
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener<&RadioactiveStoneDecisionButton::Click>(this);
}

void RadioactiveStoneDecisionButton::Unregister() {
  if (_button) _button->onClick.RemoveListener<&RadioactiveStoneDecisionButton::Click>(this);
}

void RadioactiveStoneDecisionButton::Click() {
  VibrationManager::TransientVibration(1.0f, 0.5f);
  OnClick.Raise(_radioactivity);
  // Comes after the listeners have run, so a Register made by one of them is undone here.
  Unregister();
}

void RadioactiveStoneDecisionButton::Activate() {
  engine::Tween::Scale(gameObject(), engine::Vector3(ShownScale), ScaleSeconds).SetEase(engine::Ease::OutBack);
}

void RadioactiveStoneDecisionButton::Deactivate() {
  // A showing tween still under way would work against the shrinking.
  engine::Tween::Cancel(gameObject());
  engine::Tween::Scale(gameObject(), engine::Vector3(0.0f), ScaleSeconds).SetEase(engine::Ease::InBack);
}

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
