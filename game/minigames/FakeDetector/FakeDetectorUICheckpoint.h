#pragma once
// A progress icon on the level's canvas: shows the icon of its clue's tool until the clue is
// found, then the "real" or "fake" mark.
#include "game/minigames/FakeDetector/ToolType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorUICheckpoint : public engine::Behaviour {
 public:
  FakeDetectorUICheckpoint() { SetFrameCallbacks(engine::CallbackNone); }

  FakeDetectorScripts::ToolType ToolType = FakeDetectorScripts::ToolType::UVLight;
  engine::Ref<engine::GameObject> _uvLightIconParent;
  engine::Ref<engine::GameObject> _magnifyingIconParent;
  engine::Ref<engine::GameObject> _materialScannerIconParent;
  engine::Ref<engine::GameObject> _smellDetectorIconParent;
  engine::Ref<engine::GameObject> _realParent;
  engine::Ref<engine::GameObject> _fakeParent;
  float _animationCompletionTime = 0;

  void Initialize(FakeDetectorScripts::ToolType toolType);
  void OpenCheckpoint(bool isFake);
  bool IsOpen() const { return _isOpen; }

 private:
  bool _isOpen = false;
  engine::Ref<engine::GameObject> _currentIconParent;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
