#pragma once
// The front-end that types into a text field: typed text is appended, Back removes the last
// character, Enter appends a new line; the field keeps the focus every frame. Whoever
// includes it runs the keyboard's Initialize.
#include <string>

#include "game/ui/keyboard/KeyboardFunction.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/InputField.h"

namespace MiniGameSystem::UI::KeyboardUI {

class VirtualKeyboard : public engine::Behaviour {
 public:
  static constexpr float FadeSeconds = 0.2f;

  // ---- authored ----
  engine::Ref<KeyboardFunction> keyboard;
  engine::Ref<engine::InputField> inputAnswer;
  engine::Ref<engine::CanvasGroup> inputArea;  // around the field

  // The first time: listens to the field's submit, switches off its select-all-on-focus,
  // activates the keyboard and takes over its callbacks.
  void OnEnable() override;
  // While the field is not being edited: selects it and clicks it.
  void Update() override;

  // A non-empty submit empties the field and focuses it again for the next entry.
  void OnInputFieldSubmit(const std::string& message);
  // For authored content bound to the field's change: copies the text, caret to its end.
  void OnInputFieldChange();
  // Fades the field's area in (0.2 s, touchable at the end) and focuses the field, or makes
  // the area untouchable and transparent, empties and leaves the field and clears the
  // selection; then the keyboard is shown at once.
  void ShowKeyboard(bool show);

  const std::string& CurrentText() const { return _currentText; }

 private:
  void Type(const std::string& typed);
  void Back();
  void Enter();

  bool _wired = false;
  std::string _currentText;
};

}  // namespace MiniGameSystem::UI::KeyboardUI
