#pragma once
// The second-chance popup. Its two button events are declared here for the mini-game host,
// which wires them to a mini-game with a fail screen; the popup comes with the second-chance
// screens.
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI::Popups {

class RewardedOptionPopupUI {
 public:
  static inline engine::Event<> WatchRewardedButtonClicked;
  static inline engine::Event<> NoThanksClicked;
};

}  // namespace MiniGameSystem::UI::Popups
