#pragma once
// The front-end that reports each typed character as an event and counts the letters typed
// (two process-wide counters). Init wires it and initialises the keyboard. Every frame it
// reads the physical keyboard's text; with IsUsingDoneButton clear it keeps the keyboard
// shown, with it set an Enter press of the frame is also reported as Done.
#include <string>

#include "game/ui/keyboard/KeyboardFunction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::UI::KeyboardUI {

class Keyboard : public engine::Behaviour {
 public:
  static constexpr float SlowSeconds = 0.2f;
  static constexpr float FastSeconds = 0.01f;

  // ---- authored ----
  engine::Ref<KeyboardFunction> _keyboardFunction;
  bool IsUsingDoneButton = false;

  // The typed character, in lower case (a UTF-8 character is one code point).
  engine::OwnedEvent<Keyboard, char32_t> OnType;
  engine::OwnedEvent<Keyboard> OnClickedDone;
  engine::OwnedEvent<Keyboard> OnClickedEnter;
  engine::OwnedEvent<Keyboard> OnClickedBack;

  // Zeroes the counters, adds the handlers to the keyboard's callbacks (after the others;
  // running it again replaces its own), then initialises the keyboard.
  void Init();
  // The first character of the typed text, in lower case: both counters go up, OnType.
  void KeyboardUpdateOnTouchScreen(const std::string& text);
  // The same with the text typed on a physical keyboard this frame, when there is some.
  void KeyboardUpdateOnEditor();

  void Update() override;
  void OnDestroy() override;

  void Show(bool slow);
  void Hide(bool slow);
  // Hides the keyboard fast, disposes it and removes the handlers.
  void Dispose();
  bool IsActive() const { return _keyboardFunction && _keyboardFunction->isActiveAndEnabled(); }
  void ExpectNewLetter(const std::string& letter);

  static int GetPressedLetterCount(bool reset);
  // The count since the last call: it always starts again from 0.
  static int GetAllPressedCount();

 private:
  void OnBack();
  void OnEnter();

  engine::ScopedConnections _keyboardConnections;
  bool _enterPressed = false;  // since the last Update
  static inline int _presssedLetterCount = 0;
  static inline int _allPresssedLetterCount = 0;
};

}  // namespace MiniGameSystem::UI::KeyboardUI
