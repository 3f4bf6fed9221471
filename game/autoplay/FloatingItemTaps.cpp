#include "game/autoplay/FloatingItemTaps.h"

#include "game/framework/managers/GameManager.h"
#include "game/framework/managers/UIManager.h"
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
  if (auto* collider = item->GetComponentInChildren<engine::Collider>()) world = collider->bounds().center;
  const engine::Vector3 s = camera->WorldToScreenPoint(world);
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

}  // namespace Autoplay
