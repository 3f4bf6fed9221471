/*
 * Edits UTF-8 text at a caret, with a selection running from an anchor to that caret, both counted
 * in bytes. Typing and erasing work on a copy of the text, which SetText then stores and
 * announces. Focus gates the keyboard methods, and losing it ends the edit through onEndEdit.
 */
#include "platform/engine/ui/InputField.h"

#include <algorithm>

namespace engine {
namespace {
// Keeps whole UTF-8 sequences: never cuts between a lead byte and its continuation bytes.
std::size_t CutPoint(const std::string& s, std::size_t at) {
  // In a text holding one two-byte character, position 1 moves back to 0; the end of the text is a
  // valid cut as it is.
  at = std::min(at, s.size());
  while (at > 0 && at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
  return at;
}
// Whether the check lets c in at position at of text.
bool Allowed(InputField::CharacterValidation check, const std::string& text, std::size_t at, char c) {
  using V = InputField::CharacterValidation;
  if (check == V::None) return true;
  const bool signed_ = !text.empty() && text[0] == '-';
  if (c >= '0' && c <= '9') return !(signed_ && at == 0);  // nothing before the sign
  if (c == '-') return at == 0 && !signed_;
  if (check == V::Decimal && (c == '.' || c == ','))
    return text.find_first_of(".,") == std::string::npos && !(signed_ && at == 0);
  return false;
}
}  // namespace

void InputField::ClampCaret() {
  _caret = std::min(_caret, static_cast<int>(_text.size()));
  _anchor = std::min(_anchor, static_cast<int>(_text.size()));
}

// Erases from the text passed in, usually a copy, but moves the field's own caret and anchor; a
// caller that gives up the edit must restore both.
bool InputField::EraseSelection(std::string& text) {
  if (_anchor == _caret) return false;
  std::size_t from = CutPoint(text, static_cast<std::size_t>(std::min(_anchor, _caret)));
  std::size_t to = CutPoint(text, static_cast<std::size_t>(std::max(_anchor, _caret)));
  text.erase(from, to - from);
  _caret = _anchor = static_cast<int>(from);
  return true;
}

void InputField::SetText(std::string text) {
  // The cut may leave less than the limit: a limit of 2 on a one-byte letter followed by a
  // two-byte one keeps only the first.
  if (characterLimit > 0 && text.size() > static_cast<std::size_t>(characterLimit))
    text.resize(CutPoint(text, static_cast<std::size_t>(characterLimit)));
  if (text == _text) return;
  _text = std::move(text);
  // Done before the listeners run, so they find both positions within the new text.
  ClampCaret();
  onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
  _text = std::move(text);
  ClampCaret();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  _focused = true;
  _caret = static_cast<int>(_text.size());
  _anchor = onFocusSelectAll ? 0 : _caret;
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared first, so a listener that deactivates the field again does not cause a second
  // onEndEdit.
  _focused = false;
  onEndEdit.Invoke(_text);
}

void InputField::SetCaretPosition(int position) {
  _caret = static_cast<int>(CutPoint(_text, static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(_text.size())))));
  _anchor = _caret;
}

void InputField::TypeText(const std::string& typed) {
  if (!_focused || typed.empty()) return;
  std::string next = _text;
  const int caretBefore = _caret, anchorBefore = _anchor;
  EraseSelection(next);
  std::size_t at = CutPoint(next, static_cast<std::size_t>(_caret));
  std::size_t caret = at;
  if (characterValidation == CharacterValidation::None) {
    next.insert(at, typed);
    caret += typed.size();
  } else {
    // Each character is checked against the text as grown so far: "1.2.3" typed into an empty
    // Decimal field gives "1.23".
    for (char c : typed)
      if (Allowed(characterValidation, next, caret, c)) next.insert(caret++, 1, c);
    if (caret == at) {  // all refused: the text and the selection stay
      _caret = caretBefore;
      _anchor = anchorBefore;
      return;
    }
  }
  // Typed text that does not fit is refused whole, whereas SetText shortens its text.
  if (characterLimit > 0 && next.size() > static_cast<std::size_t>(characterLimit)) {  // no room
    _caret = caretBefore;
    _anchor = anchorBefore;
    return;
  }
  _caret = _anchor = static_cast<int>(caret);
  SetText(std::move(next));
  // Set again because an onValueChanged listener may have replaced the text with a shorter one.
  _caret = _anchor = static_cast<int>(std::min(caret, _text.size()));
}

void InputField::Backspace() {
  if (!_focused) return;
  if (std::string next = _text; EraseSelection(next)) {
    const int caret = _caret;
    SetText(std::move(next));
    _caret = _anchor = std::min(caret, static_cast<int>(_text.size()));
    return;
  }
  if (_caret <= 0) return;
  std::size_t end = static_cast<std::size_t>(_caret);
  // Steps back over continuation bytes, so a whole character goes, not one byte.
  std::size_t start = end - 1;
  while (start > 0 && (static_cast<unsigned char>(_text[start]) & 0xC0) == 0x80) --start;
  std::string next = _text;
  next.erase(start, end - start);
  _caret = _anchor = static_cast<int>(start);
  SetText(std::move(next));
}

void InputField::Submit() {
  if (!_focused) return;
  // Submit listeners run while the field is still focused, before onEndEdit.
  onSubmit.Invoke(_text);
  DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  if (_focused) DeactivateInputField();
}

}  // namespace engine
