#pragma once
// The SDK's no-touch interstitial controller as the game meets it: a component that counts
// toward an interstitial only while enabled. This minimal form keeps the switch; the
// countdown comes with the SDK service.
#include "platform/engine/Component.h"

namespace com::quillop::sdk {

class NoTouchInterstitialController : public engine::Behaviour {
 public:
  NoTouchInterstitialController() { SetFrameCallbacks(engine::CallbackNone); }

  void Enable() { _isCounting = true; }
  void Disable() { _isCounting = false; }
  bool IsCounting() const { return _isCounting; }

 private:
  bool _isCounting = false;
};

}  // namespace com::quillop::sdk
