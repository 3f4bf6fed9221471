/*
 * Passes the engine's callbacks on as SDK events and decides when the SDK counts as ready.
 * Initialize binds the invokers and creates the object; the engine then calls Start, which sets up
 * the ready pipeline, and the update, focus and pause methods, which call the matching invoker.
 * The invokers are static, while the pipeline belongs to the object and is unbound in OnDestroy.
 * GetRequest stands apart from this and needs no runtime object.
 */
#include "sdk/core/runtime/QuillopRuntime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "sdk/core/store/UserData.h"

namespace com::quillop::sdk {
namespace {
engine::Ref<QuillopRuntime>& InstanceRef() {
  static engine::Ref<QuillopRuntime> instance;
  return instance;
}
}  // namespace

QuillopRuntime::Invokers& QuillopRuntime::I() {
  static Invokers invokers;
  return invokers;
}

void QuillopRuntime::Initialize() {
  using R = QuillopEvent::Runtime;
  auto& i = I();
  i.frame = QuillopSDK::BindSDKEventInvoker(R::OnFrame);
  i.lateFrame = QuillopSDK::BindSDKEventInvoker(R::OnLateFrame);
  i.resume = QuillopSDK::BindSDKEventInvoker(R::OnResume);
  i.focusGained = QuillopSDK::BindSDKEventInvoker(R::OnFocusGained);
  i.focusLost = QuillopSDK::BindSDKEventInvoker(R::OnFocusLost);
  i.paused = QuillopSDK::BindSDKEventInvoker(R::OnPaused);
  i.unpaused = QuillopSDK::BindSDKEventInvoker(R::OnUnpaused);
  // The invokers are bound by now, but the runtime object is created only after this event, so its
  // listeners cannot count on Instance yet.
  QuillopSDK::SendSDKEvent(R::OnCreated);
  auto* object = engine::GameObject::Create("QuillopRuntime");
  engine::DontDestroyOnLoad(object);
  InstanceRef() = object->AddComponent<QuillopRuntime>();
}

QuillopRuntime* QuillopRuntime::Instance() { return InstanceRef().Get(); }

engine::Routine QuillopRuntime::GetRequest(std::string url, std::function<void(const WebRequest&)> onComplete) {
  // Shared with the client's answer, which may come after this routine was stopped.
  struct Pending {
    WebRequest web;
    bool finished = false;
  };
  auto pending = std::make_shared<Pending>();
  pending->web.request.url = std::move(url);
  platform::services::HttpsClient::Get(pending->web.request, [pending](platform::services::HttpsResponse response) {
    pending->web.response = std::move(response);
    // Set after the response is stored, because the waiting routine reads the response as soon as
    // it sees true.
    pending->finished = true;
  });
  auto finished = [pending] { return pending->finished; };
  co_await engine::Wait::Until(finished);
  // An empty onComplete is allowed: the request is still sent and its answer is dropped.
  if (onComplete) engine::Guarded([&] { onComplete(pending->web); });
}

void QuillopRuntime::SendPostRequest(const std::string& /*url*/) {}

void QuillopRuntime::ResetForTests() {
  I() = Invokers{};
  InstanceRef().Reset();
}

void QuillopRuntime::Start() {
  QuillopSDK::SendSDKEvent(QuillopEvent::Runtime::OnStarted);
  SetUpReadyPipeline();
}

// The conditions ask whether each event has been emitted instead of listening for it, so the four
// services may report in whatever order they finish.
void QuillopRuntime::SetUpReadyPipeline() {
  _readyPipeline = Pipeline::Create();
  // The success callback is kept by the pipeline itself; a shared pointer in it would make the
  // pipeline own itself and never be freed.
  std::weak_ptr<Pipeline> weak = _readyPipeline;
  _readyPipeline->SetRunRepeatedly()
      .AddSuccessCondition([] { return QuillopSDK::IsEventEmitted(QuillopEvent::Mediation::OnMediationSdkInitializedEvent); })
      .AddSuccessCondition([] { return QuillopSDK::IsEventEmitted(QuillopEvent::RConf::FetchingCompleted); })
      .AddSuccessCondition(
          [] { return QuillopSDK::IsEventEmitted(QuillopEvent::InternalAppTracking::AppTrackerInitialized); })
      .AddSuccessCondition([] { return QuillopSDK::IsEventEmitted(QuillopEvent::Analytics::ANALYTICS_INITIALIZED); })
      .AddSuccessCallback([weak] {
        QuillopSDK::SendSDKEvent(QuillopEvent::OnSDKReady);
        // The pipeline is set to run repeatedly, so without this unbinding the ready event would
        // be raised again on later evaluations.
        if (auto p = weak.lock()) p->UnbindEvaluationFromFrameUpdate();
      })
      .BindEvaluationToFrameUpdate();
}

void QuillopRuntime::Update() {
  // The invokers are empty before Initialize and after ResetForTests, and calling an empty one is
  // skipped here and in the methods below.
  if (I().frame) I().frame();
}

void QuillopRuntime::LateUpdate() {
  if (I().lateFrame) I().lateFrame();
}

void QuillopRuntime::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) {
    if (I().focusGained) I().focusGained();
  } else if (I().focusLost) {
    I().focusLost();
  }
}

void QuillopRuntime::OnApplicationPause(bool paused) {
  if (paused) {
    if (I().paused) I().paused();
  } else if (I().unpaused) {
    I().unpaused();
  }
}

void QuillopRuntime::OnApplicationQuit() { QuillopSDK::SendSDKEvent(QuillopEvent::Runtime::OnQuit); }

// The runtime lives until the engine shuts down: the store's writers are finished here.
void QuillopRuntime::OnDestroy() {
  if (_readyPipeline) _readyPipeline->UnbindEvaluationFromFrameUpdate();
  UserData::FinishWrites();
}

}  // namespace com::quillop::sdk
