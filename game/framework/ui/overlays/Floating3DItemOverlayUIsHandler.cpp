/*
 * Turns the camera's viewport corners into world points and shares them through static members, so
 * floating items can read them without a reference to the handler. Initialize copies the authored
 * references into statics, which the static border update then works from. With several handlers,
 * the last one initialised decides the shared values.
 */
#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace MiniGameSystem::UI::Overlays {

void Floating3DItemOverlayUIsHandler::ComputeBorders() {
  auto* camera = _cameraStatic.Get();
  auto* parent = _overlaysParentStatic.Get();
  // Without both objects the earlier points stay as they were.
  if (!camera || !parent) return;
  const float d = engine::Vec::Distance(camera->transform()->position(), parent->position());
  ViewportTopLeft = camera->ViewportToWorldPoint({0, 1, d});
  ViewportBottomRight = camera->ViewportToWorldPoint({1, 0, d});
  ViewportHalfBottomRight = camera->ViewportToWorldPoint({1, 0.5f, d});
}

void Floating3DItemOverlayUIsHandler::Initialize() {
  // The statics must be filled before the borders are computed, because that function reads only
  // them.
  _cameraStatic = _camera;
  _overlaysParentStatic = _overlaysParent;
  if (!_camera || !_overlaysParent)
    engine::Debug::LogError("Floating3DItemOverlayUIsHandler: the camera or the overlays parent is not set");
  ComputeBorders();
  _resStartWidth = static_cast<float>(engine::Screen::width());
  _defaultScale = transform()->localScale();
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
  ComputeBorders();
  // A start width of zero gives no ratio: the last one stays.
  if (_resStartWidth > 0) CurrentResolutionRatio = static_cast<float>(engine::Screen::width()) / _resStartWidth;
}

engine::Vector3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(const engine::Vector3& screenPoint) const {
  // Without a camera the point comes back unconverted, still in screen units.
  return _camera ? _camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

void Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(bool active) {
  if (_overlaysParent) _overlaysParent->gameObject()->SetActive(active);
}

engine::Vector3 Floating3DItemOverlayUIsHandler::CameraUp() const {
  return _camera ? _camera->transform()->up() : engine::Vector3(0, 1, 0);
}

}  // namespace MiniGameSystem::UI::Overlays
