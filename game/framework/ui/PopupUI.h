#pragma once
// Base of the popups; keyed by its authored type. The background blocker is a full-screen
// image behind the popup's content that stops touches from reaching what lies below.
#include "game/framework/ui/BaseUI.h"
#include "game/framework/ui/UITypes.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"

namespace MiniGameSystem::UI {

class PopupUI : public BaseUI {
 public:
  engine::Ref<engine::Image> _backGroundInputBlocker;
  PopupTypes _type = PopupTypes::LevelCompletePopup;
  PopupTypes PopupType() const { return _type; }
};

}  // namespace MiniGameSystem::UI
