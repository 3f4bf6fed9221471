#pragma once
// Turns the app platform's remote-configuration reports into "RConf_FetchingStarted" and
// "RConf_FetchingCompleted", after applying the SDK's own remote keys: the two interstitial
// gaps into the SDK's configuration table, the applied configuration id into user
// properties, "ConfigTag" to analytics and the id to attribution. "RConf_FetchingCompleted"
// is raised twice in a row: with the boxed bool, then without payload. Stateless; runs again
// for a fetch that completes after the time-out.
#include "platform/engine/Bootstrap.h"

namespace com::quillop::sdk {

class QuillopRemoteConfig {
 public:
  static void Register(engine::Bootstrap& bootstrap);
  // After code load: the two subscriptions.
  static void OnCodeLoaded();
  static void OnRemoteConfigInitialized(bool fresh);
};

}  // namespace com::quillop::sdk
