#pragma once
// The ultraviolet lamp: lifted by 2 and turned 55 degrees about its up axis; its lit area and
// light show while it is held. The first pick-up raises EndTutorial until TutorialActivated.
#include <vector>

#include "game/minigames/FakeDetector/FakeDetectorToolController.h"
#include "game/minigames/FakeDetector/TriggerDetector.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorUVLighterController : public FakeDetectorToolController {
 public:
  engine::OwnedEvent<FakeDetectorUVLighterController> EndTutorial;
  engine::Ref<engine::GameObject> UV_Area;
  engine::Ref<engine::GameObject> _light;
  std::vector<engine::Ref<engine::GameObject>> _objects;
  engine::Ref<TriggerDetector> uvLightTriggerDetector;
  bool _isTutorialEnd = false;

  void SetRewardedStatus();
  void TutorialActivated() { _isTutorialEnd = false; }

 protected:
  float LiftHeight() const override { return 2; }
  engine::Vector3 TurnAxis() const override { return engine::Vector3(0, 1, 0); }
  float TurnDegrees() const override { return 55; }
  void OnPickUp() override;
  void OnReleaseStart() override;
  void OnBackBeforeSoftImpact() override;

 private:
  void ShowLight(bool shown);
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
