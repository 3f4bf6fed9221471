#pragma once
// The popup service: each call builds a fresh copy of the authored popup template
// ("InGamePopups/InGamePopupTemplate"), prepares its fonts, fills it and shows it; the copy
// destroys itself when one of its closing buttons is tapped.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "tools/console/ingamepopups/InGamePopup.h"

namespace com::quillop::ingamepopups {

class InGamePopups {
 public:
  static constexpr const char* kTemplateAddress = "InGamePopups/InGamePopupTemplate";
  static constexpr const char* kFallbackFontPath = "InGamePopups/ChineseFont";

  // Shows one popup; a missing template (or one without the popup component) logs
  // "Popup Template is NULL!" and shows nothing. Returns the shown popup.
  static InGamePopup* ShowPopup(const std::string& titleText, InGamePopup::Styling titleStyling,
                                const std::string& contentText, InGamePopup::Styling contentStyling,
                                const InGamePopup::ButtonInfo& closeButton,
                                const std::vector<InGamePopup::ButtonInfo>& buttons = {});
  // Prepares a popup built from a template: every label without a font (inactive ones too)
  // gets the text package's default font; with addFallbackFont, "InGamePopups/ChineseFont"
  // joins the fallback fonts of the first label's font unless it is among them already. A
  // missing popup logs "Popup Template is NULL!" and returns false.
  static bool SetPopupTemplate(InGamePopup* popupTemplate, bool addFallbackFont);
  // Registers the authored template and its fallback font (the console's registration calls it).
  static void RegisterTemplate();

  // Raised with the title once a popup is shown.
  static engine::OwnedEvent<InGamePopups, const std::string&> PopupShown;
};

}  // namespace com::quillop::ingamepopups
