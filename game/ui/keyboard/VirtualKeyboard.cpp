/*
 * Connects the on-screen keyboard to a text field. OnEnable wires both sides once; after that a
 * key press arrives through the keyboard's callbacks in Type, Back or Enter, which rewrite the
 * field's whole text. The field's text is the only record of what was typed, so there is no second
 * buffer to keep in step.
 */
#include "game/ui/keyboard/VirtualKeyboard.h"

#include "game/ui/keyboard/AnimationHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/EventSystem.h"

namespace MiniGameSystem::UI::KeyboardUI {

void VirtualKeyboard::OnEnable() {
  if (_wired) return;
  // Set before the check, so the error is logged once and later enables do not try again: both
  // references must be in place before the first enable.
  _wired = true;
  if (!inputAnswer || !keyboard) {
    engine::Debug::LogError("VirtualKeyboard '" + name() + "' needs its keyboard and its field: it types nothing");
    return;
  }
  inputAnswer->onSubmit.AddListener<&VirtualKeyboard::OnInputFieldSubmit>(this);
  inputAnswer->onFocusSelectAll = false;
  keyboard->gameObject()->SetActive(true);
  keyboard->SetCallbacks([this](const std::string& typed) { Type(typed); }, [this] { Back(); }, [this] { Enter(); },
                         this);
}

void VirtualKeyboard::Update() {
  engine::InputField* field = inputAnswer.Get();
  if (!field || field->isFocused()) return;
  field->Select();
  engine::EventSystem::SimulateClick(field->gameObject());
}

void VirtualKeyboard::Type(const std::string& typed) {
  if (inputAnswer) inputAnswer->SetText(inputAnswer->text() + typed);
}

void VirtualKeyboard::Back() {
  engine::InputField* field = inputAnswer.Get();
  if (!field || field->text().empty()) return;
  std::string text = field->text();
  std::size_t last = text.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;  // a whole UTF-8 letter
  // Example: "aé" is three bytes, 61 C3 A9. The loop steps back from A9, a continuation byte, to
  // C3 at index 1, and erasing from there leaves "a".
  text.erase(last);
  field->SetText(std::move(text));
}

void VirtualKeyboard::Enter() { Type("\n"); }

void VirtualKeyboard::OnInputFieldSubmit(const std::string& message) {
  engine::InputField* field = inputAnswer.Get();
  // An empty submit leaves the field as it is.
  if (message.empty() || !field) return;
  field->SetText("");
  field->Select();
  field->ActivateInputField();
}

void VirtualKeyboard::OnInputFieldChange() {
  if (!inputAnswer) return;
  _currentText = inputAnswer->text();
  inputAnswer->SetCaretPosition(static_cast<int>(_currentText.size()));
}

void VirtualKeyboard::ShowKeyboard(bool show) {
  // Copied into the fade's callbacks, which run after this method has returned; they test the
  // reference because the area may be destroyed during the fade.
  engine::Ref<engine::CanvasGroup> area = inputArea;
  engine::InputField* field = inputAnswer.Get();
  if (show) {
    AnimationHelper::lerpMe(
        FadeSeconds,
        [area](float alpha) {
          if (area) area->alpha = alpha;
        },
        [area] {
          if (!area) return;
          area->interactable = true;
          area->blocksRaycasts = true;
        });
    if (field) {
      field->ActivateInputField();
      field->Select();
      field->shouldHideMobileInput = true;
    }
  } else {
    if (area) {
      // Hiding has no fade: touches stop and the area vanishes in the same call.
      area->interactable = false;
      area->blocksRaycasts = false;
      area->alpha = 0;
    }
    if (field) {
      field->SetText("");
      field->shouldHideMobileInput = true;
      field->DeactivateInputField();
    }
    engine::EventSystem::SetSelectedGameObject(nullptr);
  }
  if (keyboard) keyboard->ShowKeyboard(0);
}

}  // namespace MiniGameSystem::UI::KeyboardUI
