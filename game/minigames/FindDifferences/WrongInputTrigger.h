#pragma once
// The miss area behind the differences: while enabled, a tap on it is a miss.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

class WrongInputTrigger : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  WrongInputTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;

  void Input_Enabled();
  void Input_Disabled();
  void OnTap(const PointerData& data);

 private:
  bool _inputEnabled = false;
};

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
