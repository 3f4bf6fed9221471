#pragma once
// A scene with the real screens under a screen manager: the game panel with both money
// handlers, the level-end popup (its variant chosen per test), both second-chance popups,
// the feedback, tutorial-hand, description and rate-us overlays and the particle transition,
// all with their authored animators. The SDK runs with a test binding for rewarded videos,
// and analytics events are recorded.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/AttributeLevels.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/UIManager.h"
#include "game/ui/ScreenAnimations.h"
#include "game/ui/overlays/AndroidRateUs.h"
#include "game/ui/overlays/FeedbackUI.h"
#include "game/ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "game/ui/overlays/TutorialHandOverlayUI.h"
#include "game/ui/panels/GamePanelUI.h"
#include "game/ui/popups/LevelCompletePopupUIVariant.h"
#include "game/ui/popups/LevelEndPopupUI.h"
#include "game/ui/popups/LevelEndWithAnimation.h"
#include "game/ui/popups/RewardedOptionPopupUI.h"
#include "game/ui/popups/RewardedOptionRetryUI.h"
#include "game/ui/popups/x3CollectPopupUIVariant.h"
#include "game/ui/transitions/TransitionParticleUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"
#include "sdk/core/binder/FunctionBinder.h"
#include "sdk/core/bus/EventPayloads.h"
#include "tests/sdk/core/SdkFixture.h"

namespace screentest {

using namespace MiniGameSystem;
using com::quillop::sdk::QuillopSDK;
using Managers::LevelManager;
using Managers::ScreenCalls;
using Managers::UIManager;
using UI::OverlayTypes;
using UI::PopupTypes;
using UI::TransitionParticleTypes;

// Sets what the level chain would: the running level, its scores and description.
class RunningLevel : public LevelManager {
 public:
  static void Set(int levelIndex, int score = 0, int secondaryScore = 0, std::string description = {}) {
    CurrentSessionData session;
    session.CurrentLevelIndex = levelIndex;
    session.Score = score;
    session.SecondaryScore = secondaryScore;
    session.GameDescription = std::move(description);
    _currentSession = session;
  }
};

inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  auto* o = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  o->AddComponent<engine::RectTransform>();
  return o;
}

inline engine::TextLabel* Label(engine::GameObject* parent, const std::string& name, std::string text = {}) {
  auto* label = Child(parent, name)->AddComponent<engine::TextLabel>();
  label->text = std::move(text);
  return label;
}

// An animator on real time with its event detector.
inline engine::Animator* Animated(engine::GameObject* object, std::shared_ptr<engine::AnimatorController> controller) {
  auto* animator = object->AddComponent<engine::Animator>();
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  animator->SetController(std::move(controller));
  object->AddComponent<Animation::AnimEventTriggerDetector>();
  return animator;
}

inline engine::Button* ButtonUnder(engine::GameObject* parent, const std::string& name) {
  auto* object = Child(parent, name);
  object->AddComponent<engine::Image>();
  return object->AddComponent<engine::Button>();
}

// The screens under a screen manager, built under a parent object.
class ScreenScene {
 public:
  enum class LevelEndKind { LevelComplete, TrainingDay, X3 };

  // ---- the scene ----
  UIManager* manager = nullptr;
  UI::Panels::GamePanelUI* panel = nullptr;
  UI::Panels::GamePanelFeedbackHandler* primary = nullptr;
  UI::Panels::GamePanelFeedbackHandler* secondary = nullptr;
  engine::GameObject* hideable = nullptr;
  UI::Popups::LevelEndPopupUI* levelEnd = nullptr;
  UI::Popups::RewardedOptionPopupUI* retryPopup = nullptr;
  UI::Popups::RewardedOptionPopupUI* skipPopup = nullptr;
  UI::Overlays::FeedbackUI* feedback = nullptr;
  UI::Overlays::TutorialHandOverlayUI* hand = nullptr;
  UI::Overlays::MiniGameDescriptionOverlayUI* description = nullptr;
  UI::Overlays::AndroidRateUs* rateUs = nullptr;
  UI::Transitions::MinigameTransitionParticleUI* particles = nullptr;
  LevelEndKind levelEndKind = LevelEndKind::LevelComplete;
  bool retryWithText = false;

  void BuildScreens(engine::GameObject* parent) {
    auto* root = Child(parent, "UIManager");
    root->AddComponent<engine::Canvas>();
    root->GetComponent<engine::RectTransform>()->SetSizeDelta({1080, 1920});
    manager = root->AddComponent<UIManager>();
    manager->_canvas = root->GetComponent<engine::Canvas>();
    auto* panels = Child(root, "Panels");
    auto* popups = Child(root, "Popups");
    auto* overlays = Child(root, "Overlays");
    auto* transitionsParent = Child(root, "Transitions");
    manager->PanelsParent = panels->transform();
    manager->PopupParent = popups->transform();
    manager->OverlaysParent = overlays->transform();
    manager->TransitionParent = transitionsParent->transform();
    BuildPanel(panels);
    BuildPopups(popups);
    BuildOverlays(overlays);
    auto* burst = Child(transitionsParent, "Particles");
    particles = burst->AddComponent<UI::Transitions::MinigameTransitionParticleUI>();
    particles->_mainObject = Child(burst, "Main");
    particles->_particleSystem = particles->_mainObject->AddComponent<engine::ParticleSystem>();
    particles->_particleSystem->main.duration = 1;
    particles->_particleSystem->main.startLifetime = engine::MinMaxCurve(0.5f, 2.0f);
  }

  UI::Panels::GamePanelFeedbackHandler* BuildHandler(engine::GameObject* parent, UI::Panels::FeedbackHandlerType type) {
    using UI::ScreenAnimations::Feedback;
    auto* object = Child(parent, type == UI::Panels::FeedbackHandlerType::Primary ? "PrimaryMoney" : "SecondaryMoney");
    auto* h = object->AddComponent<UI::Panels::GamePanelFeedbackHandler>();
    h->HandlerType = type;
    h->_mainObject = Child(object, "Main");
    h->_uiScoreAnimator = Animated(Child(object, "Counter"), Feedback(false));
    h->_currentScoreText = Label(object, "Current");
    h->_gainedScoreText = Label(object, "Gained");
    h->_lostScoreText = Label(object, "Lost");
    h->_positiveFeedbackTexts = {"Great!"};
    h->_positiveTextFeedbackAnimator = Animated(Child(object, "PositiveWord"), Feedback(false));
    h->_positiveTextFeedbackUGUI = Label(object, "PositiveWordLabel");
    h->_negativeTextFeedbackAnimator = Animated(Child(object, "NegativeWord"), Feedback(false));
    h->_negativeTextFeedbackUGUI = Label(object, "NegativeWordLabel");
    h->_positiveImageParticleAnimator = Animated(Child(object, "PositiveImage"), Feedback(true));
    h->_negativeImageParticleAnimator = Animated(Child(object, "NegativeImage"), Feedback(false));
    h->_positiveEmojiFeedbackAnimator = Animated(Child(object, "PositiveEmoji"), Feedback(false));
    h->_negativeEmojiFeedbackAnimator = Animated(Child(object, "NegativeEmoji"), Feedback(false));
    h->_positiveParticleSystem = {"Burst+", [](engine::Transform* p) {
                                    return engine::GameObject::Create("PositiveBurst", p);
                                  }};
    h->_negativeParticleSystem = {"Burst-", [](engine::Transform* p) {
                                    return engine::GameObject::Create("NegativeBurst", p);
                                  }};
    return h;
  }

  void BuildPanel(engine::GameObject* panels) {
    auto* holder = Child(panels, "GamePanelHolder");
    auto* object = Child(holder, "GamePanel");
    panel = object->AddComponent<UI::Panels::GamePanelUI>();
    panel->_mainObject = Child(object, "Main");
    panel->_levelText = Label(object, "Level", "LEVEL");
    panel->_refreshLevelButton = ButtonUnder(object, "Restart");
    panel->_vibrateButton = ButtonUnder(object, "Vibrate");
    panel->_soundButton = ButtonUnder(object, "Sound");
    panel->_vibrateOn = Child(object, "VibrateOn");
    panel->_vibrateOff = Child(object, "VibrateOff");
    panel->_soundOn = Child(object, "SoundOn");
    panel->_soundOff = Child(object, "SoundOff");
    hideable = Child(object, "Hideable");
    panel->_hideableObjects = hideable;
    primary = BuildHandler(holder, UI::Panels::FeedbackHandlerType::Primary);
    secondary = BuildHandler(holder, UI::Panels::FeedbackHandlerType::Secondary);
  }

  static engine::GameObject* VariantRoot(engine::Transform* parent, const std::string& name) {
    auto* holder = engine::GameObject::Create(name + "Template", parent);
    holder->AddComponent<engine::RectTransform>();
    auto* variant = Child(holder, name);
    return variant;
  }

  engine::GameObject* BuildLevelEndVariant(engine::Transform* parent) {
    using namespace UI::ScreenAnimations;
    switch (levelEndKind) {
      case LevelEndKind::LevelComplete: {
        auto* o = VariantRoot(parent, "LevelComplete");
        auto* v = o->AddComponent<UI::Popups::LevelCompletePopupUIVariant>();
        v->_animator = Animated(o, LevelEndVariant(false));
        v->_animEventTriggerDetector = o->GetComponent<Animation::AnimEventTriggerDetector>();
        v->_mainObject = Child(o, "Main");
        v->_levelText = Label(o, "Label", "LEVEL");
        return o->transform()->parent()->gameObject();
      }
      case LevelEndKind::TrainingDay: {
        auto* o = VariantRoot(parent, "TrainingDay");
        auto* v = o->AddComponent<UI::Popups::LevelEndWithAnimation>();
        v->_animator = Animated(o, LevelEndVariant(true));
        v->_animEventTriggerDetector = o->GetComponent<Animation::AnimEventTriggerDetector>();
        v->_mainObject = Child(o, "Main");
        v->_levelText = Label(o, "Label");
        auto bar = [o](const char* name) {
          auto* b = Child(o, name);
          auto* component = b->AddComponent<UI::Popups::LevelEndWithAnimationBar>();
          component->_leftText = Label(b, "Left");
          component->_rightText = Label(b, "Right");
          component->_percentText = Label(b, "Percent");
          component->_image = Child(b, "Fill")->AddComponent<engine::Image>();
          return component;
        };
        v->_brain = bar("Brain");
        v->_muscle = bar("Muscle");
        v->_charisma = bar("Charisma");
        v->_easyInputManager = Child(o, "Tap")->AddComponent<Input::EasyInputManager>();
        auto* button = Child(o, "NextButton");
        v->_buttonAnimator = Animated(button, NextButton());
        v->_buttonAnimatorEvent = button->GetComponent<Animation::AnimEventTriggerDetector>();
        auto* days = Child(o, "Days");
        for (int i = 0; i < 30; ++i) {
          auto* d = Child(days, "Day" + std::to_string(i));
          auto* sign = d->AddComponent<UI::Popups::PassSign>();
          sign->_animator = Animated(d, DaySign());
          sign->_animEvent = d->GetComponent<Animation::AnimEventTriggerDetector>();
        }
        return o->transform()->parent()->gameObject();
      }
      case LevelEndKind::X3: {
        auto* o = VariantRoot(parent, "X3");
        auto* v = o->AddComponent<UI::Popups::x3CollectPopupUIVariant>();
        v->_animator = Animated(o, LevelEndVariant(true));
        v->_animEventTriggerDetector = o->GetComponent<Animation::AnimEventTriggerDetector>();
        v->_mainObject = Child(o, "Main");
        v->_x3Button = ButtonUnder(o, "X3");
        v->_noThanksButton = ButtonUnder(o, "NoThanks");
        return o->transform()->parent()->gameObject();
      }
    }
    return nullptr;
  }

  engine::GameObject* BuildSecondChanceVariant(engine::Transform* parent, bool skip) {
    auto* o = VariantRoot(parent, skip ? "Skip" : "Retry");
    UI::Popups::RewardedOptionRetryUI* v = nullptr;
    if (skip)
      v = o->AddComponent<UI::Popups::RewardedOptionSkipUI>();
    else if (retryWithText) {
      auto* withText = o->AddComponent<UI::Popups::SecondChanceWithText>();
      withText->_moneyLostText = Label(o, "MoneyLost");
      withText->_moneyLostText->gameObject()->SetActive(false);
      v = withText;
    } else
      v = o->AddComponent<UI::Popups::RewardedOptionRetryUI>();
    v->_animator = Animated(o, UI::ScreenAnimations::SecondChanceVariant());
    v->_animEventTriggerDetector = o->GetComponent<Animation::AnimEventTriggerDetector>();
    v->_mainObject = Child(o, "Main");
    v->_retryButton = ButtonUnder(o, "Rewarded");
    v->_noThanksButton = ButtonUnder(o, "NoThanks");
    return o->transform()->parent()->gameObject();
  }

  void BuildPopups(engine::GameObject* popups) {
    auto* end = Child(popups, "LevelEnd");
    levelEnd = end->AddComponent<UI::Popups::LevelEndPopupUI>();
    levelEnd->Template = {"LevelEndVariant", [this](engine::Transform* p) { return BuildLevelEndVariant(p); }};
    auto* retry = Child(popups, "Retry");
    retryPopup = retry->AddComponent<UI::Popups::RewardedOptionPopupUI>();
    retryPopup->_type = PopupTypes::SecondChanceRetryPopup;
    retryPopup->Template = {"Retry", [this](engine::Transform* p) { return BuildSecondChanceVariant(p, false); }};
    auto* skip = Child(popups, "Skip");
    skipPopup = skip->AddComponent<UI::Popups::RewardedOptionPopupUI>();
    skipPopup->_type = PopupTypes::SecondChanceSkipPopup;
    skipPopup->Template = {"Skip", [this](engine::Transform* p) { return BuildSecondChanceVariant(p, true); }};
  }

  void BuildOverlays(engine::GameObject* overlays) {
    auto* f = Child(overlays, "Feedback");
    feedback = f->AddComponent<UI::Overlays::FeedbackUI>();
    feedback->_mainObject = Child(f, "Main");
    feedback->_feedbackText = Label(f, "Text");
    feedback->_feedbackAnimator = Animated(Child(f, "Anim"), UI::ScreenAnimations::Feedback(false));

    auto* h = Child(overlays, "Hand");
    h->GetComponent<engine::RectTransform>()->SetSizeDelta({1000, 2000});
    hand = h->AddComponent<UI::Overlays::TutorialHandOverlayUI>();
    hand->_mainObject = Child(h, "Main");
    auto* handObject = Child(h, "HandImage");
    hand->_handTransform = handObject->GetComponent<engine::RectTransform>();
    hand->_handGraphics = {handObject->AddComponent<engine::Image>()};
    hand->_handAnimator = handObject->AddComponent<engine::Animator>();

    auto* d = Child(overlays, "Description");
    description = d->AddComponent<UI::Overlays::MiniGameDescriptionOverlayUI>();
    description->_mainObject = Child(d, "Main");
    description->_descriptionText = Label(d, "Text");
    auto* anim = Child(d, "Anim");
    description->_animator = Animated(anim, UI::ScreenAnimations::Description());
    description->_animEventTriggerDetector = anim->GetComponent<Animation::AnimEventTriggerDetector>();
    description->_maskableGraphics = {description->_descriptionText.Get()};

    auto* r = Child(overlays, "RateUs");
    rateUs = r->AddComponent<UI::Overlays::AndroidRateUs>();
    rateUs->_mainObject = Child(r, "Main");
    auto* rateAnim = Child(r, "Anim");
    rateUs->_animator = Animated(rateAnim, UI::ScreenAnimations::RateUs());
    rateUs->_animEventTriggerDetector = rateAnim->GetComponent<Animation::AnimEventTriggerDetector>();
    rateUs->_rateButton = ButtonUnder(r, "Rate");
    rateUs->_noThanksButton = ButtonUnder(r, "NoThanks");
  }

};

class ScreensFixture : public sdktest::SdkFixture, public ScreenScene {
 protected:

  void SetUp() override {
    SdkFixture::SetUp();
    using com::quillop::sdk::FunctionBinder;
    FunctionBinder::Bind("MediationQ_IsRewardedAdReady", [this] { return rewardedReady; });
    FunctionBinder::Bind("MediationQ_ShowRewardedAd", [this](std::string placement) {
      rewardedRequests.push_back(placement);
      journal.Add("rewarded requested " + placement);
    });
    QuillopSDK::AddListener("InternalAnalytic_EventOccured",
                            com::quillop::sdk::SdkObjectCallback(std::function<void(const std::any&)>([this](const std::any& p) {
                              const auto& e = std::any_cast<const com::quillop::sdk::AnalyticEventData&>(p);
                              analytics.push_back(e.eventName);
                              analyticsData.push_back(e.parameters);
                              journal.Add("analytics " + e.eventName);
                            })));
    QuillopSDK::AddListener("AppRating_OnRateEvent", com::quillop::sdk::SdkCallback(std::function<void()>([this] { ++rateEvents; })));
    auto* dataRoot = engine::GameObject::Create("GameDataManager");
    gameData = dataRoot->AddComponent<GameData::GameDataManager>();
    gameData->Initialize();
    BuildScreens(nullptr);
    BindScreenCalls();
  }

  void TearDown() override {
    Managers::GameManager::Initialized = false;
    ScreenCalls::Unbind();
    UIManager::ResetRecords();
    SdkFixture::TearDown();
  }

  // The game initialised, level 1 running and the screens registered with the game panel open.
  void StartScreens() {
    Managers::GameManager::Initialized = true;
    RunningLevel::Set(0);
    manager->Initialize();
  }

  GameData::GameDataManager* gameData = nullptr;

  // ---- the SDK side ----
  bool rewardedReady = true;
  std::vector<std::string> rewardedRequests;
  std::vector<std::string> analytics;
  std::vector<com::quillop::sdk::SdkDictionary> analyticsData;
  int rateEvents = 0;
  std::vector<TransitionParticleTypes> transitions;

  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : analytics) n += e == event;
    return n;
  }
  void RaiseRewarded(const std::string& placement, bool rewarded) {
    QuillopSDK::SendSDKEvent("MediationRVHandle_OnRewardedResulted", com::quillop::sdk::RewardedResult{placement, rewarded});
  }

  void BindScreenCalls() {
    auto b = ScreenCalls::RealBindings();
    b.InitializeScreens = [this] { manager->Initialize(); };
    b.ChangeToPopup = [this](PopupTypes popup, const std::any& parameters) {
      journal.Add("popup " + std::string(UI::ToString(popup)));
      manager->ChangeToPopup(popup, parameters);
    };
    b.CloseCurrentPopup = [this](std::function<void()> onClosed) {
      journal.Add("popup closing");
      manager->CloseCurrentPopup(std::move(onClosed));
    };
    b.OpenOverlay = [this](OverlayTypes overlay) { manager->OpenOverlay(overlay); };
    b.CloseOverlay = [this](OverlayTypes overlay) { manager->CloseOverlay(overlay); };
    b.TutorialHandOverlay = [this] { return hand; };
    b.ShowTransition = [this](TransitionParticleTypes type) {
      transitions.push_back(type);
      journal.Add("transition");
      manager->ShowTransition(type);
    };
    ScreenCalls::Bind(std::move(b));
  }

  // The level-end parameters as the host builds them.
  static Managers::LevelEndParameters LevelEnd(bool success, GameData::AttributeLevels increments = {}, int score = 0) {
    return {std::any(success), std::any(false), std::any(increments), std::any(score),
            std::any(GameData::FeedbackTypeList{})};
  }

  // Sends a named animation event to the screen part's detector.
  static void AnimEvent(engine::Component* part, const std::string& name) {
    part->gameObject()->GetComponent<Animation::AnimEventTriggerDetector>()->OnAnimEvent(name);
  }
};

}  // namespace screentest
