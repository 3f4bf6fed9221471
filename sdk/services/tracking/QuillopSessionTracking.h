#pragma once
// The stored session counter "SDK_USER_SESSION_COUNT": one more at every start (the first
// run is session 0), and one more when the app comes back after more than 120 seconds in
// the background, which also restarts the per-run event numbering and sends
// "SDK_NEW_SESSION_AFTER_BG". Background time is counted in whole milliseconds.
#include <chrono>

#include "platform/engine/Bootstrap.h"

namespace com::quillop::sdk {

class QuillopSessionTracking {
 public:
  static constexpr int BG_TIME_FOR_A_NEW_SESSION = 120;

  static void Register(engine::Bootstrap& bootstrap);
  // After code load: counts this start and follows the background events.
  static void OnCodeLoaded();
  static int SessionNumber();
  static void OnBackground();
  static void OnForeground();
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
