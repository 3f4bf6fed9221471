#pragma once
// The SDK foundation's registrations in the start-up stages, in this order:
//   after code load:     QuillopSDK::Init, Timer::Register, UserData::Init,
//                        ServicePlaceholders::Register
//   before the scene:    QuillopRuntime::Initialize, QuillopCoroutineRunner::Init,
//                        ANRDetector::Init
//   after the scene:     TouchTrackingUtility::Initialize
// The per-stage functions let the app list other modules between them.
#include "platform/engine/Bootstrap.h"

namespace com::quillop::sdk {

struct SdkCoreBootstrap {
  static void Register(engine::Bootstrap& bootstrap);
  static void RegisterAfterCodeLoad(engine::Bootstrap& bootstrap);
  static void RegisterBeforeSceneLoad(engine::Bootstrap& bootstrap);
  static void RegisterAfterSceneLoad(engine::Bootstrap& bootstrap);

  // Forgets every process-wide state of the SDK foundation (the writers of the store are
  // joined first), so that a test can start a new run in the same process.
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
