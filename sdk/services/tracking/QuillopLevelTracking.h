#pragma once
// Level start, first touch and completion from "LT_BeginTracking" / "LT_EndTracking", with
// durations that leave out time in the background, frame-rate statistics per level and
// attribution events when the player reaches the configured level goals. Every end sends
// "SDK_LevelComplete" and "SDK_Health_FPS", measured from the last start. The first-touch
// subscription ends with its level, so a touch after the end is not counted. Main thread only.
#include <chrono>

#include "platform/engine/Bootstrap.h"
#include "sdk/services/tracking/FPSTracker.h"

namespace com::quillop::sdk {

class QuillopLevelTracking {
 public:
  static void Register(engine::Bootstrap& bootstrap);
  // After code load: the level, touch and background subscriptions.
  static void OnCodeLoaded();

  static void OnLevelStart();
  static void OnLevelEnd();
  static void OnFirstTouch(int touchCount);
  static void OnBackground();
  static void OnForeground();

  // A time span in whole seconds, halves to even (counted in milliseconds first).
  static double RoundedSeconds(std::chrono::system_clock::duration span);
  static const FPSTracker& fpsTracker();
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
