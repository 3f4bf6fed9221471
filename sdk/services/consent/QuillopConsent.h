#pragma once
// The privacy-consent gate behind "Privacy_ConsentCheckAction": an action runs at once when
// "USER_CONSENT" is stored; otherwise the native two-button alert is shown once, actions
// asked for while it is open wait, and after the player has accepted the waiting actions
// run in the order they asked, then the alert's own action. Only the first button accepts:
// the second opens the privacy policy and shows the alert again, and an alert closed without
// either button is shown again.
//
// The alert's texts and the fallback privacy-policy address are deployment settings
// (Settings); the address comes first from the SDK setting STR_IRON_SRC_URL_PRIVACY_POLICY.
#include <functional>
#include <string>

#include "platform/engine/Bootstrap.h"

namespace com::quillop::sdk {

class QuillopConsent {
 public:
  static constexpr const char* DefaultPrivacyPolicyUrl = "https://www.quillop.com/privacy-policy";
  struct Settings {
    std::string title = "Privacy Policy";
    std::string message = "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.";
    std::string continueButton = "Continue";
    std::string privacyPolicyButton = "Privacy Policy";
    // Opened when STR_IRON_SRC_URL_PRIVACY_POLICY is absent or empty; empty: nothing opens.
    std::string fallbackPrivacyPolicyUrl = DefaultPrivacyPolicyUrl;
  };

  static void Configure(Settings settings);
  static const Settings& settings();

  static void Register(engine::Bootstrap& bootstrap);
  // After code load: binds "Privacy_ConsentCheckAction" and takes over the actions that
  // waited on its placeholder.
  static void OnCodeLoaded();

  static void CheckConsentAndDo(std::function<void()> action);
  static bool HasConsent();
  static bool IsPopupOpen();
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
