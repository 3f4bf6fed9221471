/*
 * Runs an answer button through scale tweens and a one-shot click listener. Activate() and
 * Deactivate() only animate the scale, while Register() and Unregister() decide whether a press is
 * heard, so callers drive the two separately.
 */
#include "game/minigames/OriginalityButton.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames {

using MiniGameSystem::Managers::VibrationManager;

OriginalityButton* OriginalityButton::Build(const char* name, engine::Transform* canvas, const engine::Vector2& at, Originality answer) {
  auto* o = TemplateParts::CanvasButton(name, canvas, at);
  o->transform()->SetLocalScale(engine::Vectors::Zero);
  auto* button = o->AddComponent<OriginalityButton>();
  button->_button = o->AddComponent<engine::Button>();
  button->_originality = answer;
  return button;
}

void OriginalityButton::Register() {
  if (!_button) return;
  // Clearing first keeps a repeated Register() from making one press answer twice.
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener<&OriginalityButton::Click>(this);
  _registered = true;
}

void OriginalityButton::Unregister() {
  if (_button && _registered) _button->onClick.RemoveListener<&OriginalityButton::Click>(this);
  _registered = false;
}

void OriginalityButton::Click() {
  VibrationManager::TransientVibration(1.0f, 0.5f);
  OnClick.Raise(_originality);
  // Comes after the raise, so a Register() made by a listener during it is undone here.
  Unregister();
}

void OriginalityButton::Activate() {
  engine::Tween::Scale(gameObject(), engine::Vector3(ShownScale), ScaleSeconds).SetEase(engine::Ease::OutBack);
}

void OriginalityButton::Deactivate() {
  engine::Tween::Cancel(gameObject());
  engine::Tween::Scale(gameObject(), engine::Vectors::Zero, ScaleSeconds).SetEase(engine::Ease::InBack);
}

bool OriginalityButton::Shown() const {
  // OutBack overshoots its target, so the scale alone could pass mid-tween; at rest, 0.829 or more
  // counts as shown.
  return !engine::Tween::IsTweening(gameObject()) && transform()->localScale().x >= ShownScale - 1e-3f;
}

}  // namespace MiniGames
