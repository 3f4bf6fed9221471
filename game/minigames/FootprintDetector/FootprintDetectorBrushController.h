#pragma once
// The brush: while pressed it plays its brushing animation (whose clip carries the transient
// haptics) and its painting brush is shown, so it cleans the print where it passes; every
// frame of brushing the rock checks how much of the print has changed.
#include "game/minigames/FootprintDetector/FootprintDetectorToolController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

class FootprintDetectorObjectBehaviour;

class FootprintDetectorBrushController : public FootprintDetectorToolController {
 public:
  static constexpr const char* BrushingParameter = "Brushing";
  static constexpr const char* HapticEvent = "TransientHaptic";

  FootprintDetectorBrushController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::GameObject> _painterParent;

  void Initialize(GenericInputHandler* inputHandler, FootprintDetectorObjectBehaviour* objectBehaviour);
  void Dispose();
  void OnSelect(const PointerData& data) override;
  void OnDrag(const PointerData& data) override;
  void OnRelease(const PointerData& data) override;
  void Update() override;
  // Called by the brushing clip.
  void TransientHaptic(float sharpness);

  void Awake() override;
  void OnDestroy() override;

  bool CheckCounter() const { return _checkCounter; }

 private:
  void Brushing(bool on);

  engine::Ref<FootprintDetectorObjectBehaviour> _objectBehaviour;
  bool _checkCounter = false;
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
