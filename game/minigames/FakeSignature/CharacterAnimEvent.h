#pragma once
// On the level's character: its clip's event "StartAnimEvent" starts play.
#include "platform/engine/Component.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

class CharacterAnimEvent : public engine::Behaviour {
 public:
  static constexpr const char* StartEvent = "StartAnimEvent";

  CharacterAnimEvent() { SetFrameCallbacks(engine::CallbackNone); }

  void StartAnimEvent();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
