#pragma once
// The object on the counter: shown when the customer puts it down; its first touch raises
// OnClicked once.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

class DNAPuzzleObjectBehaviour : public engine::Behaviour {
 public:
  DNAPuzzleObjectBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<DNAPuzzleObjectBehaviour> OnClicked;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;

  // Shown, and listening for its first touch.
  void Show();
  void OnSelect(const MiniGameSystem::Input::PointerData& pointer);

 private:
  engine::ScopedConnections _select;
};

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
