/*
 * Builds the row of points and drives them by index. Initialize must come first, since it fills
 * the list that the other methods read. Every point's closing comes back through one handler,
 * which raises the bar's own PointClosed with a flag for the end point.
 */
#include "game/microgames/ProgressionSystem/ProgressionSystemBar.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

void ProgressionSystemBar::Initialize(int pointCountEndIncluded, const std::shared_ptr<engine::Sprite>& endPointSprite) {
  auto add = [this](const engine::Template& tmpl, const char* what) {
    // A template without a factory, or an object without the point component, ends in the logged
    // error and adds no entry.
    auto* object = tmpl.factory ? engine::Assets::Instantiate(tmpl, transform()) : nullptr;
    auto* point = object ? object->GetComponent<ProgressionSystemProgressionPoint>() : nullptr;
    if (!point) {
      engine::Debug::LogError(std::string("ProgressionSystem content: the ") + what + " template has no point");
      return;
    }
    object->SetActive(true);
    _barPoints.emplace_back(point);
  };
  // A count of 5 makes four points here and the end point after them, at index 4; a count of 1 or
  // less skips the loop.
  for (int i = 0; i < pointCountEndIncluded - 1; ++i) add(_pointTemplate, "point");
  add(_endPointTemplate, "end point");
  if (auto* rect = GetComponent<engine::RectTransform>()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  for (const auto& point : _barPoints) {
    _pointConnections += point->PointClosed.Subscribe<&ProgressionSystemBar::OnEndPointClosed>(this);
    point->Initialize(endPointSprite);
  }
}

ProgressionSystemProgressionPoint* ProgressionSystemBar::PointAt(int index) const {
  // The negative test comes before the cast, which would turn -1 into a huge unsigned index.
  if (index < 0 || static_cast<std::size_t>(index) >= _barPoints.size()) return nullptr;
  return _barPoints[static_cast<std::size_t>(index)].Get();
}

// A count past the end of the bar is harmless, as PointAt gives null for the extra indexes.
void ProgressionSystemBar::InitializeAfterOpening(int filledPointCount) {
  for (int i = 0; i < filledPointCount; ++i)
    if (auto* point = PointAt(i)) point->StartOpened();
}

void ProgressionSystemBar::OpenPoint(int index) {
  auto* point = PointAt(index);
  if (!point) {
    engine::Debug::LogError("ProgressionSystem: no point " + std::to_string(index) + " on a bar of " +
                            std::to_string(_barPoints.size()));
    return;
  }
  point->Open();
}

void ProgressionSystemBar::SpeedUpForForceClose(int index) {
  if (auto* point = PointAt(index)) point->SpeedUpForForceClose();
}

void ProgressionSystemBar::Dispose() {
  // The bar stops listening before its points are disposed.
  _pointConnections.DisconnectAll();
  for (const auto& point : _barPoints)
    if (point) point->Dispose();
}

void ProgressionSystemBar::OnEndPointClosed(ProgressionSystemProgressionPoint* point) {
  // The end point is recognised by being last in the list, so nothing may be added after it. The
  // empty test guards back(), which is undefined on an empty vector.
  PointClosed.Raise(!_barPoints.empty() && point == _barPoints.back().Get());
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
