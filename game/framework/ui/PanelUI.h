#pragma once
// Base of the panels; keyed by its authored type.
#include "game/framework/ui/BaseUI.h"
#include "game/framework/ui/UITypes.h"

namespace MiniGameSystem::UI {

class PanelUI : public BaseUI {
 public:
  PanelTypes _type = PanelTypes::GamePanel;
  PanelTypes PanelType() const { return _type; }
};

}  // namespace MiniGameSystem::UI
