/*
 * Projects a floating item to a screen point, taps it with a finger of its own, and installs a
 * press gate on TouchScript that tests the point of each other finger. The gate lets
 * FloatingItemFinger through, since the item being tapped would otherwise hold back its own tap.
 * It stays installed until an empty gate replaces it.
 */
#include "game/autoplay/FloatingItemTaps.h"

#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/UIManager.h"
#include "game/ui/overlays/Floating3DItemOverlayUIElement.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"

namespace Autoplay {

std::optional<engine::Vector2> FloatingItemTapPoint(engine::GameObject* item) {
  auto* screens = MiniGameSystem::Managers::GameManager::UIManager();
  auto* handler = screens ? screens->_floating3DItemOverlayUIsHandler.Get() : nullptr;
  auto* camera = handler ? handler->_camera.Get() : nullptr;
  if (!item || !camera || !item->activeInHierarchy()) return std::nullopt;
  engine::Vector3 world = item->transform()->position();
  // The collider's centre is preferred because the item's pivot may lie outside the shape that
  // takes the touch.
  if (auto* collider = item->GetComponentInChildren<engine::Collider>()) world = collider->bounds().center;
  const engine::Vector3 s = camera->WorldToScreenPoint(world);
  // A point behind the camera has z of zero or less, yet its x and y can still fall within the
  // screen.
  if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > static_cast<float>(camera->pixelWidth()) ||
      s.y > static_cast<float>(camera->pixelHeight()))
    return std::nullopt;
  const engine::Vector2 point(s.x, s.y);
  if (auto* router = engine::PointerRouter::Get(); router && router->RaycastScreenElements(point).gameObject)
    return std::nullopt;
  return point;
}

bool TapFloatingItem(engine::GameObject* item) {
  const auto point = FloatingItemTapPoint(item);
  if (!point) return false;
  engine::TouchScript::Get().Tap(*point, FloatingItemFinger);
  return true;
}

bool FloatingItemUnder(const engine::Vector2& point) {
  auto* router = engine::PointerRouter::Get();
  engine::GameObject* hit = router ? router->Raycast(point).gameObject.Get() : nullptr;
  // The collider hit may sit on a child, so the overlay element is sought up the parents.
  return hit && hit->template GetComponentInParent<MiniGameSystem::UI::Overlays::Floating3DItemOverlayUIElement>();
}

void KeepPressesOffFloatingItems() {
  engine::TouchScript::Get().SetPressGate(
      [](int finger, const engine::Vector2& point) { return finger != FloatingItemFinger && FloatingItemUnder(point); });
}

void StopKeepingPressesOffFloatingItems() {
  // Does nothing once the engine is gone, so it can be called during teardown.
  if (!engine::Engine::Exists()) return;
  if (auto* touches = engine::Engine::Instance().FindSystem<engine::TouchScript>()) touches->SetPressGate({});
}

}  // namespace Autoplay
