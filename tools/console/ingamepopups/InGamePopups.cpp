#include "tools/console/ingamepopups/InGamePopups.h"

#include "platform/engine/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace com::quillop::ingamepopups {

engine::OwnedEvent<InGamePopups, const std::string&> InGamePopups::PopupShown;

InGamePopup* InGamePopups::ShowPopup(const std::string& titleText, InGamePopup::Styling titleStyling,
                                     const std::string& contentText, InGamePopup::Styling contentStyling,
                                     const InGamePopup::ButtonInfo& closeButton,
                                     const std::vector<InGamePopup::ButtonInfo>& buttons) {
  auto* copy = engine::Assets::IsValid(kTemplateAddress) ? engine::Assets::InstantiateAddress(kTemplateAddress) : nullptr;
  auto* popup = copy ? copy->GetComponent<InGamePopup>() : nullptr;
  if (!popup) {
    if (copy) engine::DestroyImmediate(copy);
    engine::Debug::LogError("Popup Template is NULL!");
    return nullptr;
  }
  engine::DontDestroyOnLoad(copy);
  popup->ShowPopup({titleText, std::move(titleStyling)}, {contentText, std::move(contentStyling)}, closeButton, buttons);
  copy->SetActive(true);
  PopupShown.Raise(titleText);
  return popup;
}

}  // namespace com::quillop::ingamepopups
