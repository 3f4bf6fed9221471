/*
 * Turns the SDK's interstitial events into one call of a stored action. Start registers four
 * listeners, two events in two payload forms each, and parks the wait in a static list that keeps
 * it alive, since the listeners refer to it only weakly. The first event to arrive goes through
 * Fire, which unhooks all four and then runs the action; Cancel unhooks them without running it.
 * Callers ask NothingToWaitFor first, because a wait that receives no event stays in the list.
 */
#include "game/framework/managers/InterstitialWait.h"

#include <utility>
#include <vector>

namespace MiniGameSystem::Managers {

namespace {

// The waits not yet run or cancelled.
std::vector<std::shared_ptr<InterstitialWait>>& Pending() {
  static std::vector<std::shared_ptr<InterstitialWait>> pending;
  return pending;
}

}  // namespace

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkCallback;
using com::quillop::sdk::SdkObjectCallback;

bool InterstitialWait::NothingToWaitFor() {
  // While interstitials are switched off a request shows nothing and raises neither event.
  return QuillopSDK::IsInterstitialInGap() || !QuillopSDK::IsInterstitialAdReady() ||
         QuillopSDK::AreInterstitialAdsDisabled();
}

std::shared_ptr<InterstitialWait> InterstitialWait::Start(std::function<void()> action) {
  std::shared_ptr<InterstitialWait> wait(new InterstitialWait());
  wait->_action = std::move(action);
  wait->_pending = true;
  Pending().push_back(wait);
  // The wait stores these callbacks itself, so a strong capture would make it own itself until
  // they are cleared.
  std::weak_ptr<InterstitialWait> weak = wait;
  auto fire = [weak] {
    if (auto self = weak.lock()) self->Fire();
  };
  wait->_onHiddenPlain = SdkCallback(std::function<void()>(fire));
  wait->_onFailedPlain = SdkCallback(std::function<void()>(fire));
  wait->_onHidden = SdkObjectCallback(std::function<void(const std::any&)>([fire](const std::any&) { fire(); }));
  wait->_onFailed = SdkObjectCallback(std::function<void(const std::any&)>([fire](const std::any&) { fire(); }));
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdHiddenEvent, wait->_onHiddenPlain);
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdHiddenEvent, wait->_onHidden);
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdDisplayFailedEvent, wait->_onFailedPlain);
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnAdDisplayFailedEvent, wait->_onFailed);
  return wait;
}

void InterstitialWait::Fire() {
  // Both payload forms are registered, so one closing ad may call in twice; the second call finds
  // _pending false.
  if (!_pending) return;
  // RemoveListeners drops the list's reference, so this one keeps the object valid to the end of
  // the method.
  auto keepAlive = shared_from_this();
  RemoveListeners();
  // Moved out before the call, so the member is already empty while the action runs.
  auto action = std::move(_action);
  _action = nullptr;
  if (action) action();
}

void InterstitialWait::Cancel() {
  if (!_pending) return;
  RemoveListeners();
  _action = nullptr;
}

void InterstitialWait::RemoveListeners() {
  _pending = false;
  QuillopSDK::RemoveListener(QuillopEvent::MediationInt::OnAdHiddenEvent, _onHiddenPlain);
  QuillopSDK::RemoveListener(QuillopEvent::MediationInt::OnAdHiddenEvent, _onHidden);
  QuillopSDK::RemoveListener(QuillopEvent::MediationInt::OnAdDisplayFailedEvent, _onFailedPlain);
  QuillopSDK::RemoveListener(QuillopEvent::MediationInt::OnAdDisplayFailedEvent, _onFailed);
  _onHiddenPlain = {};
  _onHidden = {};
  _onFailedPlain = {};
  _onFailed = {};
  std::erase_if(Pending(), [this](const auto& wait) { return wait.get() == this; });
}

}  // namespace MiniGameSystem::Managers
