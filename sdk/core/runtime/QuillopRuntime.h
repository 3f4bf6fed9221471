#pragma once
// Turns the engine's lifecycle into bus events: "Runtime_OnFrame" during the update pass,
// "Runtime_OnLateFrame" in the late update, focus, pause and quit; raises "OnSDKReady" in
// the first frame in which the four core services have reported ready. The frame, late-frame,
// resume, focus and pause events go through pre-bound invokers, which do not catch listener
// errors (the engine logs them and goes on).
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/net/HttpsClient.h"
#include "sdk/core/QuillopSDK.h"

namespace com::quillop::sdk {

class QuillopRuntime : public engine::Behaviour {
 public:
  // Before the first scene: binds the invokers, raises "Runtime_OnCreated" and creates the
  // persistent object "QuillopRuntime".
  static void Initialize();
  static QuillopRuntime* Instance();
  static void ResetForTests();

  // A request with its answer, once it has finished (successfully or not).
  struct WebRequest {
    platform::services::HttpsRequest request;
    platform::services::HttpsResponse response;
  };
  // A waiting routine for a delayed-action host: sends one GET to the address, waits until it
  // has finished, calls onComplete with the finished request and then releases it.
  static engine::Routine GetRequest(std::string url, std::function<void(const WebRequest&)> onComplete);
  // Does nothing.
  static void SendPostRequest(const std::string& url);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  struct Invokers {
    SDKEventInvoker frame, lateFrame, resume, focusGained, focusLost, paused, unpaused;
  };
  static Invokers& I();
  void SetUpReadyPipeline();

  std::shared_ptr<Pipeline> _readyPipeline;
};

}  // namespace com::quillop::sdk
