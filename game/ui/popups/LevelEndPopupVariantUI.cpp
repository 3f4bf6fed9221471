/*
 * Drives a variant through its animator: Initialize starts the opening, and the animation's own
 * events trigger the closing and then close the popup. Without a detector no event arrives, and
 * this base class doesn't close the popup by itself.
 */
#include "game/ui/popups/LevelEndPopupVariantUI.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/managers/ScreenCalls.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Popups {

engine::GameObject* LevelEndPopupVariantUI::ParentObject() const {
  auto* parent = gameObject()->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

void LevelEndPopupVariantUI::ListenToAnimEvents(bool on) {
  // Disconnecting first leaves one subscription at most, however often listening is switched on.
  _animEvents.DisconnectAll();
  if (on && _animEventTriggerDetector)
    _animEvents += _animEventTriggerDetector->AnimEventOccured.Subscribe<&LevelEndPopupVariantUI::OnAnimEvent>(this);
}

void LevelEndPopupVariantUI::Initialize(const std::any&) {
  ListenToAnimEvents(true);
  if (_animator) _animator->SetTrigger(Config::GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void LevelEndPopupVariantUI::OnAnimEventOccured(const std::string& name) {
  if (name == "OnEnableFinished") {
    if (_animator) _animator->SetTrigger("Close");
  } else if (name == "OnDisableFinished") {
    FinishClosing();
  }
}

void LevelEndPopupVariantUI::FinishClosing() {
  // Listening ends before the popup is closed, so a late animation event can't close another one.
  ListenToAnimEvents(false);
  Managers::ScreenCalls::CloseCurrentPopup(nullptr);
}

bool LevelEndPopupVariantUI::Success(const std::any& parameters) {
  // The pointer form of any_cast gives null on a wrong type and doesn't throw, so missing, empty
  // or mistyped parameters count as failure.
  const auto* list = std::any_cast<Managers::LevelEndParameters>(&parameters);
  if (!list || list->empty()) return false;
  const auto* success = std::any_cast<bool>(&(*list)[0]);
  return success && *success;
}

}  // namespace MiniGameSystem::UI::Popups
