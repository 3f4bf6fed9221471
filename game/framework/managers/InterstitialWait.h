#pragma once
// Waits for the interstitial to have closed ("MediationInt_OnAdHiddenEvent") or to have
// failed to show ("MediationInt_OnAdDisplayFailedEvent"), whichever comes first, in either
// payload form: runs its action once and removes every one of its listeners.
#include <functional>
#include <memory>

#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::Managers {

class InterstitialWait : public std::enable_shared_from_this<InterstitialWait> {
 public:
  static std::shared_ptr<InterstitialWait> Start(std::function<void()> action);
  // The interstitial is in its gap or none is ready: nothing to wait for.
  static bool NothingToWaitFor();

  // Removes the listeners without running the action.
  void Cancel();
  bool IsPending() const { return _pending; }

 private:
  InterstitialWait() = default;
  void Fire();
  void RemoveListeners();

  std::function<void()> _action;
  bool _pending = false;
  com::quillop::sdk::SdkCallback _onHiddenPlain;
  com::quillop::sdk::SdkCallback _onFailedPlain;
  com::quillop::sdk::SdkObjectCallback _onHidden;
  com::quillop::sdk::SdkObjectCallback _onFailed;
};

}  // namespace MiniGameSystem::Managers
