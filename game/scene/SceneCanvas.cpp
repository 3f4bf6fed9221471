/*
 * Builds the game's UI tree in code and wires the components to their child objects. BuildScreens
 * makes the canvas and its layers, fills the panel, popup and overlay layers, and then adds the
 * floating items' camera and the transition particles. The level-end and second-chance popups get
 * only a shell here: their contents come from template callbacks that call BuildLevelEndVariant or
 * BuildSecondChanceVariant when run. Those callbacks hold this object's address and read its
 * settings at that moment, so the canvas must stay in place for as long as the popups can open.
 */
#include "game/scene/SceneCanvas.h"

#include <string>

#include "game/scene/SceneParts.h"
#include "game/ui/ScreenAnimations.h"
#include "game/ui/overlays/FloatingItemsAuthoring.h"
#include "game/ui/popups/LevelCompletePopupUIVariant.h"
#include "game/ui/popups/LevelEndWithAnimation.h"
#include "game/ui/popups/LevelEndWithAnimationBar.h"
#include "game/ui/popups/PassSign.h"
#include "game/ui/popups/RewardedOptionRetryUI.h"
#include "game/ui/popups/x3CollectPopupUIVariant.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGameSystem::Scene {

using UI::PopupTypes;
using UI::Panels::FeedbackHandlerType;
using UI::Panels::GamePanelFeedbackHandler;

namespace {

// A full-screen image under the popup that stops touches from reaching the panel below.
engine::Image* InputBlocker(engine::GameObject* popup) {
  auto* object = Child(popup, "BackgroundInputBlocker");
  Stretch(object);
  auto* image = object->AddComponent<engine::Image>();
  image->raycastTarget = true;
  // As the first sibling it lies behind the popup's other children, so it stops touches meant for
  // the panel without covering the popup's own buttons.
  object->transform()->SetAsFirstSibling();
  return image;
}

// A variant's object under a holder, as its template is authored; both fill the popup.
engine::GameObject* VariantRoot(engine::Transform* parent, const std::string& name) {
  // Two nested objects are made: the holder, which is what a template callback returns, and the
  // root inside it, which carries the variant's component. The caller gets the root to fill in and
  // reaches the holder again through HolderOf.
  auto* holder = engine::GameObject::Create(name + "Template", parent);
  holder->AddComponent<engine::RectTransform>();
  Stretch(holder);
  auto* root = Child(holder, name);
  Stretch(root);
  return root;
}

// A popup filling the screen, with its input blocker.
template <class T>
T* Popup(engine::GameObject* popups, const std::string& name) {
  auto* object = Child(popups, name);
  Stretch(object);
  auto* popup = object->AddComponent<T>();
  // The popup has no other children yet. Contents built under it later come after the blocker and
  // so lie over it.
  popup->_backGroundInputBlocker = InputBlocker(object);
  return popup;
}

// Valid only for an object from VariantRoot, whose direct parent is the holder; any other object
// would give back an unrelated parent.
engine::GameObject* HolderOf(engine::GameObject* variant) { return variant->transform()->parent()->gameObject(); }

}  // namespace

void SceneCanvas::BuildScreens(engine::GameObject* parent) {
  auto* root = Child(parent, "UIManager");
  root->AddComponent<engine::Canvas>();
  root->GetComponent<engine::RectTransform>()->SetSizeDelta({ReferenceWidth, ReferenceHeight});
  manager = root->AddComponent<Managers::UIManager>();
  manager->_canvas = root->GetComponent<engine::Canvas>();
  auto* backgroundObject = Child(root, "Background");
  Stretch(backgroundObject);
  background = backgroundObject->AddComponent<engine::RawImage>();
  background->raycastTarget = false;
  auto* panels = Child(root, "Panels");
  auto* popups = Child(root, "Popups");
  auto* overlays = Child(root, "Overlays");
  auto* transitionsParent = Child(root, "Transitions");
  // The layers were created from back to front, and later siblings draw over earlier ones: popups
  // cover panels, overlays cover popups and transitions cover them all. Reordering the four Child
  // calls above would change what hides what.
  for (auto* layer : {panels, popups, overlays, transitionsParent}) Stretch(layer);
  manager->PanelsParent = panels->transform();
  manager->PopupParent = popups->transform();
  manager->OverlaysParent = overlays->transform();
  manager->TransitionParent = transitionsParent->transform();
  BuildPanel(panels);
  BuildPopups(popups);
  BuildOverlays(overlays);
  // The floating 3D items fly in front of a camera of their own.
  auto* floating = Child(root, "Floating3DItemOverlays");
  auto* floatingCamera = engine::GameObject::Create("FloatingOverlaysCamera", floating->transform())->AddComponent<engine::Camera>();
  auto* floatingParent = engine::GameObject::Create("FloatingOverlaysParent", floatingCamera->transform());
  // The parent is a child of the camera, so the items stay 10 units in front of it wherever the
  // camera goes.
  floatingParent->transform()->SetLocalPosition({0, 0, 10});
  // It sees and picks only the floating items, above the mini-games' and micro-games' cameras.
  floatingCamera->depth = 10;
  floatingCamera->cullingMask = UI::Overlays::FloatingItemsMask();
  // The raycaster needs the mask as well as the camera: one limits what is drawn, the other what a
  // touch can pick.
  floatingCamera->gameObject()->AddComponent<engine::PhysicsRaycaster>()->eventMask = UI::Overlays::FloatingItemsMask();
  // The primary money's bubble is stored at index 0 and the secondary's at index 1.
  for (auto type : {UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI, UI::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI})
    moneyBubbles.push_back(UI::Overlays::BuildMoneyBubbleOverlay(floatingParent->transform(), type));
  floatingItems = floating->AddComponent<UI::Overlays::Floating3DItemOverlayUIsHandler>();
  floatingItems->_camera = floatingCamera;
  floatingItems->_overlaysParent = floatingParent->transform();
  manager->_floating3DItemOverlayUIsHandler = floatingItems;
  // The same transform that the handler holds as its overlays parent, so the manager and the
  // handler agree on where floating items go.
  manager->Floating3DItemOverlayUIsHandlerParent = floatingParent->transform();
  // Placed in the transitions layer, the last of the four layers, so the burst is not hidden
  // behind panels, popups or overlays.
  auto* burst = Child(transitionsParent, "Particles");
  particles = burst->AddComponent<UI::Transitions::MinigameTransitionParticleUI>();
  particles->_mainObject = Child(burst, "Main");
  particles->_particleSystem = particles->_mainObject->AddComponent<engine::ParticleSystem>();
  particles->_particleSystem->main.duration = 1;
  particles->_particleSystem->main.startLifetime = engine::MinMaxCurve(0.5f, 2.0f);
}

// Builds one money counter with its gain and loss feedback. The type sets only the object's name
// and HandlerType; the children and animations are the same for both, so a change here reaches the
// primary and the secondary counter alike.
GamePanelFeedbackHandler* SceneCanvas::BuildHandler(engine::GameObject* parent, FeedbackHandlerType type) {
  using UI::ScreenAnimations::Feedback;
  auto* object = Child(parent, type == FeedbackHandlerType::Primary ? "PrimaryMoney" : "SecondaryMoney");
  auto* h = object->AddComponent<GamePanelFeedbackHandler>();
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
  // The positive image is the one animator here built with Feedback(true); the other animators in
  // this handler pass false.
  h->_positiveImageParticleAnimator = Animated(Child(object, "PositiveImage"), Feedback(true));
  h->_negativeImageParticleAnimator = Animated(Child(object, "NegativeImage"), Feedback(false));
  h->_positiveEmojiFeedbackAnimator = Animated(Child(object, "PositiveEmoji"), Feedback(false));
  h->_negativeEmojiFeedbackAnimator = Animated(Child(object, "NegativeEmoji"), Feedback(false));
  // The bursts are given as a name with a function, so no burst object is created here. One is
  // made under the transform passed in when the function is called.
  h->_positiveParticleSystem = {"Burst+", [](engine::Transform* p) { return engine::GameObject::Create("PositiveBurst", p); }};
  h->_negativeParticleSystem = {"Burst-", [](engine::Transform* p) { return engine::GameObject::Create("NegativeBurst", p); }};
  return h;
}

// Builds the level label and the menu, then the two money handlers. The handlers are attached to
// the holder beside the panel, not inside the hideable group, so hiding the menu leaves the money
// counters alone.
void SceneCanvas::BuildPanel(engine::GameObject* panels) {
  auto* holder = Child(panels, "GamePanelHolder");
  Stretch(holder);
  auto* object = Child(holder, "GamePanel");
  Stretch(object);
  panel = object->AddComponent<UI::Panels::GamePanelUI>();
  panel->_mainObject = Child(object, "Main");
  panel->_levelText = Label(object, "Level", "LEVEL");
  // The menu (restart and the two toggles) is the group that micro-games and popups hide.
  hideable = Child(object, "Hideable");
  Stretch(hideable);
  panel->_hideableObjects = hideable;
  panel->_refreshLevelButton = ButtonUnder(hideable, "Restart");
  panel->_vibrateButton = ButtonUnder(hideable, "Vibrate");
  panel->_soundButton = ButtonUnder(hideable, "Sound");
  // The on and off pictures are children of their button, so they move with it when the button is
  // placed below.
  panel->_vibrateOn = Child(panel->_vibrateButton->gameObject(), "VibrateOn");
  panel->_vibrateOff = Child(panel->_vibrateButton->gameObject(), "VibrateOff");
  panel->_soundOn = Child(panel->_soundButton->gameObject(), "SoundOn");
  panel->_soundOff = Child(panel->_soundButton->gameObject(), "SoundOff");
  // The menu buttons sit at the top corners.
  const std::pair<engine::Button*, engine::Vector2> corners[] = {{panel->_refreshLevelButton.Get(), {-440, 860}},
                                                                  {panel->_vibrateButton.Get(), {440, 860}},
                                                                  {panel->_soundButton.Get(), {300, 860}}};
  for (const auto& [button, at] : corners) {
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    // Restart is on the left and the other two are on the right. Sound at 300 and vibrate at 440
    // are 140 apart, which leaves 20 between buttons 120 wide; a larger size needs new positions.
    rect->SetSizeDelta({120, 120});
  }
  primary = BuildHandler(holder, FeedbackHandlerType::Primary);
  secondary = BuildHandler(holder, FeedbackHandlerType::Secondary);
}

// Makes the contents of the level-end popup for the kind set at the time of the call, so a change
// of levelEndKind takes effect the next time a variant is built. Each case fills the inner root
// and returns its holder. A kind outside the three cases gives null.
engine::GameObject* SceneCanvas::BuildLevelEndVariant(engine::Transform* parent) {
  using namespace UI::ScreenAnimations;
  switch (levelEndKind) {
    case LevelEndKind::LevelComplete: {
      auto* o = VariantRoot(parent, "LevelComplete");
      auto* v = o->AddComponent<UI::Popups::LevelCompletePopupUIVariant>();
      v->_animator = Animated(o, LevelEndVariant(false));
      // The detector is looked up on the same object after Animated has run. Nothing else in this
      // case puts one there, so the lookup has to stay behind that call; the other variants follow
      // the same order.
      v->_animEventTriggerDetector = o->GetComponent<Animation::AnimEventTriggerDetector>();
      v->_mainObject = Child(o, "Main");
      v->_levelText = Label(o, "Label", "LEVEL");
      return HolderOf(o);
    }
    case LevelEndKind::TrainingDay: {
      auto* o = VariantRoot(parent, "TrainingDay");
      auto* v = o->AddComponent<UI::Popups::LevelEndWithAnimation>();
      v->_animator = Animated(o, LevelEndVariant(true));
      v->_animEventTriggerDetector = o->GetComponent<Animation::AnimEventTriggerDetector>();
      v->_mainObject = Child(o, "Main");
      v->_levelText = Label(o, "Label");
      // Makes one progress bar with its three texts and fill image and returns its component. The
      // three bars differ only in name, so a new part added here appears in each of them.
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
      // The full-screen tap catcher: an invisible image over the whole variant takes the taps.
      auto* tap = Child(o, "Tap");
      Stretch(tap);
      tap->AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
      v->_easyInputManager = tap->AddComponent<Input::EasyInputManager>();
      // Created after the tap catcher, so the button and the day signs lie over the full-screen
      // image and are not covered by it.
      auto* button = Child(o, "NextButton");
      v->_buttonAnimator = Animated(button, NextButton());
      v->_buttonAnimatorEvent = button->GetComponent<Animation::AnimEventTriggerDetector>();
      auto* days = Child(o, "Days");
      // Makes thirty signs, Day0 to Day29. Each has its own animator and detector, so a single day
      // can be played without moving the others.
      for (int i = 0; i < 30; ++i) {
        auto* d = Child(days, "Day" + std::to_string(i));
        auto* sign = d->AddComponent<UI::Popups::PassSign>();
        sign->_animator = Animated(d, DaySign());
        sign->_animEvent = d->GetComponent<Animation::AnimEventTriggerDetector>();
      }
      return HolderOf(o);
    }
    case LevelEndKind::X3: {
      auto* o = VariantRoot(parent, "X3");
      auto* v = o->AddComponent<UI::Popups::x3CollectPopupUIVariant>();
      v->_animator = Animated(o, LevelEndVariant(true));
      v->_animEventTriggerDetector = o->GetComponent<Animation::AnimEventTriggerDetector>();
      v->_mainObject = Child(o, "Main");
      // The buttons are placed under the main object, not the variant's root, so they disappear
      // with it when it is switched off. This needs _mainObject to be set first.
      v->_x3Button = ButtonUnder(v->_mainObject.Get(), "X3");
      v->_noThanksButton = ButtonUnder(v->_mainObject.Get(), "NoThanks");
      return HolderOf(o);
    }
  }
  return nullptr;
}

// Builds the retry or the skip offer. The skip choice is tested first, so retryWithText matters
// only for a retry. The three possible components are handled through one RewardedOptionRetryUI
// pointer, which lets the shared buttons, animator and main object be wired once below.
engine::GameObject* SceneCanvas::BuildSecondChanceVariant(engine::Transform* parent, bool skip) {
  auto* o = VariantRoot(parent, skip ? "Skip" : "Retry");
  UI::Popups::RewardedOptionRetryUI* v = nullptr;
  if (skip) {
    v = o->AddComponent<UI::Popups::RewardedOptionSkipUI>();
  } else if (retryWithText) {
    auto* withText = o->AddComponent<UI::Popups::SecondChanceWithText>();
    withText->_moneyLostText = Label(o, "MoneyLost");
    // The label starts hidden, so the variant shows no lost amount until something switches it on.
    // It is set through the derived pointer before that is stored in the general one.
    withText->_moneyLostText->gameObject()->SetActive(false);
    v = withText;
  } else {
    v = o->AddComponent<UI::Popups::RewardedOptionRetryUI>();
  }
  v->_animator = Animated(o, UI::ScreenAnimations::SecondChanceVariant());
  v->_animEventTriggerDetector = o->GetComponent<Animation::AnimEventTriggerDetector>();
  v->_mainObject = Child(o, "Main");
  // The rewarded button goes into _retryButton for the skip offer too, since both offers share the
  // field.
  v->_retryButton = ButtonUnder(v->_mainObject.Get(), "Rewarded");
  v->_noThanksButton = ButtonUnder(v->_mainObject.Get(), "NoThanks");
  v->_retryButton->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -300});
  // The centres are 300 apart and the buttons 160 high, which leaves a gap of 140 between the
  // rewarded choice and the refusal.
  v->_noThanksButton->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -600});
  for (auto* button : {v->_retryButton.Get(), v->_noThanksButton.Get()})
    button->gameObject()->GetComponent<engine::RectTransform>()->SetSizeDelta({500, 160});
  return HolderOf(o);
}

void SceneCanvas::BuildPopups(engine::GameObject* popups) {
  levelEnd = Popup<UI::Popups::LevelEndPopupUI>(popups, "LevelEnd");
  // Captures this, not a copy, so the variant is built from the canvas's current levelEndKind. The
  // two second-chance templates below work the same way.
  levelEnd->Template = {"LevelEndVariant", [this](engine::Transform* p) { return BuildLevelEndVariant(p); }};
  retryPopup = Popup<UI::Popups::RewardedOptionPopupUI>(popups, "Retry");
  retryPopup->_type = PopupTypes::SecondChanceRetryPopup;
  retryPopup->Template = {"Retry", [this](engine::Transform* p) { return BuildSecondChanceVariant(p, false); }};
  skipPopup = Popup<UI::Popups::RewardedOptionPopupUI>(popups, "Skip");
  // Retry and skip share a popup class; the type and the flag passed by the template are what tell
  // them apart.
  skipPopup->_type = PopupTypes::SecondChanceSkipPopup;
  skipPopup->Template = {"Skip", [this](engine::Transform* p) { return BuildSecondChanceVariant(p, true); }};
  noConnectionPopup = Popup<UI::Popups::NoConnectionPopupUI>(popups, "NoConnection");
  Label(noConnectionPopup->gameObject(), "Message", "No internet connection. Please check your connection.");
  // This popup has no template: its message is built at once and the whole object is switched off
  // until it is needed.
  noConnectionPopup->gameObject()->SetActive(false);
}

void SceneCanvas::BuildOverlays(engine::GameObject* overlays) {
  auto* f = Child(overlays, "Feedback");
  feedback = f->AddComponent<UI::Overlays::FeedbackUI>();
  feedback->_mainObject = Child(f, "Main");
  feedback->_feedbackText = Label(f, "Text");
  feedback->_feedbackAnimator = Animated(Child(f, "Anim"), UI::ScreenAnimations::FeedbackMessage());

  // The hand overlay covers the screen and its hand is anchored at the lower-left corner, so
  // that viewport fractions times the overlay's size are screen positions.
  auto* h = Child(overlays, "Hand");
  Stretch(h);
  hand = h->AddComponent<UI::Overlays::TutorialHandOverlayUI>();
  hand->_mainObject = Child(h, "Main");
  auto* handObject = Child(h, "HandImage");
  hand->_handTransform = handObject->GetComponent<engine::RectTransform>();
  // Both anchors are at (0, 0), so the anchored position counts from the overlay's lower-left
  // corner. On an overlay of 1000 by 2000, the viewport point (0.5, 0.25) becomes (500, 500).
  hand->_handTransform->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
  hand->_handTransform->SetSizeDelta({160, 160});
  auto* handImage = handObject->AddComponent<engine::Image>();
  // The hand is drawn over the things it points at, so it must let touches through to them.
  handImage->raycastTarget = false;
  hand->_handGraphics = {handImage};
  hand->_handAnimator = handObject->AddComponent<engine::Animator>();
  hand->_handAnimator->SetController(UI::ScreenAnimations::TutorialHand());

  auto* d = Child(overlays, "Description");
  description = d->AddComponent<UI::Overlays::MiniGameDescriptionOverlayUI>();
  description->_mainObject = Child(d, "Main");
  description->_descriptionText = Label(d, "Text");
  auto* anim = Child(d, "Anim");
  description->_animator = Animated(anim, UI::ScreenAnimations::Description());
  // Taken from the Anim child, where the animator is, and not from the overlay's own object; the
  // rate-us overlay below does the same.
  description->_animEventTriggerDetector = anim->GetComponent<Animation::AnimEventTriggerDetector>();
  // Holds the description text itself, so the label has to be created before this list is filled.
  description->_maskableGraphics = {description->_descriptionText.Get()};

  auto* r = Child(overlays, "RateUs");
  rateUs = r->AddComponent<UI::Overlays::AndroidRateUs>();
  rateUs->_mainObject = Child(r, "Main");
  auto* rateAnim = Child(r, "Anim");
  rateUs->_animator = Animated(rateAnim, UI::ScreenAnimations::RateUs());
  rateUs->_animEventTriggerDetector = rateAnim->GetComponent<Animation::AnimEventTriggerDetector>();
  // Both buttons are created under the main object set above, so they are shown and hidden
  // together with it.
  rateUs->_rateButton = ButtonUnder(rateUs->_mainObject.Get(), "Rate");
  rateUs->_noThanksButton = ButtonUnder(rateUs->_mainObject.Get(), "NoThanks");
}

}  // namespace MiniGameSystem::Scene
