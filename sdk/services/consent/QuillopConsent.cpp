/*
 * Gates actions on the player's stored consent. CheckConsentAndDo runs an action directly or hands
 * it to ShowPopup, which shows the alert or, when one is already open, parks the action on the
 * acceptance event; OnAlertAnswered stores the choice or shows the alert again. The flag
 * isPopupOpen ties these steps together and is used under the mutex, while the alert reads the
 * settings without it, so they need to be configured before the first alert.
 */
#include "sdk/services/consent/QuillopConsent.h"

#include <memory>
#include <mutex>
#include <utility>

#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/services/dialog/NativeAlert.h"
#include "platform/services/store/UrlOpener.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/placeholders/ServicePlaceholders.h"
#include "sdk/core/store/UserData.h"

namespace com::quillop::sdk {
namespace {

namespace ps = platform::services;
using C = QuillopEvent::CONSENT;

// The same key as QuillopAdjust::USER_CONSENT, and the two must match. QuillopAdjust saves false
// under it, so a present key alone does not mean consent.
constexpr std::string_view kConsentKey = "USER_CONSENT";

struct State {
  QuillopConsent::Settings settings;
  bool isPopupOpen = false;
};
State& S() {
  static State state;
  return state;
}
std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

void Announce(std::string_view name) {
  QuillopSDK::SendAnalyticEvent(std::string(name));
  QuillopSDK::SendSDKEvent(name);
}

// Runs once at the next "CONSENT_ACCEPTED"; its failure does not stop the others.
void WaitForAcceptance(std::function<void()> action) {
  // Shared by all copies of the callback, since a std::function can be copied; a later acceptance
  // then finds it true in whichever copy runs.
  auto ran = std::make_shared<bool>(false);
  QuillopSDK::DoIfOrWhenOccured(C::ACCEPTED, SdkCallback(std::function<void()>([ran, action = std::move(action)] {
                                  if (*ran) return;
                                  *ran = true;
                                  engine::Guarded(action);
                                })));
}

void OpenPrivacyPolicy() {
  std::string url = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_IRON_SRC_URL_PRIVACY_POLICY, "");
  if (url.empty()) url = S().settings.fallbackPrivacyPolicyUrl;
  if (url.empty()) {
    QuillopSDK::LogError("No privacy-policy address is set; nothing is opened");
    return;
  }
  ps::UrlOpener::Instance().OpenUrl(url);
}

void ShowPopup(std::function<void()> action, bool forced);

void OnAlertAnswered(std::function<void()> action, ps::AlertResult result) {
  if (result == ps::AlertResult::SecondButton) {
    Announce(C::PP_OPEN);
    OpenPrivacyPolicy();
    ShowPopup(std::move(action), true);
    return;
  }
  if (result != ps::AlertResult::FirstButton) {  // closed without a decision: ask again
    ShowPopup(std::move(action), true);
    return;
  }
  // The waiting actions hang on this event, so it is raised ahead of the alert's own action.
  Announce(C::ACCEPTED);
  UserData::Save(kConsentKey, true);
  // Guarded so that a failing action does not skip clearing isPopupOpen below.
  if (action) engine::Guarded(action);
  std::lock_guard lock(Mutex());
  S().isPopupOpen = false;
}

// A forced call shows the alert again while isPopupOpen is still true from the first showing;
// unforced, the action would be parked with no alert left to accept.
void ShowPopup(std::function<void()> action, bool forced) {
  {
    // The lock ends with this block, because the alert's answer takes the same non-recursive mutex
    // and must not find it held.
    std::lock_guard lock(Mutex());
    if (S().isPopupOpen && !forced) {
      WaitForAcceptance(std::move(action));
      return;
    }
    S().isPopupOpen = true;
  }
  const auto& settings = S().settings;
  ps::NativeAlert::Instance().Show(
      ps::AlertRequest{settings.title, settings.message, settings.continueButton, settings.privacyPolicyButton},
      [action = std::move(action)](ps::AlertResult result) { OnAlertAnswered(action, result); });
  Announce(C::SHOWN);
}

}  // namespace

void QuillopConsent::Configure(Settings settings) { S().settings = std::move(settings); }
const QuillopConsent::Settings& QuillopConsent::settings() { return S().settings; }

void QuillopConsent::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopConsent", &OnCodeLoaded);
}

void QuillopConsent::OnCodeLoaded() {
  FunctionBinder::Bind(std::string(SDKQuery::Privacy::ConsentCheckAction),
                       [](std::function<void()> action) { CheckConsentAndDo(std::move(action)); });
  // Taken after the binding, so new requests already come here. With three waiting actions and no
  // consent, the first shows the alert and the others are parked; acceptance runs the second, the
  // third, then the first.
  for (auto& action : placeholders::ServicePlaceholders::TakeWaitingConsentActions()) CheckConsentAndDo(std::move(action));
}

void QuillopConsent::CheckConsentAndDo(std::function<void()> action) {
  if (HasConsent()) {
    if (action) action();
    return;
  }
  ShowPopup(std::move(action), false);
}

bool QuillopConsent::HasConsent() { return UserData::Load<bool>(kConsentKey, false); }

bool QuillopConsent::IsPopupOpen() {
  std::lock_guard lock(Mutex());
  return S().isPopupOpen;
}

void QuillopConsent::ResetForTests() {
  std::lock_guard lock(Mutex());
  S() = State{};
}

}  // namespace com::quillop::sdk
