#pragma once
// On a label: a tap opens the rich-text link under the finger, its id taken as a web address,
// with the platform's opener; a tap beside every link does nothing.
#include "platform/engine/Component.h"
#include "platform/engine/input/PointerHandlers.h"

namespace com::quillop::ingamepopups {

class RichTextLinkHandler : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  RichTextLinkHandler() { SetFrameCallbacks(engine::CallbackNone); }
  void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace com::quillop::ingamepopups
