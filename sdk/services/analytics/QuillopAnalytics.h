#pragma once
// The analytics router: every "InternalAnalytic_EventOccured" (name, parameters, options)
// gets its options applied to a copy of its parameters ("WithGameProgress" adds the
// game-progress parameters without replacing the caller's; "SelectedPlatforms" picks the
// platforms), is numbered within the session ("session_num", "sequence_id") and is raised
// as a routed event: "InternalAnalytic_EventOccuredForAllPlatforms", or
// "InternalAnalytic_EventOccuredForPlatform_" + each selected platform. The caller's
// dictionary never changes. Parameters that already hold "session_num" or "sequence_id",
// and wrongly typed options, fail the routing with SDKException (the bus logs it); that
// event is not delivered. Also stores every user property in the SDK's store.
#include <string_view>

#include "platform/engine/Bootstrap.h"
#include "sdk/core/bus/EventPayloads.h"

namespace com::quillop::sdk {

class QuillopAnalytics {
 public:
  static constexpr std::string_view ALL_PLATFORMS = "All";

  static void Register(engine::Bootstrap& bootstrap);
  // After code load: "FBase_AnalyticsInitialized" becomes "Analytics_ANALYTICS_INITIALIZED".
  static void OnCodeLoaded();
  // Before the first scene: the event and user-property subscriptions.
  static void OnBeforeSceneLoad();

  static void OnEventOccured(const AnalyticEventData& event);
};

}  // namespace com::quillop::sdk
