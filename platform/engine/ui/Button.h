#pragma once
// A button: a click (pointer, or Click()) runs its onClick list while it is interactable.
#include "platform/engine/CallbackList.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  CallbackList<> onClick;

  // A click as the player would make it: nothing while the button is not interactable.
  void Click();
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
