#pragma once
// One of the two stamps. A finger down on it while it is enabled disables both stamps and
// brings it down onto the passport: 0.2 s later OnStampHit, then it lifts again.
#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportsPleaseLevelManager;

class PassportsPleaseStampBehaviour : public engine::Behaviour {
 public:
  static constexpr float DownSeconds = 0.2f;
  static constexpr float LiftDelay = 0.4f;
  static constexpr float UpSeconds = 0.6f;
  static constexpr float Travel = 1;

  PassportsPleaseStampBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<PassportsPleaseStampBehaviour, PassportsPleaseScripts::StampType> OnStampHit;
  // The finger came down on the enabled stamp.
  engine::OwnedEvent<PassportsPleaseStampBehaviour, PassportsPleaseScripts::StampType> OnStampPressed;
  engine::Ref<PassportsPleaseStampBehaviour> _otherStamp;
  PassportsPleaseScripts::StampType StampType = PassportsPleaseScripts::StampType::Real;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;

  // The input handler on its own object; its select presses the stamp (once).
  void PreInit();
  void OnSelect(const MiniGameSystem::Input::PointerData& data);
  // Unbound: no code or content calls it.
  void SetEnable(bool on) { _isEnabled = on; }

  bool IsEnabled() const { return _isEnabled; }

 private:
  // The level arms and disarms the stamps.
  friend class PassportsPleaseLevelManager;

  bool _isEnabled = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
