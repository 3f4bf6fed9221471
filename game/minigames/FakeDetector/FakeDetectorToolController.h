#pragma once
// What the four hand tools share: picked up by a touch (lifted and turned), moved by the
// drags (0.01 world unit a pixel, horizontal to x and vertical to z) and sent back to its
// rest pose on release, with a soft impact when it lands. Each tool adds its own steps
// through the hooks.
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using PointerData = MiniGameSystem::Input::PointerData;

class FakeDetectorToolController : public engine::Behaviour {
 public:
  static constexpr float DragWorldPerPixel = 0.01f;
  static constexpr float LiftSeconds = 0.1f;
  static constexpr float TurnSeconds = 0.2f;
  static constexpr float ReturnSeconds = 0.3f;

  void Initialize();
  void Dispose();
  void Select(const PointerData& data);
  void Drag(const PointerData& data);
  void Release(const PointerData& data);

  const engine::Vector3& StartPosition() const { return _startPos; }

 protected:
  FakeDetectorToolController() { SetFrameCallbacks(engine::CallbackNone); }

  // The lift along world y, and the turn about one of the tool's own axes.
  virtual float LiftHeight() const = 0;
  virtual engine::Vector3 TurnAxis() const = 0;
  virtual float TurnDegrees() const = 0;
  virtual void BeforeInitialize() {}
  virtual void OnPickUp() {}
  virtual void OnLifted() {}
  virtual void OnReleaseStart() {}
  virtual void OnBackBeforeSoftImpact() {}
  virtual void OnBackAfterSoftImpact() {}

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Transform* _transform = nullptr;
  engine::Vector3 _startPos{0.0f};
  engine::Vector3 _startRot{0.0f};

 private:
  engine::ScopedConnections _input;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
