/*
 * Reports what the on-screen and the physical keyboard type as code points, and counts them. Both
 * sources end in KeyboardUpdateOnTouchScreen, which raises OnType, while Back and Enter have
 * events of their own. Init has to come first, because it connects the handlers. The counters are
 * static, so an Init of one instance zeroes them for all.
 */
#include "game/ui/keyboard/Keyboard.h"

#include <utf8.h>
#include <cctype>

#include "platform/engine/Log.h"
#include "platform/engine/input/Input.h"

namespace MiniGameSystem::UI::KeyboardUI {

void Keyboard::Init() {
  _presssedLetterCount = 0;
  _allPresssedLetterCount = 0;
  _keyboardConnections.DisconnectAll();
  KeyboardFunction* keyboard = _keyboardFunction.Get();
  if (!keyboard) {
    engine::Debug::LogError("Keyboard '" + name() + "' has no keyboard: it reports nothing");
    return;
  }
  _keyboardConnections += keyboard->onKeyPressEvent.Subscribe<&Keyboard::KeyboardUpdateOnTouchScreen>(this);
  _keyboardConnections += keyboard->onBackKeyPressEvent.Subscribe<&Keyboard::OnBack>(this);
  _keyboardConnections += keyboard->onEnterKeyPressEvent.Subscribe<&Keyboard::OnEnter>(this);
  keyboard->Initialize();
}

void Keyboard::KeyboardUpdateOnTouchScreen(const std::string& text) {
  if (text.empty()) {
    engine::Debug::LogError("Keyboard: an empty text was typed; nothing is reported");
    return;
  }
  char32_t character = 0;
  // A malformed start throws before the counters move, so a rejected text is not counted. Only the
  // first character is read: "Ab" reports 97, the code of "a".
  try {
    auto it = text.begin();
    character = utf8::next(it, text.end());
  } catch (const utf8::exception&) {
    engine::Debug::LogError("Keyboard: the typed text \"" + text + "\" does not start with a UTF-8 character");
    return;
  }
  // Code points from 0x80 up keep their case, so "É" is reported as typed.
  if (character < 0x80) character = static_cast<char32_t>(std::tolower(static_cast<int>(character)));
  ++_presssedLetterCount;
  ++_allPresssedLetterCount;
  OnType.Raise(character);
}

void Keyboard::KeyboardUpdateOnEditor() {
  const std::string& typed = engine::Input::inputString();
  if (!typed.empty()) KeyboardUpdateOnTouchScreen(typed);
}

void Keyboard::OnBack() { OnClickedBack.Raise(); }

void Keyboard::OnEnter() {
  _enterPressed = true;
  OnClickedEnter.Raise();
}

void Keyboard::Update() {
  KeyboardUpdateOnEditor();
  // Cleared in both modes, so an Enter seen by an Update with IsUsingDoneButton clear cannot
  // become a Done later.
  const bool enterPressed = _enterPressed;
  _enterPressed = false;
  KeyboardFunction* keyboard = _keyboardFunction.Get();
  if (!IsUsingDoneButton) {
    if (keyboard && !keyboard->IsShowing()) keyboard->ShowKeyboard(FastSeconds);
  } else if (enterPressed) {
    OnClickedDone.Raise();
  }
}

void Keyboard::Show(bool slow) {
  if (_keyboardFunction) _keyboardFunction->ShowKeyboard(slow ? SlowSeconds : FastSeconds);
}

void Keyboard::Hide(bool slow) {
  if (_keyboardFunction) _keyboardFunction->HideKeyboard(slow ? SlowSeconds : FastSeconds);
}

void Keyboard::Dispose() {
  if (KeyboardFunction* keyboard = _keyboardFunction.Get()) {
    keyboard->HideKeyboard(FastSeconds);
    keyboard->Dispose();
  }
  _keyboardConnections.DisconnectAll();
}

void Keyboard::OnDestroy() {
  if (_keyboardFunction) _keyboardFunction->HideKeyboard(FastSeconds);
  Dispose();
}

void Keyboard::ExpectNewLetter(const std::string& letter) {
  if (_keyboardFunction) _keyboardFunction->ExpectNewLetter(letter);
}

int Keyboard::GetPressedLetterCount(bool reset) {
  const int count = _presssedLetterCount;
  // Without reset the count stays: after three letters, calls with false return 3 each time, and
  // one with true returns 3 and leaves 0. The other counter is untouched.
  if (reset) _presssedLetterCount = 0;
  return count;
}

int Keyboard::GetAllPressedCount() {
  const int count = _allPresssedLetterCount;
  _allPresssedLetterCount = 0;
  return count;
}

}  // namespace MiniGameSystem::UI::KeyboardUI
