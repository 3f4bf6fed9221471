#pragma once
// The plain level-complete screen: the level label, the particle transition on success, and
// an opening animation after which the popup closes by itself.
#include "game/ui/popups/LevelEndPopupVariantUI.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::Popups {

class LevelCompletePopupUIVariant : public LevelEndPopupVariantUI {
 public:
  engine::Ref<engine::TextLabel> _levelText;  // authored text: the word before the number

  void Initialize(const std::any& parameters) override;
};

}  // namespace MiniGameSystem::UI::Popups
