#pragma once
// Lets the SDK's no-touch interstitial count down only while a level runs: once remote
// configuration has arrived and consent is given, and while the remote switch
// "NoTouchInterstitialEnabled" is on, the controller is enabled at every level-session start
// and disabled at every level-session end. It wires itself once, however often remote
// configuration arrives.
#include "game/framework/managers/LevelEndParameters.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "sdk/services/notouch/NoTouchInterstitialController.h"

namespace MiniGameSystem::Managers {

class NoTouchInterstitialManager : public engine::Behaviour {
 public:
  static constexpr const char* EnabledKey = "NoTouchInterstitialEnabled";

  NoTouchInterstitialManager() { SetFrameCallbacks(engine::CallbackNone); }

  static inline engine::Ref<NoTouchInterstitialManager> Instance;
  engine::Ref<::NoTouchInterstitialController> _controller;

  void Awake() override;
  void OnDestroy() override;
  void Initialize();

 private:
  void CheckAfterConsent();
  void OnLevelSessionStarted();
  void OnLevelSessionCompleted(const LevelEndParameters& parameters);

  bool _initializeRequested = false;
  bool _wired = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGameSystem::Managers
