#pragma once
// The smell detector: lifted by 1 and turned -25 degrees about its up axis; it detects by
// itself. Held over an unfound smell clue it smells for `_delayTimeToDetect` seconds (a tween
// on its own object, which leaving the clue does not stop and releasing the tool does) and
// then reveals the clue; its four state displays show one state at a time.
#include "game/minigames/FakeDetector/FakeDetectorToolController.h"
#include "game/minigames/FakeDetector/ToolType.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorSmellDetector : public FakeDetectorToolController {
 public:
  enum class SmellState { Normal = 0, Smelling = 1, SmelledReal = 2, SmelledFake = 3 };

  engine::OwnedEvent<FakeDetectorSmellDetector, FakeDetectorScripts::ToolType, bool> OnFound;
  engine::Ref<engine::SkinnedMeshRenderer> _filler;
  engine::Ref<engine::Animator> _animator;
  float _delayTimeToDetect = 0;
  engine::Ref<engine::GameObject> _normalState;
  engine::Ref<engine::GameObject> _smellingState;
  engine::Ref<engine::GameObject> _realSmell;
  engine::Ref<engine::GameObject> _fakeSmell;
  bool _isContinousHapticOn = false;

  void ChangeSmellState(SmellState state);
  SmellState State() const { return _state; }

  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 protected:
  float LiftHeight() const override { return 1; }
  engine::Vector3 TurnAxis() const override { return engine::Vector3(0, 1, 0); }
  float TurnDegrees() const override { return -25; }
  void BeforeInitialize() override;
  void OnPickUp() override;
  void OnLifted() override;
  void OnReleaseStart() override;
  void OnBackBeforeSoftImpact() override;
  void OnBackAfterSoftImpact() override;

 private:
  void SetGauge(float weight);
  SmellState _state = SmellState::Normal;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
