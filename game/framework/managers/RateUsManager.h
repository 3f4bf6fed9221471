#pragma once
// After each level, decides whether to offer the rate-us overlay, counting attempts in the
// stored integer "__RATEUSIOSATTEMPTCOUNT__".
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/ui/UITypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::Managers {

class RateUsManager : public engine::Behaviour {
 public:
  static constexpr const char* AttemptCountKey = "__RATEUSIOSATTEMPTCOUNT__";
  static constexpr auto Overlay = UI::OverlayTypes::AndroidRateUsOverlayUI;

  RateUsManager() { SetFrameCallbacks(engine::CallbackNone); }

  void Initialize();

 private:
  void OnLevelSessionCompleted(const LevelEndParameters& parameters);
  static int AttemptCount();
  static void SetAttemptCount(int value);
  bool _subscribed = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGameSystem::Managers
