#pragma once
// On a text field of the commands panel: a tap that focuses the field makes it the event
// system's selection and ends the edit of any other focused field, so that typed text goes
// to the field tapped last.
#include "platform/engine/Component.h"
#include "platform/engine/input/PointerHandlers.h"

namespace com::Quillop::InGameConsole::ViewElements::Utils {

class SelectOnTap : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  SelectOnTap() { SetFrameCallbacks(engine::CallbackNone); }
  void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace com::Quillop::InGameConsole::ViewElements::Utils
