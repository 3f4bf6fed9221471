#pragma once
// Turning the shoe: a touch plays a light impact, every drag turns it about the vertical axis
// by the horizontal movement times `_rotateSpeed` (degrees a pixel). The first drag raises
// EndTutorial.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Event.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorShoeInspectManager : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  FakeDetectorShoeInspectManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<FakeDetectorShoeInspectManager> EndTutorial;
  float _rotateSpeed = 0;

  void Initialize();
  void Dispose();
  void Select(const PointerData& data);
  void Drag(const PointerData& data);
  void Release(const PointerData& data);

 private:
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Transform* _transform = nullptr;
  bool _isTutorialEnd = false;
  engine::ScopedConnections _input;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
