/*
 * Hooks the SDK's core modules into the engine's start-up stages and clears their state between
 * tests. Registration only passes function addresses to the Bootstrap, so no module code runs
 * while the entries are being added.
 */
#include "sdk/core/SdkCoreBootstrap.h"

#include "platform/services/device/NativeBridge.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/anrdetector/ANRDetector.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/placeholders/ServicePlaceholders.h"
#include "sdk/core/runtime/QuillopCoroutineRunner.h"
#include "sdk/core/runtime/QuillopRuntime.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/timer/Timer.h"
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"

namespace com::quillop::sdk {

using engine::StartupStage;

// An app uses either this or the three stage functions; using both would call Add twice for every
// entry.
void SdkCoreBootstrap::Register(engine::Bootstrap& bootstrap) {
  RegisterAfterCodeLoad(bootstrap);
  RegisterBeforeSceneLoad(bootstrap);
  RegisterAfterSceneLoad(bootstrap);
}

void SdkCoreBootstrap::RegisterAfterCodeLoad(engine::Bootstrap& bootstrap) {
  bootstrap.Add(StartupStage::AfterAssembliesLoaded, "QuillopSDK", &QuillopSDK::Init)
      .Add(StartupStage::AfterAssembliesLoaded, "Timer", &Timer::Register)
      .Add(StartupStage::AfterAssembliesLoaded, "UserData", &UserData::Init)
      .Add(StartupStage::AfterAssembliesLoaded, "ServicePlaceholders", &placeholders::ServicePlaceholders::Register);
}

void SdkCoreBootstrap::RegisterBeforeSceneLoad(engine::Bootstrap& bootstrap) {
  // ANRDetector::Init creates an object marked to survive scene loads, which is why it fits before
  // any scene exists.
  bootstrap.Add(StartupStage::BeforeSceneLoad, "QuillopRuntime", &QuillopRuntime::Initialize)
      .Add(StartupStage::BeforeSceneLoad, "QuillopCoroutineRunner", &QuillopCoroutineRunner::Init)
      .Add(StartupStage::BeforeSceneLoad, "ANRDetector", &anrdetector::ANRDetector::Init);
}

void SdkCoreBootstrap::RegisterAfterSceneLoad(engine::Bootstrap& bootstrap) {
  bootstrap.Add(StartupStage::AfterSceneLoad, "TouchTrackingUtility",
                &utilities::instanced::TouchTrackingUtility::Initialize);
}

void SdkCoreBootstrap::ResetForTests() {
  // Stays first: with the store's writers joined, none is still running while the state below is
  // cleared.
  UserData::ResetForTests();
  QuillopRuntime::ResetForTests();
  QuillopCoroutineRunner::ResetForTests();
  Timer::ResetForTests();
  // Listeners and named functions go too, so modules that bind at start-up must run their start-up
  // functions again before the next test relies on them.
  QuillopSDK::ResetForTests();
  SDKConfig::ResetForTests();
  GlobalData::ResetForTests();
  UserSessionData::ResetForTests();
  placeholders::ServicePlaceholders::ResetForTests();
  utilities::instanced::TouchTrackingUtility::ResetForTests();
  anrdetector::ANRDetector::ResetForTests();
  // The bridge is a shared platform singleton that ANRDetector::Start works through, so it is
  // reset along with the SDK.
  platform::services::NativeBridge::Instance().Reset();
}

}  // namespace com::quillop::sdk
