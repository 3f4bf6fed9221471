#pragma once
// Turns the app's pause and resume ("Runtime_OnPaused" / "Runtime_OnUnpaused") into
// "BGHANDLE_OnBackground" / "BGHANDLE_OnForeground" and the analytics events
// "SDK_APP_WENT_BG" / "SDK_APP_CAME_FG"; a repeated notification in the same state raises
// nothing.
#include "platform/engine/Bootstrap.h"

namespace com::quillop::sdk {

class QuillopBackgroundTracking {
 public:
  static void Register(engine::Bootstrap& bootstrap);
  // Before the first scene.
  static void OnBeforeSceneLoad();
  static void OnPaused();
  static void OnUnpaused();
  static bool IsInBackground();
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
