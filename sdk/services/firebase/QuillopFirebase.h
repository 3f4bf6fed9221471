#pragma once
// The SDK's user of the app platform's services: the analytics sender of routed events,
// user properties, the remote-configuration fetch with its 12-second time-out, and the typed
// remote-configuration getters bound as "RC_GetString" ... "RC_GetBool".
//
// Analytics events and user properties that arrive before the dependency check has passed
// wait in queues and are delivered after it, the properties first, each in arrival order.
// Remote configuration ends with "FBase_RemoteConfigInitialized" (bool): once when the fetch
// completes within 12 s of foreground time, once with false at the time-out, and again when
// a fetch completes after the time-out. When the dependency check fails, the time-out still
// runs: the values the platform holds are activated and the result is false, so the game
// starts. Main thread only.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Bootstrap.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "sdk/core/bus/EventPayloads.h"

namespace com::quillop::sdk {

class QuillopFirebase {
 public:
  static constexpr float RC_FETCH_TIME_OUT_SECONDS = 12.0f;

  // After code load: the queues and the placeholders; before the first scene: the
  // dependency check.
  static void Register(engine::Bootstrap& bootstrap);
  static void OnCodeLoaded();
  static void OnBeforeSceneLoad();

  // Sets the platform's user property and raises "InternalAnalytic_UserPropertyUpdated".
  static void UpdateUserProperty(const std::string& name, const std::string& value);
  // The sender: payload RoutedAnalyticEvent.
  static void OnAnalyticEventReceivedForSending(const std::any& routedEvent);
  // The impression events: payload QuillopAdInfo with revenue.
  static void OnROASTracking(const std::any& adInfo);

  // The getters after activation: the value in force, else the default. A value that does
  // not convert to the getter's type is logged and gives the default.
  static std::string GetStringValue(const std::string& key, const std::string& defaultValue);
  static double GetDoubleValue(const std::string& key, double defaultValue);
  static std::int64_t GetLongValue(const std::string& key, std::int64_t defaultValue);
  static bool GetBooleanValue(const std::string& key, bool defaultValue);
  static int GetIntValue(const std::string& key, int defaultValue);
  static float GetFloatValue(const std::string& key, float defaultValue);

  // One routed event's parameters as the platform gets them: keys beginning with "m_" are
  // numbers (doubles stay doubles, integers integers), everything else is text; absent
  // values are skipped with an error log.
  static std::vector<platform::services::AnalyticsParameter> ToPlatformParameters(const SdkDictionary& parameters);

  static void ResetForTests();
};

}  // namespace com::quillop::sdk
