/*
 * Creates a variant at the start of each opening, initialises it once the opening is over and
 * destroys it after closing, so no state carries over between openings. In between, the variant's
 * two choices are passed on as static events until closing begins.
 */
#include "game/ui/popups/RewardedOptionPopupUI.h"

#include "game/framework/ui/ISaltScripts.h"
#include "game/ui/popups/VariantHosting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::UI::Popups {

void RewardedOptionPopupUI::OnInitialize() { gameObject()->SetActive(false); }

void RewardedOptionPopupUI::OnBeforeOpen(const std::any&) {
  engine::GameObject* instance = nullptr;
  auto* variant =
      InstantiateVariant<RewardedOptionPopupVariantUI>(Template, gameObject(), instance, "RewardedOptionPopupUI");
  // Kept even when no variant was found, so that OnAfterClose can still destroy the instance.
  _instance = instance;
  _currentPopupObject = variant;
  if (variant) {
    // A variant with ISaltScripts is switched on through its own Enable, the others by activating
    // their object.
    if (auto* salt = dynamic_cast<ISaltScripts*>(variant))
      salt->Enable();
    else
      variant->gameObject()->SetActive(true);
    auto* parent = variant->transform()->parent();
    StretchToPopup(parent ? parent->gameObject() : nullptr, gameObject());
    _variantButtons += variant->RetryButtonClicked.Subscribe<&RewardedOptionPopupUI::OnRetry>(this);
    _variantButtons += variant->NoThanksButtonClicked.Subscribe<&RewardedOptionPopupUI::OnNoThanks>(this);
  }
  OnRewardedOptionPopUpOpening.Raise();
}

void RewardedOptionPopupUI::OnAfterOpen(const std::any&) {
  if (_currentPopupObject) _currentPopupObject->Initialize();
}

void RewardedOptionPopupUI::OnBeforeClose() { _variantButtons.DisconnectAll(); }

void RewardedOptionPopupUI::OnAfterClose() {
  // The variant sits under a parent object, so destroying that parent removes both; the instance
  // is the fallback when there is no variant or parent.
  auto* parent = _currentPopupObject ? _currentPopupObject->transform()->parent() : nullptr;
  if (parent)
    engine::Destroy(parent->gameObject());
  else if (_instance)
    engine::Destroy(_instance);
  _currentPopupObject = nullptr;
  _instance = nullptr;
}

}  // namespace MiniGameSystem::UI::Popups
