/*
 * Passes the link found at the tap's position on the label of the same object to the platform's
 * URL opener; without a label it does nothing.
 */
#include "tools/console/ingamepopups/RichTextLinkHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/services/store/UrlOpener.h"

namespace com::quillop::ingamepopups {

void RichTextLinkHandler::OnPointerClick(const engine::PointerEventData& data) {
  auto* label = GetComponent<engine::TextLabel>();
  if (!label) return;
  if (auto link = label->FindLinkAt(data.position)) platform::services::UrlOpener::Instance().OpenUrl(*link);
}

}  // namespace com::quillop::ingamepopups
