/*
 * Builds an inactive root holding the micro-game component, a screen under it and a bar under
 * that, and wires their references by hand. Points, the end point and badges are not part of this
 * tree: it stores templates that pair a path with a builder function, to be instantiated later.
 * Each builder takes both an animator and the event relay from TriggeredAnimator, which is how the
 * end of a clip reaches the component.
 */
#include "game/microgames/ProgressionSystem/ProgressionSystemTemplate.h"

#include <string>

#include "game/microgames/ProgressionSystem/ProgressionSystemMicroGame.h"
#include "game/microgames/RewardedObjectPopup/PopupAuthoring.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

namespace {

using Authoring::Element;
using Point = ProgressionSystemProgressionPoint;

constexpr float PointSeconds = 0.5f;
constexpr float BadgeSeconds = 1.2f;

// Works for a component with _animator and _animEventTriggerDetector fields. Trigger and event
// names come from Point whatever P is, so the end point answers to the same ones.
template <class P>
engine::GameObject* BuildPoint(engine::Transform* parent, const char* name) {
  auto* object = Element(name, parent, {0, 0}, {120, 120});
  object->AddComponent<engine::Image>();
  auto* point = object->AddComponent<P>();
  // StartOpened has an empty end event and so reports nothing; only Open raises ClosedEvent, after
  // 0.5 seconds.
  point->_animator = Authoring::TriggeredAnimator(
      object, name, {{Point::StartOpenedTrigger, 0.1f, ""}, {Point::OpenTrigger, PointSeconds, Point::ClosedEvent}}, false);
  // The relay exists only once TriggeredAnimator has run, so this lookup has to follow it.
  point->_animEventTriggerDetector = object->GetComponent<Animation::AnimEventTriggerDetector>();
  return object;
}

engine::GameObject* BuildEndPoint(engine::Transform* parent) {
  auto* object = BuildPoint<ProgressionSystemBarEndPoint>(parent, "EndPoint");
  // BuildPoint already put an image on the object itself; this one is a child, 100 wide inside
  // 120, which leaves a border of 10 on each side.
  object->GetComponent<ProgressionSystemBarEndPoint>()->_image =
      Element("Badge", object->transform(), {0, 0}, {100, 100})->AddComponent<engine::Image>();
  return object;
}

engine::GameObject* BuildBadge(engine::Transform* parent) {
  auto* object = Element("Achievement", parent, {0, -300}, {500, 500});
  auto* badge = object->AddComponent<ProgressionSystemAchievement>();
  // The last argument keeps the badge on scaled time, which still advances because this micro-game
  // sets _timeScale to 1.
  badge->_animator = Authoring::TriggeredAnimator(object, "Achievement",
                                                  {{"Open", BadgeSeconds, ProgressionSystemAchievement::ClosedEvent}}, false);
  badge->_animEventTriggerDetector = object->GetComponent<Animation::AnimEventTriggerDetector>();
  badge->_image = Element("Picture", object->transform(), {0, 0}, {400, 400})->AddComponent<engine::Image>();
  return object;
}

}  // namespace

engine::GameObject* BuildProgressionSystemTemplate(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("ProgressionSystem", parent);
  // The root goes inactive before it gets components, so nothing in the tree is active while its
  // references are still unset.
  root->SetActive(false);
  root->AddComponent<engine::RectTransform>();
  auto* bar = root->AddComponent<ProgressionSystemMicroGame>();
  bar->Is2DGame = true;
  bar->_stayOpen = true;
  bar->_hideGamePanel = false;
  bar->_timeScale = 1;
  for (int k = 0; k < BadgePictureCount; ++k) bar->_sprites.push_back(engine::Sprite::Create("Badge_" + std::to_string(k), nullptr));

  auto* uiObject = Element("ProgressionUI", root->transform(), {0, 0}, {1080, 1920});
  auto* ui = uiObject->AddComponent<ProgressionSystemUI>();
  bar->_progressionUI = ui;
  ui->_achievementTemplate = {"MicroGames/ProgressionSystem/Achievement", &BuildBadge};
  // The top edge of a 1920 high screen is 960 above its centre; a bar 140 high centred at 760
  // reaches 830, leaving 130 free above it.
  auto* barObject = Element("ProgressionBar", uiObject->transform(), {0, 760}, {900, 140});
  auto* layout = barObject->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 20;
  auto* points = barObject->AddComponent<ProgressionSystemBar>();
  // BuildPoint also takes a name, so a lambda without captures supplies it and fits the
  // one-argument builder form.
  points->_pointTemplate = {"MicroGames/ProgressionSystem/Point",
                            [](engine::Transform* p) { return BuildPoint<Point>(p, "Point"); }};
  points->_endPointTemplate = {"MicroGames/ProgressionSystem/EndPoint", &BuildEndPoint};
  ui->_progressionBar = points;
  return root;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
