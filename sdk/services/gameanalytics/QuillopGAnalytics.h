#pragma once
// The game-analytics sender: every routed analytics event for all platforms or for
// "GAME_ANALYTICS" becomes one design event of the game-analytics SDK, with the
// game-progress parameters, "event_name", "AppliedConfig" (the applied remote-configuration
// id, "NOT-SET-YET" before the first application) and "Country" added where the event has
// no such key. Integers pass as 64-bit (signed or unsigned), floating numbers as double,
// texts as text and nulls as null (logged); a bool becomes "True" or "False", an object or
// array its compact JSON text. The SDK is initialised before the first scene with the
// settings' game key and secret key (deployment settings, never logged). Main thread only.
#include <any>
#include <string>

#include "platform/engine/Bootstrap.h"
#include "platform/services/gameanalytics/GameAnalyticsSdk.h"
#include "sdk/core/bus/EventPayloads.h"

namespace com::quillop::sdk {

class QuillopGAnalytics {
 public:
  static constexpr const char* PLATFORM_NAME = "GAME_ANALYTICS";
  static constexpr const char* APPLIED_CONFIG_KEY = "TL_ConfigApplied";
  static constexpr const char* NOT_SET_YET = "NOT-SET-YET";

  static void Register(engine::Bootstrap& bootstrap);
  static void Initialize();

  // The routed event's sender (payload RoutedAnalyticEvent).
  static void OnAnalyticEventReceived(const std::any& routedEvent);
  static void SendEvent(const std::string& eventName, const SdkDictionary& parameters);
  static void SendEvent(const std::string& eventName);

  // The event's parameters as design-event fields.
  static platform::services::GameAnalyticsFields ToFields(const SdkDictionary& parameters);
};

}  // namespace com::quillop::sdk
