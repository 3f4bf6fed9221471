/*
 * Moves a stored session counter on at code load and again on return from a long stay in the
 * background. OnBackground stamps the leave time and OnForeground measures the absence against it.
 * The stamp lives only in memory, so after a restart the count rises through OnCodeLoaded alone.
 */
#include "sdk/services/tracking/QuillopSessionTracking.h"

#include <optional>

#include "platform/engine/Time.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/store/UserData.h"

namespace com::quillop::sdk {
namespace {

constexpr std::string_view kSessionCountKey = "SDK_USER_SESSION_COUNT";

// Empty until the first OnBackground of this process.
std::optional<std::chrono::system_clock::time_point>& UserLeftAppDT() {
  static std::optional<std::chrono::system_clock::time_point> left;
  return left;
}

void SetSessionNumber(int number) { UserData::Save(kSessionCountKey, number); }

}  // namespace

void QuillopSessionTracking::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "QuillopSessionTracking", &OnCodeLoaded);
}

void QuillopSessionTracking::OnCodeLoaded() {
  SetSessionNumber(SessionNumber() + 1);
  QuillopSDK::AddListener(QuillopEvent::BGHANDLE::OnBackground, SdkCallback::Of<&OnBackground>());
  QuillopSDK::AddListener(QuillopEvent::BGHANDLE::OnForeground, SdkCallback::Of<&OnForeground>());
}

// The -1 default makes the first OnCodeLoaded store 0.
int QuillopSessionTracking::SessionNumber() { return UserData::Load<int>(kSessionCountKey, -1); }

void QuillopSessionTracking::OnBackground() { UserLeftAppDT() = engine::Time::UtcNow(); }

void QuillopSessionTracking::OnForeground() {
  // Without an earlier OnBackground there is no absence to measure.
  if (!UserLeftAppDT()) return;
  auto away = std::chrono::floor<std::chrono::milliseconds>(engine::Time::UtcNow() - *UserLeftAppDT());
  // An absence of 120.0009 s floors to 120000 ms and continues the session; 120001 ms starts a new
  // one.
  if (away <= std::chrono::seconds(BG_TIME_FOR_A_NEW_SESSION)) return;
  SetSessionNumber(SessionNumber() + 1);
  UserSessionData::SetUserSessionValue("USER_SESSION_EVENT_COUNT", 0);
  QuillopSDK::SendAnalyticEvent("SDK_NEW_SESSION_AFTER_BG");
}

// Forgets the leave time only; the stored count stays.
void QuillopSessionTracking::ResetForTests() { UserLeftAppDT().reset(); }

}  // namespace com::quillop::sdk
