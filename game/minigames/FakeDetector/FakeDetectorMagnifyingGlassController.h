#pragma once
// The magnifying glass: lifted by 3 and tipped 55 degrees about its right axis; its skin
// follows the selected rewarded item.
#include <vector>

#include "game/minigames/FakeDetector/FakeDetectorToolController.h"
#include "game/minigames/FakeDetector/TriggerDetector.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorMagnifyingGlassController : public FakeDetectorToolController {
 public:
  std::vector<engine::Ref<engine::GameObject>> _objects;
  engine::Ref<TriggerDetector> magnifyingGlassTriggerDetector;

  void SetRewardedStatus();

 protected:
  float LiftHeight() const override { return 3; }
  engine::Vector3 TurnAxis() const override { return engine::Vector3(1, 0, 0); }
  float TurnDegrees() const override { return 55; }
  void OnPickUp() override;
  void OnReleaseStart() override;
};

// Hides every skin and shows the one of the selected rewarded item (checked against the list).
void ShowSelectedSkin(const std::vector<engine::Ref<engine::GameObject>>& skins, const char* tool);

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
