/*
 * Builds a popup from the registered template, prepares its fonts, fills it and only then
 * activates it and raises PopupShown. A failed build and a template without the popup component
 * both end as a null popup, which SetPopupTemplate reports and refuses.
 */
#include "tools/console/ingamepopups/InGamePopups.h"

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/text/Font.h"

namespace com::quillop::ingamepopups {

engine::OwnedEvent<InGamePopups, const std::string&> InGamePopups::PopupShown;

InGamePopup* InGamePopups::ShowPopup(const std::string& titleText, InGamePopup::Styling titleStyling,
                                     const std::string& contentText, InGamePopup::Styling contentStyling,
                                     const InGamePopup::ButtonInfo& closeButton,
                                     const std::vector<InGamePopup::ButtonInfo>& buttons) {
  auto* copy = engine::Assets::IsValid(kTemplateAddress) ? engine::Assets::InstantiateAddress(kTemplateAddress) : nullptr;
  auto* popup = copy ? copy->GetComponent<InGamePopup>() : nullptr;
  // The engine copies no live object: each copy is a fresh build, prepared as the template is.
  if (!SetPopupTemplate(popup, true)) {
    // A copy that lacks the component is removed here, or it would stay behind with no owner.
    if (copy) engine::DestroyImmediate(copy);
    return nullptr;
  }
  // Keeps the popup through a scene load.
  engine::DontDestroyOnLoad(copy);
  popup->ShowPopup({titleText, std::move(titleStyling)}, {contentText, std::move(contentStyling)}, closeButton, buttons);
  copy->SetActive(true);
  PopupShown.Raise(titleText);
  return popup;
}

bool InGamePopups::SetPopupTemplate(InGamePopup* popupTemplate, bool addFallbackFont) {
  if (!popupTemplate) {
    engine::Debug::LogError("Popup Template is NULL!");
    return false;
  }
  auto labels = popupTemplate->gameObject()->GetComponentsInChildren<engine::TextLabel>(true);
  for (auto* label : labels)
    if (label->font.empty()) label->font = engine::Font::kDefaultName;
  // This follows the loop so that the first label's font name is no longer empty when it is
  // loaded.
  if (addFallbackFont && !labels.empty()) engine::Font::Load(labels.front()->font)->AddFallback(kFallbackFontPath);
  return true;
}

}  // namespace com::quillop::ingamepopups
