#pragma once
// One key of the on-screen keyboard: its code, its label and pop-up preview, its touch area
// (the key's first child) and its background colours. Character keys and the background area
// follow the finger (press, slide in and out, release on the key where the press began);
// the other keys act at once on press.
#include <string>

#include "game/framework/tween/TweenWrapper.h"
#include "game/ui/keyboard/KeyInput.h"
#include "game/ui/keyboard/KeyboardFunction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::KeyboardUI {

class KeyFunction : public engine::Behaviour {
 public:
  using Code = KeyboardFunction::KeyCode;
  // How long Space shows its pressed colour.
  static constexpr float SpacePressedSeconds = 0.1f;

  KeyFunction() { SetFrameCallbacks(engine::CallbackNone); }

  // Raised when the key acts.
  engine::OwnedEvent<KeyFunction, KeyFunction*> KeyPressEvent;

  // ---- authored ----
  Code KeyCode = Code::Normal;
  engine::Ref<engine::CanvasGroup> _keyUpCanvas;  // the pop-up preview; may be missing
  engine::Ref<engine::TextLabel> _text;           // may be missing
  engine::Ref<engine::TextLabel> _textKeyUp;      // may be missing
  engine::Ref<Input::EasyInputManager> _keyInput;  // the touch area
  engine::Color bgPressedColor{0.7f, 0.8f, 1.0f, 1.0f};

  // ---- taken at Initialize ----
  engine::Ref<engine::Image> bg;  // the key's own image
  engine::Color bgOrgColor = engine::Color::White();

  // Listens to the touch area, takes the owner and the background colour; a character key
  // shows the text. Running it again replaces the earlier listening.
  void Initialize(KeyboardFunction* owner, const std::string& keyText);
  void Dispose();

  void SetKeyVisual(const std::string& text);
  std::string GetKeyStr() const;
  void SetUppercase(bool upper);
  // The label when set, the icon (the image of the second child) when clear.
  void ShowStringKey(bool showText);
  // On keys with more than one child: the caps icon on or off, the background white or its own.
  void ChangeBackgroundToWhite(bool on);
  void KeyUpCanvasShow();
  void KeyUpCanvasHide();
  void ScaleUp();
  // Normal scale, and the own background colour back (Space keeps its timed colour).
  void ScaleReset();
  void PressKey();
  engine::RectTransform* GetInputAreaTransform() const;
  KeyboardFunction* Owner() const { return _keyboardFunctionRef.Get(); }

 private:
  void OnAreaSelected(const Input::PointerData& data);
  void OnAreaReleased(const Input::PointerData& data);
  void OnAreaEntered(const Input::PointerData& data);
  void OnAreaExited(const Input::PointerData& data);
  bool FollowsTheFinger() const { return KeyCode == Code::Normal || KeyCode == Code::BG; }
  void SetBackground(const engine::Color& color);

  engine::Ref<KeyboardFunction> _keyboardFunctionRef;
  engine::ScopedConnections _areaConnections;
  TweenWrapper _spaceColourTween;
};

}  // namespace MiniGameSystem::UI::KeyboardUI
