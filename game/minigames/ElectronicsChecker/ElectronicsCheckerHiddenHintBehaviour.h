#pragma once
// One hidden hint inside the device, with a trigger volume of its own: scanned once by the
// X-ray scanner, felt once by the hands; its indicator shows the feel progress.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

class ElectronicsCheckerHiddenHintBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* FillAmountParameter = "FillAmount";
  static constexpr float IndicatorSeconds = 0.1f;
  static constexpr float HapticIntensity = 0.15f;
  static constexpr float HapticSharpness = 0.3f;
  static constexpr float HapticSeconds = 99;

  ElectronicsCheckerHiddenHintBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _fillerAnimation;
  engine::Ref<engine::GameObject> _fillObjParent;
  bool IsFake = false;
  bool IsXrayed = false;
  bool IsFound = false;

  void Open();
  void Close();
  void SetFillAmount(float amount);
  void PlayContHaptic();
};

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
