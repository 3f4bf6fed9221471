#pragma once
// The shoe: invisible (scale zero) until it opens; at the decision stage a flick up or a
// release in the upper half of the screen throws it at the customer (verdict "fake"), a flick
// down or a release in the lower half takes it (verdict "real"). One verdict only.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorObjectBehaviour : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float OpenSeconds = 0.2f;
  static constexpr float TakeSeconds = 0.4f;
  static constexpr float TakeDistance = 10;

  FakeDetectorObjectBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<FakeDetectorObjectBehaviour, bool> OnDecide;  // true: thrown (fake)
  engine::Ref<engine::Rigidbody> _rigidbody;
  float _forceAmount = 0;
  float _deltaAcceptValue = 0;
  engine::Ref<engine::Transform> _targetTransform;
  bool IsHavingObjParticles = false;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  float _particleEmissionRates = 0;

  void PreInit();
  void OpenObject();
  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler);
  void Dispose();
  void OnDrag(const PointerData& data);
  void Release(const PointerData& data);
  void ThrowToCustomer();
  void TakeShoe();

  bool IsFinished() const { return _finished; }

 private:
  void SetEmission(float rate);

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::ScopedConnections _input;
  bool _finished = false;
  engine::Vector3 _initScale{1.0f};
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
