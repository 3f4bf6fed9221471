#pragma once
// A text field: a click focuses it; typed text goes in at the caret; Submit ends the edit.
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  CallbackList<std::string> onValueChanged;
  CallbackList<std::string> onEndEdit;
  CallbackList<std::string> onSubmit;
  int characterLimit = 0;  // 0: none (counted in bytes of UTF-8 text)

  const std::string& text() const { return _text; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  bool isFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();  // ends the edit
  int caretPosition() const { return _caret; }
  void SetCaretPosition(int position);

  // Keyboard input while focused.
  void TypeText(const std::string& typed);
  void Backspace();
  void Submit();

  void OnPointerClick(const PointerEventData& data) override;
  void OnDisable() override;

 private:
  std::string _text;
  int _caret = 0;
  bool _focused = false;
};

}  // namespace engine
