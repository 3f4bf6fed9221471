/*
 * Drives the loading bar from two sources: a routine that creeps it forward while waiting, and a
 * closing tween that takes over once the fetch is reported. Awake handles a report that has
 * already been made or subscribes for it, and Update turns the resulting flags into a single start
 * of the closing tween. When that tween completes, the object destroys itself.
 */
#include "game/framework/ui/LoadingScreenController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGameSystem::UI {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkCallback;

void LoadingScreenController::Awake() {
  if (QuillopSDK::IsEventEmitted(QuillopEvent::RConf::FetchingCompleted)) {
    OnRCFetchingComplete();
  } else {
    _listener = SdkCallback::Of<&LoadingScreenController::OnRCFetchingComplete>(this);
    QuillopSDK::AddListener(QuillopEvent::RConf::FetchingCompleted, _listener);
    _listening = true;
  }
  StartRoutine(StartFillingSequence());
  _startTime = engine::Time::realtimeSinceStartup();
}

void LoadingScreenController::OnDestroy() {
  // The flag is already down if the event came, so the listener is removed once at most.
  if (!_listening) return;
  _listening = false;
  QuillopSDK::RemoveListener(QuillopEvent::RConf::FetchingCompleted, _listener);
}

void LoadingScreenController::OnRCFetchingComplete() {
  if (_listening) {
    _listening = false;
    QuillopSDK::RemoveListener(QuillopEvent::RConf::FetchingCompleted, _listener);
  }
  _mainSceneLoaded = true;
  _fetchComplete = true;
}

engine::Routine LoadingScreenController::StartFillingSequence() {
  co_await engine::Wait::Realtime(CreepDelaySeconds);
  // From an empty bar, 14 steps give 0.896, still below 0.9, so a fifteenth lifts it to 0.96
  // before the loop ends.
  while (_fillingBar && _fillingBar->fillAmount() < CreepLimit && !_gameLoaded) {
    _fillingBar->SetFillAmount(_fillingBar->fillAmount() + CreepStep);
    engine::Canvas::ForceUpdateCanvases();
    co_await engine::Wait::Realtime(0.001);
  }
}

void LoadingScreenController::Update() {
  // A timeout stores false, which also counts as a value, but the second flag still holds the
  // screen until the event comes.
  if (_fetchComplete.has_value() && _mainSceneLoaded && runOnce) {
    runOnce = false;
    MainSceneLoaded();
  }
  if (engine::Time::realtimeSinceStartup() - _startTime > _fetchWaitDuration && !_fetchComplete.has_value())
    _fetchComplete = false;
}

void LoadingScreenController::MainSceneLoaded() {
  // Set first so that the creep routine stops at its next check and does not write the fill
  // against the tween.
  _gameLoaded = true;
  engine::Ref<LoadingScreenController> self(this);
  engine::Ref<engine::Image> bar = _fillingBar;
  const float from = bar ? bar->fillAmount() : 0.0f;
  auto tween = engine::Tween::Value(gameObject(), from, 1.0f, FinalFillSeconds, [bar](float value) {
    if (bar) bar->SetFillAmount(value);
  });
  tween.SetDelay(FinalDelaySeconds).SetIgnoreTimeScale(true).SetOnComplete([self] {
    if (self) self->StartRoutine(self->DestroyScreen());
  });
}

engine::Routine LoadingScreenController::DestroyScreen() {
  co_await engine::Wait::EndOfFrame();
  engine::Destroy(gameObject());
}

}  // namespace MiniGameSystem::UI
