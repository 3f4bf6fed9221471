/*
 * Keeps one serial slot's expected letter and found flag, and animates its text on right, wrong,
 * reset and shake. SetLetter comes first, since it records the rest pose to which the other
 * methods return the slot. Each typing result or reset first goes through SettleIfTweening, which
 * decides whether there is still an animation to cut short.
 */
#include "game/minigames/SerialNumber/SerialNumberLetterBehaviour.h"

#include <cctype>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

// Characters outside ASCII are shown as '?', which keeps the text a single byte.
std::string Upper(char16_t c) {
  const auto narrow = static_cast<unsigned char>(c < 128 ? c : '?');
  return std::string(1, static_cast<char>(std::toupper(narrow)));
}

}  // namespace

// Call this with the slot already placed and still: the pose read here is the one that every later
// settle restores.
void SerialNumberLetterBehaviour::SetLetter(char16_t c) {
  _isFound = false;
  _initScale = transform()->localScale();
  _restPosition = transform()->localPosition();
  _restRotation = transform()->localRotation();
  _letter = c;
  OnLetterSet();
}

void SerialNumberLetterBehaviour::OnLetterSet() {
  if (_text) _text->text = EmptyText;
}

void SerialNumberLetterBehaviour::Show(char16_t c, const engine::Color& color) {
  if (!_text) return;
  _text->text = Upper(c);
  _text->color = color;
}

// Cancelling leaves the slot wherever the tween had brought it, perhaps half shrunk or tilted, so
// scale, position and rotation are all put back.
bool SerialNumberLetterBehaviour::SettleIfTweening() {
  if (!engine::Tween::IsTweening(gameObject())) return false;
  engine::Tween::Cancel(gameObject(), false);
  transform()->SetLocalScale(_initScale);
  transform()->SetLocalPosition(_restPosition);
  transform()->SetLocalRotation(_restRotation);
  return true;
}

void SerialNumberLetterBehaviour::OnTypedExactChar() {
  // The flag is set before any animation, so IsFound is already right while the old text is still
  // shrinking away.
  _isFound = true;
  if (SettleIfTweening()) {
    Show(_letter, _correctColor);
    return;
  }
  engine::Ref<SerialNumberLetterBehaviour> self(this);
  // The letter changes at scale zero, where the swap cannot be seen, and then grows back to the
  // recorded scale.
  engine::Tween::Scale(gameObject(), engine::Vectors::Zero, 0.1f).SetEase(engine::Ease::InBack).SetOnComplete([self] {
    if (!self) return;
    self->Show(self->_letter, self->_correctColor);
    engine::Tween::Scale(self->gameObject(), self->_initScale, 0.2f).SetEase(engine::Ease::OutBack);
  });
}

void SerialNumberLetterBehaviour::OnTypedDifferentChar(char16_t c) {
  const bool settled = SettleIfTweening();
  Show(c, _wrongColor);
  if (settled) return;
  engine::Vector3 angles = transform()->eulerAngles();
  angles.z += 10;
  engine::Tween::Rotate(gameObject(), angles, 0.1f).SetLoopPingPong(1);
}

void SerialNumberLetterBehaviour::OnLetterReset() {
  SettleIfTweening();
  _isFound = false;
  if (_text) {
    _text->text = EmptyText;
    _text->color = engine::Color::Black();
  }
}

void SerialNumberLetterBehaviour::ShakeLetter() {
  // The target is relative to the current height, so starting a second shake in mid-move would
  // measure from a displaced slot.
  if (engine::Tween::IsTweening(gameObject())) return;
  engine::Tween::MoveY(gameObject(), transform()->position().y + 0.1f, 0.1f)
      .SetLoopPingPong(1)
      .SetOnCompleteOnRepeat(true)
      .SetOnComplete([] { VibrationManager::TransientVibration(0.74f, 1.0f); });
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
