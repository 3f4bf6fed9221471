/*
 * Builds the strip's object tree in code and returns its root still inactive. The root has two
 * branches: a holder with the ToolsetMicroGame component, and the main object with everything the
 * player sees. As each piece is created, its reference is stored in the component, which later
 * reaches the pieces only through those fields. The loop gives the slots a common base and then
 * branches by index for the lock, tags and button role.
 */
#include "game/microgames/Toolset/ToolsetTemplate.h"

#include <string>

#include "game/microgames/RewardedObjectPopup/PopupAuthoring.h"
#include "game/microgames/Toolset/ToolsetMicroGame.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using Authoring::Element;

engine::GameObject* BuildToolsetTemplate(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Toolset", parent);
  root->SetActive(false);
  root->AddComponent<engine::RectTransform>();
  // The component sits beside the main object, not on it, so switching the main object off leaves
  // the component's own object alone. ParentObject() relies on this holder being a direct child of
  // the root.
  auto* holder = engine::GameObject::Create("ToolsetMicroGame", root->transform());
  holder->AddComponent<engine::RectTransform>();
  auto* toolset = holder->AddComponent<ToolsetMicroGame>();
  toolset->Is2DGame = true;
  toolset->_stayOpen = true;
  toolset->_hideGamePanel = false;
  toolset->_timeScale = 1;
  toolset->_regularColor = engine::Color(0.8f, 0.8f, 0.8f, 1);
  toolset->_selectedColor = engine::Color(0.3f, 0.9f, 0.3f, 1);

  auto* main = Element("Main", root->transform(), {0, 0}, {1080, 1920});
  main->SetActive(false);
  toolset->_mainObject = main;
  // Only the closing trigger is given ClosedEvent, the name OnAnimEventOccured waits for before
  // deactivating. The trigger names come from the component's constants, so both sides stay in
  // step.
  toolset->_animator = Authoring::TriggeredAnimator(main, "Toolset",
                                                    {{ToolsetMicroGame::OpenTrigger, 0.4f, ""},
                                                     {ToolsetMicroGame::CloseTrigger, 0.4f, ToolsetMicroGame::ClosedEvent},
                                                     {ToolsetMicroGame::BuyPaidTrigger, 0.5f, ""},
                                                     {ToolsetMicroGame::GetRewardedTrigger, 0.5f, ""}},
                                                    false);
  // Nothing in this function adds a detector to main directly, so the lookup must follow the
  // animator's setup.
  toolset->_animEventTriggerDetector = main->GetComponent<Animation::AnimEventTriggerDetector>();

  auto* strip = Element("Strip", main->transform(), {0, -760}, {900, 260});
  for (int slot = 0; slot < ToolsetMicroGame::SlotCount; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    // The slots sit at x = -300, 0 and 300; being 260 wide, they leave gaps of 40 between them.
    auto* object = Element("Slot_" + std::to_string(slot), strip->transform(), {-300.0f + 300.0f * slot, 0}, {260, 260});
    // The frame is the slot object's own image and the picture a separate child, so SetSlot can
    // tint the frame without touching the picture's colour.
    toolset->_selectedFrameRenderers[i] = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    toolset->_rewardedObjectImages[i] =
        Element("Picture", object->transform(), {0, 10}, {200, 200})->AddComponent<engine::Image>();
    // Entry 0 of _locks and _tags therefore stays empty, which SetSlot allows for.
    if (slot == 0) {
      toolset->_toolsetNoThanksButton = button;
      continue;  // the default item: no lock, no tag
    }
    auto* lock = Element("Lock", object->transform(), {0, 10}, {120, 120});
    lock->AddComponent<engine::Image>();
    toolset->_locks[i] = lock->GetComponent<engine::RectTransform>();
    auto* tag = Element("Tag", object->transform(), {0, -110}, {240, 70});
    toolset->_tags[i] = tag->GetComponent<engine::RectTransform>();
    if (slot == 1) {
      toolset->_toolsetBuyMoneyButton = button;
      // Both price tags fill the same rectangle, as SetPriceTagAvailable shows one at a time. They
      // hang under the tag, so hiding the tag hides whichever is active.
      auto* available = Element("PriceTagAvailable", tag->transform(), {0, 0}, {240, 70});
      available->AddComponent<engine::Image>();
      toolset->_coinItemPriceAvailable =
          Element("Price", available->transform(), {0, 0}, {200, 60})->AddComponent<engine::TextLabel>();
      auto* locked = Element("PriceTagLocked", tag->transform(), {0, 0}, {240, 70});
      locked->AddComponent<engine::Image>();
      toolset->_coinItemPriceLocked =
          Element("Price", locked->transform(), {0, 0}, {200, 60})->AddComponent<engine::TextLabel>();
      toolset->_priceTagAvailable = available;
      toolset->_priceTagLocked = locked;
    } else {
      // With three slots this branch is slot 2 alone; a fourth slot would overwrite the rewarded
      // button and animator.
      toolset->_toolsetRewardedButton = button;
      tag->AddComponent<engine::Image>();
      Element("Label", tag->transform(), {0, 0}, {200, 60})->AddComponent<engine::TextLabel>()->text = "Video";
      // A child of the slot and not of the tag: DoOnRewardedAdWatched starts it and then selects
      // the item, which hides the tag and would hide the celebration too.
      auto* celebration = Element("Celebration", object->transform(), {0, 0}, {260, 260});
      toolset->_rewardedAnimator =
          Authoring::TriggeredAnimator(celebration, "ToolsetRewarded", {{ToolsetMicroGame::PlayTrigger, 0.6f, ""}}, false);
    }
  }
  return root;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
