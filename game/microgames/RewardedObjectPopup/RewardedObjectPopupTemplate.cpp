/*
 * Builds three popups through BuildRewardPopup, varying the component class, object name and
 * title. The helper returns the component, which sits on a child object, so each function takes
 * the root from the out parameter and returns that, still inactive.
 */
#include "game/microgames/RewardedObjectPopup/RewardedObjectPopupTemplate.h"

#include "game/microgames/RewardedObjectPopup/MysteryBox.h"
#include "game/microgames/RewardedObjectPopup/PopupAuthoring.h"
#include "game/microgames/RewardedObjectPopup/RewardedObjectPopup.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

engine::GameObject* BuildRewardedObjectPopupItemTemplate(engine::Transform* parent) {
  engine::GameObject* root = nullptr;
  Authoring::BuildRewardPopup<RewardedObjectPopup>("RewardedObjectPopupItem", "A new look", parent, &root);
  return root;
}

engine::GameObject* BuildRewardedObjectPopupCharacterTemplate(engine::Transform* parent) {
  engine::GameObject* root = nullptr;
  Authoring::BuildRewardPopup<RewardedObjectPopup>("RewardedObjectPopupCharacter", "A new character", parent, &root);
  return root;
}

engine::GameObject* BuildMysteryBoxTemplate(engine::Transform* parent) {
  engine::GameObject* root = nullptr;
  auto* box = Authoring::BuildRewardPopup<MysteryBox>("MysteryBox", "A gift box", parent, &root);
  // The gift box is paid for by video only.
  box->_buyMoneyButtonObject->SetActive(false);
  // The label stays in the tree, but the popup no longer refers to it, and ShowButtonsFor skips an
  // empty reference.
  box->_moneyText.Reset();
  return root;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
