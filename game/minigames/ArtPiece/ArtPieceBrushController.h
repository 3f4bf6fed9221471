#pragma once
// The brush: while it is enabled a press brings it over the point the finger's ray hits on
// the painting (4 units off along _plane's forward, within its bounds) with its eraser on and
// the dust puffs rising; drags keep it under the finger; a release takes the eraser off and
// lets the puffs die down.
#include <functional>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

using MiniGameSystem::Input::PointerData;

class ArtPieceBrushController : public engine::Behaviour {
 public:
  static constexpr float RayLength = 900;
  static constexpr float Offset = 4;
  static constexpr const char* BrushingParameter = "Brushing";

  ArtPieceBrushController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _painterParent;
  int _rayLayers = 0;
  engine::Ref<engine::Animator> _animation;
  engine::Ref<engine::ParticleSystem> _puffParticle;
  float _emissionRate = 10;
  engine::Ref<engine::Transform> _plane;
  float _minX = -1, _maxX = 1, _minY = -1, _maxY = 1;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::Camera* camera);
  void EnterScene(std::function<void()> onEntered = {});
  void ExitScene(std::function<void()> onExited = {});
  // Input off, handlers removed.
  void Dispose();
  // For the brush's animation events.
  void HapticTransient(float sharpness);
  // Unbound: no code calls it.
  void SetInputActivation(bool active) { _isEnable = active; }

  bool IsEnabled() const { return _isEnable; }

 private:
  void OnSelect(const PointerData& data);
  void OnDrag(const PointerData& data);
  void OnRelease(const PointerData& data);
  // The clamped point off the painting under the pointer, when its ray hits.
  std::optional<engine::Vector3> Target(const PointerData& data) const;
  void TweenEmission(float from, float to);

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::Camera> _camera;
  engine::Vector3 _initialScale{1.0f};
  bool _isEnable = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
