/*
 * Turns a press of the UI control into a decision event, and shows, hides and moves the control's
 * object, or the component's own object when no control is set.
 */
#include "game/minigames/AuctionSale/AuctionButton.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

using MiniGameSystem::Managers::VibrationManager;

engine::GameObject* AuctionButton::Target() const { return _button ? _button->gameObject() : gameObject(); }

void AuctionButton::Start() {
  Register();
  // World position that Reset puts back, so Start must run before Reset.
  _initialPosition = Target()->transform()->position();
}

void AuctionButton::Register() {
  if (!_button) return;
  // Clears the control's other listeners too, so calling this twice still gives one Click per
  // press.
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener<&AuctionButton::Click>(this);
}

void AuctionButton::Unregister() {
  if (_button) _button->onClick.RemoveListener<&AuctionButton::Click>(this);
}

void AuctionButton::Click() {
  VibrationManager::TransientVibration(1, 0.5f);
  if (!OnClick.Empty()) OnClick.Raise(_decision);
}

void AuctionButton::IsClickable(bool value) {
  if (_button) _button->interactable = value;
}

void AuctionButton::Activate() {
  engine::Tween::Scale(Target(), engine::Vector3(1.0f), ScaleSeconds).SetEase(engine::Ease::OutBack);
}

void AuctionButton::Deactivate() {
  // Stops a growth still running, which would otherwise fight the shrink over the scale.
  engine::Tween::Cancel(Target());
  engine::Tween::Scale(Target(), engine::Vector3(0.0f), ScaleSeconds).SetEase(engine::Ease::InBack);
}

// Undoes Close and any slide but not a shrink: the scale comes back through Activate.
void AuctionButton::Reset() {
  Target()->SetActive(true);
  Target()->transform()->SetPosition(_initialPosition);
}

void AuctionButton::Close() { Target()->SetActive(false); }

void AuctionButton::SetMiddle() {
  auto* target = Target();
  engine::Tween::MoveX(target, 0, ScaleSeconds);
}

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
