/*
 * Assembles the money bubble overlays in code: an overlay object, a child with the floating
 * element, and a template whose factory builds the bubble when the element instantiates it. The
 * parts are tied together by names: the element sets the triggers "Pop" and "Hit", which
 * BubbleController turns into states, and the pop clip's event reaches the element through the
 * detector on the bubble.
 */
#include "game/ui/overlays/FloatingItemsAuthoring.h"

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleOverlayUI.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::UI::Overlays {

// With layer 21 the mask is 1 << 21 = 2097152. Repeated calls set the same name, so
// BuildBubbleGraphics can call this for each bubble.
int FloatingItemsMask() {
  engine::LayerMask::SetLayerName(FloatingItemsLayer, FloatingItemsLayerName);
  return 1 << FloatingItemsLayer;
}

std::shared_ptr<engine::AnimatorController> BubbleController(const std::string& name,
                                                             const std::vector<std::string>& triggers) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  // Added first, so that it is state 0, the target of the return transition below.
  c->AddState("Idle", engine::AnimationClip::Create(name + "_Idle", 1.0f, true));
  for (const auto& trigger : triggers) {
    c->AddTrigger(trigger);
    // Any trigger other than "Pop" gets the hit length: for "MoneyBubble" with {"Pop", "Hit"} the
    // clips are MoneyBubble_Pop of 0.5 s and MoneyBubble_Hit of 0.25 s.
    auto clip = engine::AnimationClip::Create(name + "_" + trigger, trigger == "Pop" ? BubblePopSeconds : BubbleHitSeconds);
    // Placed at the clip's full length, so the pop is seen to its end before the element closes
    // the overlay. Without this event a popped bubble's overlay would stay open.
    if (trigger == "Pop") clip->AddEvent(BubblePopSeconds, "OnAnimEventNonParam");
    const int state = c->AddState(trigger, clip);
    // The source -1 means any state, so a pop can also start in the middle of a hit.
    c->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
    // A hit falls back to idle without a condition. Pop gets no way back, since the overlay closes
    // when it ends.
    if (trigger != "Pop") c->AddTransition(state, 0);
  }
  return c;
}

engine::GameObject* BuildBubbleGraphics(const std::string& name, engine::Transform* parent,
                                        const std::vector<std::string>& triggers) {
  FloatingItemsMask();
  auto* bubble = engine::GameObject::Create(name, parent);
  bubble->layer = FloatingItemsLayer;
  bubble->AddComponent<engine::SphereCollider>()->SetRadius(BubbleRadius);
  bubble->AddComponent<engine::MeshRenderer>();
  auto* animator = bubble->AddComponent<engine::Animator>();
  // The pop still plays and sends its end event when the game's time scale is 0.
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  animator->SetController(BubbleController(name, triggers));
  bubble->AddComponent<Animation::AnimEventTriggerDetector>();
  return bubble;
}

Floating3DRewardedMoneyBubbleOverlayUI* BuildMoneyBubbleOverlay(engine::Transform* parent, OverlayTypes type) {
  // Any type other than the secondary one is built as a primary bubble, with the amount 250.
  const bool secondary = type == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
  auto* object = engine::GameObject::Create(ToString(type), parent);
  object->SetActive(false);
  auto* overlay = object->AddComponent<Floating3DRewardedMoneyBubbleOverlayUI>();
  overlay->_type = type;
  auto* elementObject = engine::GameObject::Create("MoneyBubbleElement", object->transform());
  // Inactive while its fields are filled in, because the element's OnEnable already reads the type
  // and the template.
  elementObject->SetActive(false);
  auto* element = elementObject->AddComponent<Floating3DRewardedMoneyBubbleUIElement>();
  element->_moneyBubbleType = type;
  element->_speed = 1;
  element->_onlyBounceFromEdges = true;
  element->_movementCurve = engine::Ease::InOutSine;
  const int amount = secondary ? SecondaryBubbleAmount : PrimaryBubbleAmount;
  element->_moneyBubbleTemplate = {std::string("MoneyBubble") + (secondary ? "Secondary" : "Primary"),
                                   [amount](engine::Transform* p) {
                                     auto* bubble = BuildBubbleGraphics("MoneyBubble", p, {"Pop", "Hit"});
                                     bubble->AddComponent<MoneyBubbleAmountHolder>()->RewardAmount = amount;
                                     return bubble;
                                   }};
  overlay->_floating3DItemOverlayUiElement = element;
  return overlay;
}

}  // namespace MiniGameSystem::UI::Overlays
