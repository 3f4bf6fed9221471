/*
 * Moves text focus to the tapped field, ignoring the tap if the object has no input field or it
 * isn't interactable.
 */
#include "tools/console/viewelements/utils/SelectOnTap.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/InputField.h"

namespace com::Quillop::InGameConsole::ViewElements::Utils {

void SelectOnTap::OnPointerClick(const engine::PointerEventData&) {
  auto* own = GetComponent<engine::InputField>();
  if (!own || !own->IsInteractable()) return;
  // Other edits end before this field is activated, so their deactivation can't follow its
  // selection.
  for (engine::InputField* other : engine::Engine::Instance().scene().FindObjectsOfType<engine::InputField>())
    if (other != own && other->isFocused()) other->DeactivateInputField();
  own->ActivateInputField();
  own->Select();
}

}  // namespace com::Quillop::InGameConsole::ViewElements::Utils
