#pragma once
// The inspection bar: its image's fill shows how long the pair has been inspected. Shown, it
// grows in with an out-back scale; hidden, it shrinks away and ignores further fills.
#include "platform/engine/Component.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

class FakeSunglassesInspectBar : public engine::Behaviour {
 public:
  FakeSunglassesInspectBar() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Image> _fillImage;
  float _barAnimTime = 0.25f;

  void SetActive(bool active);
  // The fill becomes value / total; ignored while hidden or for a total that is not positive.
  void FillBar(float value, float total);

  bool IsDisabled() const { return _isDisabled; }

 private:
  bool _isDisabled = false;
};

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
