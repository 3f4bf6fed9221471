// Selectable, Button and Toggle.
#include "platform/engine/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/input/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  RectTransform* rt = GetComponent<RectTransform>();
  // The element's own flag and active state are not enough: the layout computed for its
  // RectTransform can also refuse. Without a RectTransform only the first check counts.
  return !rt || rt->ComputeLayout().interactable;
}

void Selectable::Select() { EventSystem::SetSelectedGameObject(gameObject()); }

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Toggle::SetIsOn(bool on) {
  if (_isOn == on) return;
  // Stored before the listeners run, so a listener that sets the same value again returns early.
  _isOn = on;
  onValueChanged.Invoke(on);
}

void Toggle::Click() {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine
