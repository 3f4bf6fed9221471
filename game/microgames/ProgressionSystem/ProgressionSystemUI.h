#pragma once
// The progression bar's screen: the bar, and the badge played when the end point closes.
// It reports its animations over once the opened point (and a badge after it) has closed.
#include <memory>

#include "game/microgames/ProgressionSystem/ProgressionSystemAchievement.h"
#include "game/microgames/ProgressionSystem/ProgressionSystemBar.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Sprite.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class ProgressionSystemUI : public engine::Behaviour {
 public:
  ProgressionSystemUI() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ProgressionSystemUI> UIAnimationsFinished;

  // ---- authored ----
  engine::Template _achievementTemplate;
  engine::Ref<ProgressionSystemBar> _progressionBar;

  void Initialize(int pointCountEndIncluded, const std::shared_ptr<engine::Sprite>& endPointSprite);
  void InitializeAfterOpening(int filledPointCount);
  void OpenPoint(int pointIndex);
  void SpeedUpForForceClose(int pointIndex);
  void Dispose();
  void OnPointClosed(bool achievement);
  void OnAchievementAnimClosingFinished();

  ProgressionSystemAchievement* Achievement() const { return _achievement.Get(); }
  const std::shared_ptr<engine::Sprite>& EndSprite() const { return _endSprite; }

 private:
  engine::Ref<ProgressionSystemAchievement> _achievement;
  std::shared_ptr<engine::Sprite> _endSprite;
  bool _speedUpForForceClose = false;
  engine::ScopedConnections _barConnections;
  engine::ScopedConnections _achievementConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
