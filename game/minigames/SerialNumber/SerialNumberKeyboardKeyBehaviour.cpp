/*
 * Drives one key of the on-screen keyboard: it takes the press, passes it on and plays the answer.
 * Initialize has to run first, because it fetches the animator that Trigger drives; until then
 * triggers are skipped without a sound. A press raises OnKeyDown with the key itself, while
 * PlayAnim is a separate call for the verdict.
 */
#include "game/minigames/SerialNumber/SerialNumberKeyboardKeyBehaviour.h"

#include <cctype>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

using MiniGameSystem::Managers::VibrationManager;

void SerialNumberKeyboardKeyBehaviour::Initialize() {
  _animator = gameObject()->GetComponent<engine::Animator>();
  // Only ASCII characters are written, so a key whose Char is 0 keeps the label it was built with.
  if (_text && Char != 0 && Char < 128)
    _text->text = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(Char))));
}

void SerialNumberKeyboardKeyBehaviour::PlayAnim(bool isTrue) {
  if (!isTrue) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
    Trigger("False");
    return;
  }
  Trigger("True");
  const float sharpness = Type == KeyType::Key ? 0.5f : Type == KeyType::Backspace ? 0.27f : 0.12f;
  VibrationManager::TransientVibration(0.76f, sharpness);
}

void SerialNumberKeyboardKeyBehaviour::StartPing() {
  if (!IsHavingColoredSprite || !_spriteRenderer) return;
  engine::Tween::ColorTo(_spriteRenderer->gameObject(), engine::Color(0, 1, 0, 1), PingSeconds).SetLoopPingPong(0);
}

void SerialNumberKeyboardKeyBehaviour::StopPing() {
  if (!IsHavingColoredSprite || !_spriteRenderer) return;
  engine::GameObject* sprite = _spriteRenderer->gameObject();
  // A sprite that is not pinging is left alone; otherwise the green tween is cancelled first, so
  // that it cannot compete with the fade back to white.
  if (!engine::Tween::IsTweening(sprite)) return;
  engine::Tween::Cancel(sprite, false);
  engine::Tween::ColorTo(sprite, engine::Color::White(), UnpingSeconds);
}

void SerialNumberKeyboardKeyBehaviour::OnPointerDown(const engine::PointerEventData&) {
  if (!IsEnabled) return;
  Trigger("True");
  OnKeyDown.Raise(this);
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
