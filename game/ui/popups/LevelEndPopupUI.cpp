/*
 * Carries the level-end popup from opening to the next step of the game. OnBeforeOpen creates the
 * variant, OnAfterOpen starts it with the parameters, and once the popup has closed OnAfterClose
 * destroys it and calls OnPopupClosed.
 */
#include "game/ui/popups/LevelEndPopupUI.h"

#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MGSBridge.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/ui/popups/VariantHosting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Popups {

void LevelEndPopupUI::OnPopupClosed() {
  using Managers::GameManager;
  // In host mode the bridge decides what follows, so no level is loaded from here.
  if (GameManager::Exists() && GameManager::IsCallableMGS()) {
    if (Managers::MGSBridge::Instance) Managers::MGSBridge::Instance->OnLevelEndPopupClosed();
    return;
  }
  if (auto* levelManager = GameManager::LevelManager()) levelManager->LoadNextLevel();
}

void LevelEndPopupUI::OnInitialize() { gameObject()->SetActive(false); }

void LevelEndPopupUI::OnBeforeOpen(const std::any&) {
  engine::GameObject* instance = nullptr;
  auto* variant = InstantiateVariant<LevelEndPopupVariantUI>(Template, gameObject(), instance, "LevelEndPopupUI");
  // Kept apart from the variant so that OnAfterClose can still destroy the instance when it holds
  // no variant.
  _instance = instance;
  _currentPopupObject = variant;
  if (variant) {
    variant->Enable();
    StretchToPopup(variant->ParentObject(), gameObject());
    variant->transform()->SetLocalPosition(engine::Vector3(0));
  }
  OnLevelEndPopUpOpening.Raise();
}

void LevelEndPopupUI::OnAfterOpen(const std::any& parameters) {
  if (_currentPopupObject) {
    _currentPopupObject->Initialize(parameters);
    return;
  }
  // Without a variant nothing would ever close the popup: the chain goes on at once.
  engine::Debug::LogError("LevelEndPopupUI: no variant to show; closing at once");
  Managers::ScreenCalls::CloseCurrentPopup(nullptr);
}

void LevelEndPopupUI::OnAfterClose() {
  if (_currentPopupObject && _currentPopupObject->ParentObject())
    engine::Destroy(_currentPopupObject->ParentObject());
  else if (_instance)
    engine::Destroy(_instance);
  // Both references are cleared before OnPopupClosed, which may already load the next level.
  _currentPopupObject = nullptr;
  _instance = nullptr;
  OnPopupClosed();
}

}  // namespace MiniGameSystem::UI::Popups
