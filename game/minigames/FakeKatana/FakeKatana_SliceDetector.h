#pragma once
// On the blade, with its trigger volume: whatever tagged "Sliceable" enters it is cut, with
// the particles and a short continuous haptic.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"

namespace MiniGames::FakeKatana {

class FakeKatana_Slicer;

class FakeKatana_SliceDetector : public engine::Behaviour {
 public:
  static constexpr float HapticIntensity = 0.27f, HapticSharpness = 1, HapticSeconds = 0.25f;

  FakeKatana_SliceDetector() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<FakeKatana_Slicer> _slicer;
  engine::Ref<engine::ParticleSystem> _particle;

  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace MiniGames::FakeKatana
