/*
 * Builds 2D object trees on one primitive, Element, which gives every object a rect, a position
 * and a size. TriggeredAnimator puts an animator and an event relay on an object, and
 * AuthorRewardPopup uses it for the popup's main object, then stores what it creates in the
 * popup's fields. BuildRewardPopup calls AuthorRewardPopup with a root it has already made
 * inactive, so the wiring is finished before the popup can show.
 */
#include "game/microgames/RewardedObjectPopup/PopupAuthoring.h"

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Authoring {

using engine::GameObject;

GameObject* Element(const std::string& name, engine::Transform* parent, const engine::Vector2& at,
                    const engine::Vector2& size) {
  auto* object = GameObject::Create(name, parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return object;
}

engine::Button* ScreenButton(const std::string& name, engine::Transform* parent, const engine::Vector2& at) {
  // AuthorRewardPopup finds this holder as the button's direct parent, so a layer put between the
  // two would make it store the wrong object.
  auto* holder = Element(name + "Parent", parent, at, {520, 180});
  auto* object = Element(name, holder->transform(), {0, 0}, {520, 180});
  object->AddComponent<engine::Image>();
  // The label takes the object's name, so renaming a button also changes the text on screen.
  Element("Label", object->transform(), {0, 0}, {480, 120})->AddComponent<engine::TextLabel>()->text = name;
  return object->AddComponent<engine::Button>();
}

engine::Animator* TriggeredAnimator(GameObject* object, const std::string& name, const std::vector<TriggeredClip>& clips,
                                    bool unscaled) {
  auto controller = std::make_shared<engine::AnimatorController>(name);
  controller->AddState("Idle", engine::AnimationClip::Create(name + "_Idle", 1.0f, true));
  // Each entry becomes a trigger, a state of the same name and a transition between them. For the
  // popup's "Open", 0.6 seconds with "FinishWatched", the clip raises that text at 0.6.
  for (const auto& clip : clips) {
    controller->AddTrigger(clip.trigger);
    auto animation = engine::AnimationClip::Create(name + "_" + clip.trigger, clip.seconds);
    if (!clip.endEvent.empty()) animation->AddEvent(clip.seconds, "OnAnimEvent", clip.endEvent);
    const int state = controller->AddState(clip.trigger, animation);
    // A source of -1 stands for any state, so "Close" can cut into "Start" before its 0.4 seconds
    // are over.
    controller->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, clip.trigger);
  }
  auto* animator = object->AddComponent<engine::Animator>();
  if (unscaled) animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  animator->SetController(std::move(controller));
  // Callers fetch this relay with GetComponent after the function returns.
  object->AddComponent<Animation::AnimEventTriggerDetector>();
  return animator;
}

void AuthorRewardPopup(RewardPopupBase& popup, GameObject* root, const std::string& title) {
  root->AddComponent<engine::RectTransform>();
  popup.gameObject()->AddComponent<engine::RectTransform>();
  popup.Is2DGame = true;
  popup._stayOpen = false;
  popup._hideGamePanel = true;
  popup._showMoneyInPanel = false;
  popup._timeScale = 0;

  auto* main = Element("Main", root->transform(), {0, 0}, {1080, 1920});
  main->SetActive(false);
  popup._mainObject = main;
  main->AddComponent<engine::Image>();  // the dimmed backdrop
  // The popup sets the time scale to 0, so its animator has to run on unscaled time; on game time
  // the closing clips would never reach their end events and the popup would stay open.
  popup._animator = TriggeredAnimator(main, root->name,
                                      {{RewardPopupBase::StartTrigger, 0.4f, ""},
                                       {RewardPopupBase::OpenTrigger, 0.6f, RewardPopupBase::FinishWatchedEvent},
                                       {RewardPopupBase::CloseTrigger, 0.3f, RewardPopupBase::FinishUnwatchedEvent}},
                                      true);
  popup._animEventTrigger = main->GetComponent<Animation::AnimEventTriggerDetector>();

  Element("Title", main->transform(), {0, 620}, {900, 160})->AddComponent<engine::TextLabel>()->text = title;
  popup._changeableShowRewardedObjectImage =
      Element("RewardedObjectImage", main->transform(), {0, 180}, {600, 600})->AddComponent<engine::Image>();
  popup._changeableShowRewardedObjectName =
      Element("RewardedObjectName", main->transform(), {0, -180}, {900, 120})->AddComponent<engine::TextLabel>();

  auto* video = ScreenButton("RewardedButton", main->transform(), {0, -420});
  popup._rewardedButton = video;
  popup._rewardedButtonObject = video->transform()->parent()->gameObject();
  // Placed exactly where the video button is, because ShowButtonsFor shows one of the two and
  // hides the other.
  auto* buy = ScreenButton("BuyMoneyButton", main->transform(), {0, -420});
  popup._buyMoneyButton = buy;
  popup._buyMoneyButtonObject = buy->transform()->parent()->gameObject();
  // Centred 60 right of the button's middle and 300 wide, the price spans -90 to 210, inside the
  // button's half width of 260.
  popup._moneyText = Element("Price", buy->transform(), {60, 0}, {300, 120})->AddComponent<engine::TextLabel>();
  auto* noThanks = ScreenButton("NoThanksButton", main->transform(), {0, -640});
  popup._noThanksButton = noThanks;
  popup._noThanksButtonObject = noThanks->transform()->parent()->gameObject();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Authoring
