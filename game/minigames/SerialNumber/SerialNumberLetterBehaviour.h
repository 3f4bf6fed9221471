#pragma once
// One slot of the serial on the computer's screen: the character it expects, whether the
// right one was typed, and its feedback. A slot typed into while its animation still runs
// takes its new state at once (the running animation is settled and the new one skipped),
// so what it shows always matches what the computer counts.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

class SerialNumberLetterBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* EmptyText = "_";

  SerialNumberLetterBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::TextLabel3D> _text;
  engine::Color _correctColor{0.1f, 0.7f, 0.2f, 1};
  engine::Color _wrongColor{0.9f, 0.15f, 0.1f, 1};

  char16_t Letter() const { return _letter; }
  bool IsFound() const { return _isFound; }
  std::string Shown() const { return _text ? _text->text : std::string(); }

  void SetLetter(char16_t c);
  void OnLetterSet();
  void OnTypedExactChar();
  void OnTypedDifferentChar(char16_t c);
  void OnLetterReset();
  void ShakeLetter();
  // Unbound: nothing calls it.
  bool CheckLetter(char16_t c) const { return c == _letter; }

 private:
  // True when an animation of the slot was running; it is stopped and the slot put at rest.
  bool SettleIfTweening();
  void Show(char16_t c, const engine::Color& color);

  engine::Vector3 _initScale{1.0f};
  engine::Vector3 _restPosition{0.0f};
  engine::Quaternion _restRotation{1, 0, 0, 0};
  char16_t _letter = 0;
  bool _isFound = false;
};

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
