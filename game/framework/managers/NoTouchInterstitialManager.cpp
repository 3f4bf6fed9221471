/*
 * Wires the interstitial controller to level sessions through a chain of gates: Initialize waits
 * for remote configuration, then for consent, and CheckAfterConsent reads the remote switch before
 * subscribing. From then on the session events alone drive the controller. Two flags keep the
 * chain single: one for the request, one for the finished wiring.
 */
#include "game/framework/managers/NoTouchInterstitialManager.h"

#include "game/framework/managers/LevelManager.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::Managers {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkCallback;

void NoTouchInterstitialManager::Awake() { Instance = this; }

void NoTouchInterstitialManager::OnDestroy() {
  // Clears the pointer only while it still names this object, so a newer instance set by its own
  // Awake survives.
  if (Instance == this) Instance = nullptr;
}

void NoTouchInterstitialManager::Initialize() {
  // The bus keeps a "when occurred" subscription for every later raise: wire once.
  if (_initializeRequested) return;
  _initializeRequested = true;
  // The callbacks can run long after this call, so they hold a Ref and test it before touching the
  // object.
  engine::Ref<NoTouchInterstitialManager> self(this);
  QuillopSDK::DoIfOrWhenOccured(QuillopEvent::RConf::FetchingCompleted, SdkCallback(std::function<void()>([self] {
                                  if (!self || self->_wired) return;
                                  QuillopSDK::DoConsentRequiringAction([self] {
                                    if (self) self->CheckAfterConsent();
                                  });
                                })));
}

void NoTouchInterstitialManager::CheckAfterConsent() {
  // Tests _wired again because several fetches may each have queued a consent action before the
  // first one ran. With the switch off, _wired stays false, so a later fetch can still wire it.
  if (_wired || !QuillopSDK::RC_GetBool(EnabledKey, false)) return;
  _wired = true;
  _connections += LevelManager::LevelSessionStarted.Subscribe<&NoTouchInterstitialManager::OnLevelSessionStarted>(this);
  _connections += LevelManager::LevelSessionCompleted.Subscribe<&NoTouchInterstitialManager::OnLevelSessionCompleted>(this);
}

void NoTouchInterstitialManager::OnLevelSessionStarted() {
  if (_controller) _controller->Enable();
}

void NoTouchInterstitialManager::OnLevelSessionCompleted(const LevelEndParameters& /*parameters*/) {
  if (_controller) _controller->Disable();
}

}  // namespace MiniGameSystem::Managers
