#pragma once
// The progression bar's points: built from the point and end-point templates (the end point
// last), filled from the start up to a count, and one opened at the level's end. It reports
// a closed point, telling whether it was the end point.
#include <memory>
#include <vector>

#include "game/microgames/ProgressionSystem/ProgressionSystemProgressionPoint.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Sprite.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class ProgressionSystemBar : public engine::Behaviour {
 public:
  ProgressionSystemBar() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ProgressionSystemBar, bool> PointClosed;  // the end point

  // ---- authored ----
  engine::Template _pointTemplate;
  engine::Template _endPointTemplate;

  // pointCountEndIncluded - 1 points, then the end point (only the end point below 2).
  void Initialize(int pointCountEndIncluded, const std::shared_ptr<engine::Sprite>& endPointSprite);
  // The first filledPointCount points shown filled.
  void InitializeAfterOpening(int filledPointCount);
  // A point outside the bar is logged and nothing opens.
  void OpenPoint(int index);
  void SpeedUpForForceClose(int index);
  void Dispose();
  void OnEndPointClosed(ProgressionSystemProgressionPoint* point);

  const std::vector<engine::Ref<ProgressionSystemProgressionPoint>>& Points() const { return _barPoints; }

 private:
  ProgressionSystemProgressionPoint* PointAt(int index) const;

  std::vector<engine::Ref<ProgressionSystemProgressionPoint>> _barPoints;
  engine::ScopedConnections _pointConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
