#pragma once
// The popup service: each call builds a fresh copy of the authored popup template
// ("InGamePopups/InGamePopupTemplate"), fills it and shows it; the copy destroys itself when
// one of its closing buttons is tapped.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "tools/console/ingamepopups/InGamePopup.h"

namespace com::quillop::ingamepopups {

class InGamePopups {
 public:
  static constexpr const char* kTemplateAddress = "InGamePopups/InGamePopupTemplate";

  // Shows one popup; a missing template (or one without the popup component) logs
  // "Popup Template is NULL!" and shows nothing. Returns the shown popup.
  static InGamePopup* ShowPopup(const std::string& titleText, InGamePopup::Styling titleStyling,
                                const std::string& contentText, InGamePopup::Styling contentStyling,
                                const InGamePopup::ButtonInfo& closeButton,
                                const std::vector<InGamePopup::ButtonInfo>& buttons = {});
  // Registers the authored template (the console's registration calls it).
  static void RegisterTemplate();

  // Raised with the title once a popup is shown.
  static engine::OwnedEvent<InGamePopups, const std::string&> PopupShown;
};

}  // namespace com::quillop::ingamepopups
