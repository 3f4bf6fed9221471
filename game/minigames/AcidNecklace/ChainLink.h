#pragma once
// A necklace's reaction to the acid: its first dip bubbles (and shines, when real), its first
// way out stops the bubbles and turns its colour to the target over a second. The first
// necklace also colours its label and raises OnCompleted; the second morphs its two blend
// shapes while dipped, colours every material and raises OnCompleted.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

class ChainLink : public engine::Behaviour {
 public:
  static constexpr float ColorSeconds = 1.0f;

  ChainLink() { SetFrameCallbacks(engine::CallbackNone); }

  bool Fake = false;
  engine::Ref<engine::ParticleSystem> _shine;
  engine::Ref<engine::ParticleSystem> _bubbles;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Color _targetColor = engine::Color::White();

  bool TouchedAcid() const { return _touchedAcid; }
  bool LeftAcid() const { return _leftAcid; }

  virtual void OnTouchedToAcid();
  virtual void OnOutOfAcid();

 protected:
  // The renderer's own material moves linearly from its colour to the target colour.
  void ColorTo(engine::Renderer* renderer, engine::Material* material);

 private:
  bool _touchedAcid = false;
  bool _leftAcid = false;
};

// The first necklace.
class SpecialChainOG : public ChainLink {
 public:
  engine::OwnedEvent<SpecialChainOG> OnCompleted;
  engine::Ref<engine::MeshRenderer> _textOG;
  engine::Ref<engine::ParticleSystem> _particleOG;

  void OnTouchedToAcid() override;
  void OnOutOfAcid() override;
};

// The second necklace.
class SpecialChainOptimus : public ChainLink {
 public:
  static constexpr float MorphSeconds = 2.0f;

  engine::OwnedEvent<SpecialChainOptimus> OnCompleted;
  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  engine::Ref<engine::ParticleSystem> _glitter;

  void PlayGlitter();
  void OnTouchedToAcid() override;
  void OnOutOfAcid() override;
};

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
