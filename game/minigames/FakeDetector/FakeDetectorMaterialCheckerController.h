#pragma once
// The material checker: lifted by 2 and turned -35 degrees about its up axis; its detecting
// volume is live only while it is lifted. A scan shows on its gauge and label ("wait" while
// scanning, "scan" otherwise) and a found material on one of its two material displays.
#include <string>
#include <vector>

#include "game/minigames/FakeDetector/FakeDetectorClueBehaviour.h"
#include "game/minigames/FakeDetector/FakeDetectorToolController.h"
#include "game/minigames/FakeDetector/TriggerDetector.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorMaterialCheckerController : public FakeDetectorToolController {
 public:
  static constexpr const char* ScanText = "scan";
  static constexpr const char* WaitText = "wait";

  engine::OwnedEvent<FakeDetectorMaterialCheckerController> EndTutorial;
  engine::Ref<TriggerDetector> materialCheckerTrigger;
  engine::Ref<engine::TextLabel3D> _text;
  engine::Ref<engine::GameObject> _obj1_mat;
  engine::Ref<engine::GameObject> _obj2_mat;
  engine::Ref<engine::SkinnedMeshRenderer> _filler;
  std::vector<engine::Ref<FakeDetectorClueBehaviour>> _clueBehaviours;
  bool IsScanning = false;
  bool _isTutorialEnd = false;

  void TutorialActivated() { _isTutorialEnd = false; }
  void SetOBJ(bool isObj1, bool isReset);
  void ChangeText(const std::string& text);

 protected:
  float LiftHeight() const override { return 2; }
  engine::Vector3 TurnAxis() const override { return engine::Vector3(0, 1, 0); }
  float TurnDegrees() const override { return -35; }
  void OnPickUp() override;
  void OnLifted() override;
  void OnReleaseStart() override;
  void OnBackAfterSoftImpact() override;

 private:
  void SetTriggerActive(bool active);
};

// Tweens a gauge's first blend-shape weight from where it is to `to`.
void TweenGauge(engine::GameObject* owner, engine::SkinnedMeshRenderer* gauge, float to, float seconds);

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
