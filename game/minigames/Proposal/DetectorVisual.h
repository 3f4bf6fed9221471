#pragma once
// The detector's lights. While counting, every physics step adds one; each
// _timeIndicatorFillFrameCount steps the next time light comes on (a medium haptic, but for
// the last light); the last light completes the point: the lights reset and the controller
// moves on to the next point. The green, red and gray lights tell whether the sensing
// trigger is on the point; once closed they no longer change.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class DetectorVisual : public engine::Behaviour {
 public:
  enum class DetectLightType { Red = 0, Green = 1, Gray = 2, Closed = 3 };

  DetectorVisual() { SetFrameCallbacks(engine::CallbackFixedUpdate); }

  std::vector<engine::Ref<engine::GameObject>> _timeFilledLights;
  int _timeIndicatorFillFrameCount = 0;
  bool _timeIndicatorIsOn = false;
  engine::Ref<engine::GameObject> _fakeTextLight;
  engine::Ref<engine::GameObject> _realTextLight;
  engine::Ref<engine::GameObject> _detectLightGreen;
  engine::Ref<engine::GameObject> _detectLightRed;
  engine::Ref<engine::GameObject> _checkingLight;

  void DetectLightSet_Green();
  void DetectLightSet_Red();
  void DetectLightSet_Gray();
  void SetClosed() { _detectLightType = DetectLightType::Closed; }
  void OpenText_Fake();
  // Unbound: the code never shows the real verdict.
  void OpenText_Real();
  void ResetComplete();
  void FixedUpdate() override;

  DetectLightType LightType() const { return _detectLightType; }
  int FrameCounter() const { return _timeIndicatorFrameCounter; }
  int LitIndex() const { return _filledTimeIndicatorCounter; }

 private:
  static void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
  }

  int _timeIndicatorFrameCounter = 0;
  int _filledTimeIndicatorCounter = -1;
  DetectLightType _detectLightType = DetectLightType::Gray;
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
