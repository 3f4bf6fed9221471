#pragma once
// Base of the overlays; keyed by its authored type. `Updated` is raised after the render
// resolution changed, for overlays that place things in screen space.
#include "game/framework/ui/BaseUI.h"
#include "game/framework/ui/UITypes.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI {

class OverlayUI : public BaseUI {
 public:
  OverlayTypes _type = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
  OverlayTypes OverlayType() const { return _type; }

  static inline engine::OwnedEvent<OverlayUI> Updated;
  static void UpdateOverlays() { Updated.Raise(); }
};

}  // namespace MiniGameSystem::UI
