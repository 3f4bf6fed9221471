/*
 * Asks for an interstitial after a stretch without touches. Update watches the touch count: a
 * touch stops the running routine, and the release starts the wait over. IdleWait lets the quiet
 * time pass, then hands over to Countdown if an ad is ready; if not, it listens for the load
 * event, and PlayAd starts the countdown from there. Countdown plays the animation and requests
 * the gapless show, and the displayed event begins the next round. The steps share _canShow,
 * _waitingForAd and the handle in _routine.
 */
#include "sdk/services/notouch/NoTouchInterstitialController.h"

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/input/Input.h"
#include "sdk/core/QuillopSDK.h"

namespace {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkObjectCallback;

int EngineTouchCount() { return engine::Input::touchCount(); }

std::function<int()>& TouchSource() {
  static std::function<int()> source = EngineTouchCount;
  return source;
}

engine::Ref<NoTouchInterstitialController>& Current() {
  static engine::Ref<NoTouchInterstitialController> current;
  return current;
}

// Removes the listener when it is there; no error for an event never subscribed.
void RemoveIfSubscribed(std::string_view eventName, const SdkObjectCallback& callback) {
  if (auto* record = QuillopSDK::FindEventRecord(eventName)) record->RemoveObjectCallback(callback);
}

}  // namespace

NoTouchInterstitialController::NoTouchInterstitialController() { SetFrameCallbacks(engine::CallbackUpdate); }

void NoTouchInterstitialController::SetTouchCountSource(std::function<int()> source) {
  // An empty function restores the engine's own count.
  TouchSource() = source ? std::move(source) : EngineTouchCount;
}

NoTouchInterstitialController* NoTouchInterstitialController::Instance() { return Current().Get(); }

void NoTouchInterstitialController::ResetForTests() {
  TouchSource() = EngineTouchCount;
  Current() = nullptr;
}

void NoTouchInterstitialController::SetTimes(float animationStartTime, float animationDuration) {
  _animationStartTime = animationStartTime;
  _animationDuration = animationDuration;
}

void NoTouchInterstitialController::Awake() {
  Current() = this;
  engine::Debug::LogError("NoTouchInterstitialController active!");
}

void NoTouchInterstitialController::OnDestroy() {
  RemoveIfSubscribed(QuillopEvent::MediationInt::OnAdLoadedEvent,
                     SdkObjectCallback::Of<&NoTouchInterstitialController::PlayAd>(this));
  RemoveIfSubscribed(QuillopEvent::MediationInt::OnAdDisplayedEvent,
                     SdkObjectCallback::Of<&NoTouchInterstitialController::OnIntDisplayed>(this));
}

// Calling this during a running idle wait starts that wait over.
void NoTouchInterstitialController::Enable() {
  _canShow = true;
  StartFlow();
}

void NoTouchInterstitialController::Disable() {
  StopFlow();
  _canShow = false;
}

void NoTouchInterstitialController::StartFlow() {
  StopFlow();
  // The old routine is stopped first so that two do not run side by side. While an ad is awaited
  // no idle wait starts, because PlayAd begins the countdown itself.
  if (_canShow && !_waitingForAd) _routine = StartRoutine(IdleWait());
}

void NoTouchInterstitialController::StopFlow() {
  if (_routine) StopRoutine(_routine);
  _routine = {};
  _counting = false;
}

void NoTouchInterstitialController::Update() {
  const int touches = TouchSource() ? TouchSource()() : 0;
  // Acts on a change only, not in each frame a finger rests on the screen. With a start time of 10
  // and a duration of 3 seconds, a ready ad is requested about 13 seconds after the release; a
  // touch at second 12 cancels it, and the next release begins again from zero.
  if (touches > 0 && !_interacting) {
    if (_animation && _animation->IsPlaying(ANIMATION_PLAY_STR)) _animation->Play(ANIMATION_TOUCH_EXIT_STR);
    StopFlow();
    _interacting = true;
  } else if (touches == 0 && _interacting) {
    StartFlow();
    _interacting = false;
  }
}

engine::Routine NoTouchInterstitialController::IdleWait() {
  if (!_canShow) {
    StopFlow();
    co_return;
  }
  co_await engine::Wait::Seconds(_animationStartTime);
  if (QuillopSDK::IsInterstitialAdReady()) {
    StartCountdown();
    co_return;
  }
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdLoadedEvent,
                          SdkObjectCallback::Of<&NoTouchInterstitialController::PlayAd>(this));
  _waitingForAd = true;
}

void NoTouchInterstitialController::StartCountdown() {
  // Replaces the idle wait that asks for it; that one ends at its next step.
  _routine = StartRoutine(Countdown());
}

void NoTouchInterstitialController::PlayAd(const std::any&) {
  _waitingForAd = false;
  if (!_canShow) {
    StopFlow();
    return;
  }
  StopFlow();
  StartCountdown();
}

engine::Routine NoTouchInterstitialController::Countdown() {
  // Makes the load listener a one-time one. Left in place, it would let a later load start a
  // countdown without an idle wait.
  RemoveIfSubscribed(QuillopEvent::MediationInt::OnAdLoadedEvent,
                     SdkObjectCallback::Of<&NoTouchInterstitialController::PlayAd>(this));
  if (!_canShow) {
    StopFlow();
    co_return;
  }
  _counting = true;
  if (_animation) _animation->Play(ANIMATION_PLAY_STR);
  co_await engine::Wait::Seconds(_animationDuration);
  _counting = false;
  // Subscribed before the show is requested, so a display raised from within that call is not
  // missed.
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdDisplayedEvent,
                          SdkObjectCallback::Of<&NoTouchInterstitialController::OnIntDisplayed>(this));
  QuillopSDK::ShowInterstitialAdGapless(std::string(PLACEMENT));
}

void NoTouchInterstitialController::OnIntDisplayed(const std::any&) {
  RemoveIfSubscribed(QuillopEvent::MediationInt::OnAdDisplayedEvent,
                     SdkObjectCallback::Of<&NoTouchInterstitialController::OnIntDisplayed>(this));
  QuillopSDK::SendAnalyticEvent(AD_INT_SHOWN);
  StartFlow();
}
