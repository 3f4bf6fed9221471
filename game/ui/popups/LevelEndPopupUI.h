#pragma once
// The level-end popup that closes every level: at each opening it instantiates its authored
// variant, stretches it to the popup and hands it the level-end parameters; the variant
// closes the popup. After closing, the variant is destroyed and the chain goes on: the next
// level, or the main world in host mode.
#include <any>

#include "game/framework/ui/PopupUI.h"
#include "game/ui/popups/LevelEndPopupVariantUI.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::UI::Popups {

class LevelEndPopupUI : public PopupUI {
 public:
  LevelEndPopupUI() { _type = PopupTypes::LevelCompletePopup; }

  static inline engine::OwnedEvent<LevelEndPopupUI> OnLevelEndPopUpOpening;

  // Authored: a template holding one LevelEndPopupVariantUI under a parent object.
  engine::Template Template;

  // Runs after the popup has closed: the next level, or the main world in host mode.
  static void OnPopupClosed();

  LevelEndPopupVariantUI* CurrentVariant() const { return _currentPopupObject.Get(); }

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override {}
  void OnAfterClose() override;

 private:
  engine::Ref<LevelEndPopupVariantUI> _currentPopupObject;
  engine::Ref<engine::GameObject> _instance;
};

}  // namespace MiniGameSystem::UI::Popups
