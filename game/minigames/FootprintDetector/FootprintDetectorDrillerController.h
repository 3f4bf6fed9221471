#pragma once
// The drill: while pressed its trigger is on, its particles play and a continuous haptic runs;
// a loose rock piece that enters its trigger flies away.
#include "game/minigames/FootprintDetector/FootprintDetectorToolController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ParticleSystem.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

class FootprintDetectorDrillerController : public FootprintDetectorToolController {
 public:
  engine::Ref<engine::ParticleSystem> _drillParticle;
  engine::Ref<engine::ParticleSystem> _stoneParticle;
  engine::Ref<engine::Collider> _collider;

  void Initialize(GenericInputHandler* inputHandler);
  void Dispose();
  void OnSelect(const PointerData& data) override;
  void OnDrag(const PointerData& data) override;
  void OnRelease(const PointerData& data) override;
  void OnTriggerEnter(engine::Collider* other) override;

  bool IsContinousPlaying() const { return _isContinousPlaying; }

 private:
  void StartDrilling();

  bool _isContinousPlaying = false;
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
