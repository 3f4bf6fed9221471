/*
 * One flag turns repeated pause and resume notifications into single background and foreground
 * changes.
 */
#include "sdk/services/tracking/QuillopBackgroundTracking.h"

#include "sdk/core/QuillopSDK.h"

namespace com::quillop::sdk {
namespace {

// Starts as false, so a resume that comes before any pause is ignored.
bool& Paused() {
  static bool paused = false;
  return paused;
}

}  // namespace

void QuillopBackgroundTracking::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::BeforeSceneLoad, "QuillopBackgroundTracking", &OnBeforeSceneLoad);
}

void QuillopBackgroundTracking::OnBeforeSceneLoad() {
  QuillopSDK::AddListener(QuillopEvent::Runtime::OnPaused, SdkCallback::Of<&OnPaused>());
  QuillopSDK::AddListener(QuillopEvent::Runtime::OnUnpaused, SdkCallback::Of<&OnUnpaused>());
}

void QuillopBackgroundTracking::OnPaused() {
  if (Paused()) return;
  // The flag changes before the event goes out, so listeners that ask IsInBackground get the new
  // state and a nested repeat is dropped.
  Paused() = true;
  QuillopSDK::SendSDKEvent(QuillopEvent::BGHANDLE::OnBackground);
  QuillopSDK::SendAnalyticEvent("SDK_APP_WENT_BG");
}

void QuillopBackgroundTracking::OnUnpaused() {
  if (!Paused()) return;
  Paused() = false;
  QuillopSDK::SendSDKEvent(QuillopEvent::BGHANDLE::OnForeground);
  QuillopSDK::SendAnalyticEvent("SDK_APP_CAME_FG");
}

bool QuillopBackgroundTracking::IsInBackground() { return Paused(); }

void QuillopBackgroundTracking::ResetForTests() { Paused() = false; }

}  // namespace com::quillop::sdk
