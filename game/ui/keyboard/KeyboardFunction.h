#pragma once
// The on-screen keyboard, on the keyboard's root: its keys (every KeyFunction below the root),
// three layouts on the same character keys, caps lock, the finger that owns the selected key,
// the show and hide fades of its canvas group, and the expected-letter hint that enlarges
// one key's touch area and lifts it above the others. Nothing works before Initialize.
//
//   keyboard->Initialize();
//   keyboard->onKeyPressEvent.Subscribe([](const std::string& typed) { ... });
//   keyboard->ExpectNewLetter("e");   // "-1": no hint
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/tween/TweenWrapper.h"
#include "game/ui/keyboard/KeyConversion.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGameSystem::UI::KeyboardUI {

class KeyFunction;

class KeyboardFunction : public engine::Behaviour {
 public:
  enum class KeyCode : std::int32_t {
    Back = 0,           // delete
    Enter = 1,          // new line / confirm
    Space = 2,          // types a blank
    Capslock = 3,       // caps lock on the letters; numbers <-> symbols on the others
    NumberChange = 4,   // letters <-> numbers
    KeyboardClose = 5,  // no effect
    Normal = 6,         // a character key
    BG = 7,             // the area behind the keys: a press there may slide onto a key
  };
  enum class KeyboardLayout { Characters = 0, Numbers = 1, Symbols = 2 };
  // The hint's "no letter".
  static constexpr const char* NoLetter = "-1";
  static constexpr float HintScale = 1.5f;

  KeyboardFunction() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored ----
  engine::Ref<engine::CanvasGroup> canvasKeyboard;
  // Labels of each row's character keys, in hierarchy order; the rows themselves.
  std::vector<KeyConversion> line1, line2, line3;
  std::vector<engine::Ref<engine::Transform>> lines;
  std::shared_ptr<engine::Sprite> spriteShiftFill;  // caps lock on
  std::shared_ptr<engine::Sprite> spriteShift;      // caps lock off

  KeyboardLayout currentLayout = KeyboardLayout::Characters;
  // A finger is down on a character key.
  bool IsInputDown = false;

  // ---- callbacks ----
  engine::OwnedEvent<KeyboardFunction, const std::string&> onKeyPressEvent;  // a character or a blank
  engine::OwnedEvent<KeyboardFunction> onBackKeyPressEvent;
  engine::OwnedEvent<KeyboardFunction> onEnterKeyPressEvent;
  // Replaces every listener of the three callbacks with these (an empty one: none), dropped
  // once the owner is gone.
  void SetCallbacks(std::function<void(const std::string&)> onKey, std::function<void()> onBack,
                    std::function<void()> onEnter, const engine::Object* owner);

  // ---- set-up ----
  // Collects the keys (inactive ones included), wires each key's action to PressKey and
  // labels the character keys from the rows' lists. Running it again rewires, never twice.
  void Initialize();
  // Unwires and disposes the character keys.
  void Dispose();

  // ---- showing ----
  // Touches and interaction on at once, then the opacity from 0 to 1 over the seconds (real
  // time); a running fade is cancelled first.
  void ShowKeyboard(float delay);
  // Touches and interaction off at once, then the opacity from 1 to 0.
  void HideKeyboard(float delay);
  bool IsShowing() const { return _isShowing; }

  // ---- the finger's key ----
  void SetSelectedKey(KeyFunction* key, int pointerId);
  KeyFunction* GetSelectedKey() const { return _selectedKey.Get(); }
  int GetSelectedPointerID() const { return _selectedPointerID; }

  // ---- layouts, caps lock and key actions ----
  // The labels of row 3 for 3, of row 2 for 2, of row 1 otherwise.
  const std::vector<KeyConversion>& getLineData(int i) const;
  void setLayout(KeyboardLayout layout);
  void turnCapslock();
  void PressKey(KeyFunction* key);

  // ---- the hint ----
  // Rebuilds the layout, puts every touch area back under its key, then (unless "-1")
  // enlarges the first character key reading the letter and lifts its area above the rest.
  // The first hint is placed at the end of the frame, once the layout has settled.
  void ExpectNewLetter(const std::string& letter);

  // ---- read-outs ----
  bool IsCapslockOn() const { return _isCapslockOn; }
  const std::string& ExpectedLetter() const { return _expectedLetter; }
  engine::RectTransform* ExpectedKeyTransform() const { return _expectedKeyTransform.Get(); }
  const std::vector<engine::Ref<KeyFunction>>& AllKeys() const { return _allKeys; }
  const std::vector<engine::Ref<KeyFunction>>& NormalKeys() const { return _normalKeys; }
  const TweenWrapper& DelayTween() const { return _delayTween; }

 private:
  void Switch(bool show, float delay);
  void Fade(float from, float to, float seconds);
  void Relabel(KeyboardLayout layout);
  void PlaceHint(const std::string& letter);
  engine::Routine PlaceHintAtEndOfFrame(std::string letter);
  void TypeSelected(bool clearsHint);

  bool _isCapslockOn = false;
  bool _isShowing = false;
  std::vector<engine::Ref<KeyFunction>> _allKeys;
  std::vector<engine::Ref<KeyFunction>> _normalKeys;
  TweenWrapper _delayTween;
  int _selectedPointerID = 0;
  engine::Ref<KeyFunction> _selectedKey;
  std::string _expectedLetter = NoLetter;
  engine::Ref<engine::RectTransform> _expectedKeyTransform;
  bool _initialized = false;
};

}  // namespace MiniGameSystem::UI::KeyboardUI
