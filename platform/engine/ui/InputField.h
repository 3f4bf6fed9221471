#pragma once
// A text field: a click focuses it; typed text goes in at the caret, over the selected range
// when there is one; Submit ends the edit. With onFocusSelectAll (on by default) focusing
// selects the whole text, so what is typed next replaces it. A character check refuses, as
// they are typed, the characters it does not allow (text set by code is not checked):
// Integer takes digits and one leading "-"; Decimal takes as Integer and one "." or ",".
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class CharacterValidation { None, Integer, Decimal };

  CallbackList<std::string> onValueChanged;
  CallbackList<std::string> onEndEdit;
  CallbackList<std::string> onSubmit;
  int characterLimit = 0;  // 0: none (counted in bytes of UTF-8 text)
  bool onFocusSelectAll = true;
  CharacterValidation characterValidation = CharacterValidation::None;
  // The phone's own input line above the system keyboard is not shown (state only).
  bool shouldHideMobileInput = false;

  const std::string& text() const { return _text; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  bool isFocused() const { return _focused; }
  void ActivateInputField();
  void DeactivateInputField();  // ends the edit
  int caretPosition() const { return _caret; }
  // Moves the caret and drops the selection.
  void SetCaretPosition(int position);
  // The other end of the selected range; equal to the caret when nothing is selected.
  int selectionAnchorPosition() const { return _anchor; }

  // Keyboard input while focused; characters the check refuses are dropped.
  void TypeText(const std::string& typed);
  void Backspace();
  void Submit();

  void OnPointerClick(const PointerEventData& data) override;
  void OnDisable() override;

 private:
  void ClampCaret();
  // Removes the selected range; false when nothing is selected.
  bool EraseSelection(std::string& text);

  std::string _text;
  int _caret = 0;
  int _anchor = 0;
  bool _focused = false;
};

}  // namespace engine
