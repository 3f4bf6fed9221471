#pragma once
// The money bubble's element. Its static event is declared here for the save data, which
// credits the money; the bubble itself comes with the floating overlays.
#include "game/framework/gamedata/FeedbackType.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI::Overlays {

class Floating3DRewardedMoneyBubbleUIElement {
 public:
  // amount, isSecondary, feedback
  static inline engine::OwnedEvent<Floating3DRewardedMoneyBubbleUIElement, int, bool, const GameData::FeedbackTypeList&> RewardedWatched;
};

}  // namespace MiniGameSystem::UI::Overlays
