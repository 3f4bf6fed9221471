#pragma once
// A small atom to inject. An injection of t seconds marks it injected at once and turns its
// colour to the target over t; then it settles back to its scale, its orbit and label grow,
// it leaves the aimed-at layers for layer 0 and it says it is injected.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class AtomBehaviour : public engine::Behaviour {
 public:
  static constexpr float PunchScale = 1.15f;
  static constexpr float PunchSeconds = 0.05f;
  static constexpr float SettleSeconds = 0.1f;
  static constexpr float PivotScale = 2.0f;
  static constexpr float LabelScale = 1.125f;
  static constexpr float GrowSeconds = 0.4f;
  static constexpr int InjectedLayer = 0;

  AtomBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<AtomBehaviour> OnInjected;
  engine::Ref<engine::GameObject> _elementName;
  engine::Ref<engine::Renderer> _mesh;
  engine::Ref<engine::GameObject> _pivot;
  engine::Color _targetColor;
  engine::Ref<engine::ParticleSystem> _explode;
  engine::Vector3 _initialScale{1.0f};

  bool Injected() const { return _injected; }

  void OnInjection(float seconds);
  // To 1.15 times its scale and back, once.
  void ScaleUp();
  // The mesh hidden, the label and the orbit off, the explosion played.
  void Explode();

  void Start() override { _initialScale = transform()->localScale(); }

 private:
  void Complete();

  bool _injected = false;
};

// Marks a small atom's object.
class SmallAtomBehaviour : public engine::Behaviour {
 public:
  SmallAtomBehaviour() { SetFrameCallbacks(engine::CallbackNone); }
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
