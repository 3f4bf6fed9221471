/*
 * Builds the key collection's object tree in code and fills in the references its components work
 * with. A root carries the micro-game, with two branches below it: the bubble overlay with its
 * bubble and key, and the slot row with its slots and one moving key. Each component is linked to
 * its parent's field as soon as it exists, so the micro-game reaches both branches through its own
 * two references. The tree is handed back switched off, and activating it is left to the caller.
 */
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemTemplate.h"

#include <string>

#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemMicroGame.h"
#include "game/ui/overlays/FloatingItemsAuthoring.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using engine::GameObject;

namespace {

GameObject* Shown(const std::string& name, engine::Transform* parent) {
  auto* o = GameObject::Create(name, parent);
  o->AddComponent<engine::MeshRenderer>();
  return o;
}

}  // namespace

GameObject* BuildChestroomKeySystemTemplate(engine::Transform* parent) {
  auto* root = GameObject::Create("ChestroomKeySystem", parent);
  // Switched off before the first component is added, so the components and children below all
  // join an inactive hierarchy.
  root->SetActive(false);
  root->AddComponent<engine::RectTransform>();
  auto* manager = root->AddComponent<ChestroomKeySystemMicroGame>();
  manager->Is2DGame = true;
  manager->_timeScale = 1;

  auto* bubbleOverlayObject = GameObject::Create("KeyBubbleOverlay", root->transform());
  bubbleOverlayObject->SetActive(false);
  auto* bubbleOverlay = bubbleOverlayObject->AddComponent<Floating3DRewardedKeyBubbleOverlayUI>();
  // The four names are the triggers the bubble element sets on its animator, so they must match
  // its strings. The collider, animator and event detector fetched below have to come with these
  // graphics.
  auto* bubbleObject = UI::Overlays::BuildBubbleGraphics("KeyBubble", bubbleOverlayObject->transform(), {"Reset", "Open", "Hit", "Pop"});
  auto* bubble = bubbleObject->AddComponent<Floating3DRewardedKeyBubbleUIElement>();
  bubble->_speed = 1;
  bubble->_onlyBounceFromEdges = true;
  bubble->_movementCurve = engine::Ease::InOutSine;
  bubble->_collider = bubbleObject->GetComponent<engine::SphereCollider>();
  // The same collider as _collider, held under its base type: a pop switches off what is in this
  // list, so a collider left out would stay on.
  bubble->_colliders = {engine::Ref<engine::Collider>(bubble->_collider.Get())};
  bubble->_animator = bubbleObject->GetComponent<engine::Animator>();
  bubble->_animEventTriggerDetector = bubbleObject->GetComponent<Animation::AnimEventTriggerDetector>();
  bubble->_keyObject = Shown("Key", bubbleObject->transform());
  bubbleObject->SetActive(false);
  bubbleOverlay->_floating3DItemOverlayUiElement = bubble;
  manager->_keyBubbleOverlayUI = bubbleOverlay;

  auto* slotsObject = GameObject::Create("KeySlots", root->transform());
  slotsObject->SetActive(false);
  auto* slots = slotsObject->AddComponent<KeySlotsRect3DOverlayUI>();
  for (int i = 0; i < KeySlotCount; ++i) {
    auto* slotObject = GameObject::Create("KeySlot_" + std::to_string(i), slotsObject->transform());
    auto* element = slotObject->AddComponent<KeySlotRect3DOverlayUIElement>();
    element->Anchor = {0.5f, 1.0f};
    element->Pivot = {0.5f, 1.0f};
    // With a spacing of 1.2 the three slots stand at x = -1.2, 0 and 1.2. The i - 1 centres a row
    // of exactly three, so another KeySlotCount needs another offset.
    element->RectTransform = {KeySlotSpacing * static_cast<float>(i - 1), -0.2f, 1.0f, 1.0f};
    auto* slotGraphics = Shown("Slot", slotObject->transform());
    auto* keySlot = slotGraphics->AddComponent<KeySlot>();
    auto* activeKey = Shown("ActiveKey", slotGraphics->transform());
    activeKey->SetActive(false);
    keySlot->_activeKey = activeKey;
  }
  // One moving key serves the whole row, so it hangs under the row and not under a slot. It stays
  // hidden until a flight starts.
  auto* moving = Shown("MovingKey", slotsObject->transform());
  moving->SetActive(false);
  slots->_movingKey = moving->transform();
  manager->_keySlots = slots;
  return root;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
