#pragma once
// Switches the current object's painting tool with the finger: shown while a finger touches
// the screen and controls are on, hidden otherwise.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

class ToolController : public engine::Behaviour {
 public:
  ToolController() { SetFrameCallbacks(engine::CallbackUpdate); }

  void Controls_Enabled(engine::GameObject* paintComponents);
  void Controls_Disabled();
  bool ControlsEnabled() const { return _controlsEnabled; }

  void Update() override;

 private:
  engine::Ref<engine::GameObject> _paintComponents;
  bool _controlsEnabled = false;
};

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
