#pragma once
// The fill bar over a lamp or magnifier clue: its animator's "FillAmount" runs from 0 (empty)
// to 1 (full); the real or fake particle plays on reveal.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorFillBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* FillAmountParameter = "FillAmount";

  FakeDetectorFillBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _fillerAnimator;
  engine::Ref<engine::ParticleSystem> _realParticle;
  engine::Ref<engine::ParticleSystem> _fakeParticle;
  engine::Ref<engine::GameObject> _fillObjParent;

  void Open();
  void Close();
  void SetFillAmount(float amount);
  void PlayParticle(bool isFake);
  void PlayContHaptic();
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
