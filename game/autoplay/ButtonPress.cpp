/*
 * Raycasts the screen elements at the button's screen point and taps only when the hit belongs to
 * the button; a button without a point, or with no router to ask, is clicked directly.
 */
#include "game/autoplay/ButtonPress.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"

namespace Autoplay {

PressedBy PressButton(engine::Button* button, int finger) {
  if (!button) return PressedBy::Nothing;
  auto* target = button->gameObject();
  const auto point = engine::TouchScript::ScreenPointOf(target);
  bool reached = false;
  if (auto* router = engine::PointerRouter::Get(); router && point) {
    const auto hit = router->RaycastScreenElements(*point);
    // The hit may be a child of the button, such as its label, so the walk climbs the parents.
    for (auto* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t && !reached; t = t->parent())
      reached = t->gameObject() == target;
  }
  if (reached) {
    engine::TouchScript::Get().Tap(*point, finger);
    return PressedBy::Tap;
  }
  button->Click();
  return PressedBy::Click;
}

}  // namespace Autoplay
