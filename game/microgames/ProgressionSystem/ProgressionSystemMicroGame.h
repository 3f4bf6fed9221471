#pragma once
// The progression bar (kind 9): a bar of points over the mini-game for the whole level, as
// long as the progression cycle; level n shows n mod cycle points filled and fills the next
// at the level's end. Filling the end point plays the badge, and once the mini-game is gone
// one more badge is counted under "__PROGRESSION_DATA__".
#include <memory>
#include <vector>

#include "game/microgames/MicroGameTemplate.h"
#include "game/microgames/ProgressionSystem/ProgressionSystemUI.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Sprite.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class ProgressionSystemMicroGame : public MicroGameTemplate {
 public:
  static constexpr const char* _prefKey = "__PROGRESSION_DATA__";
  static constexpr const char* CollectBadgeEvent = "GD_CollectBadge";

  // ---- authored ----
  engine::Ref<ProgressionSystemUI> _progressionUI;
  // Entry k: the badge earned while k are held; a count past the list shows the last one.
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;

  int CurrentOpenedPointsCount() const { return _currentOpenedPointsCount; }
  int AllPointsCount() const { return _allPointsCount; }
  int FinishedAchievementCount() const { return _finishedAchievementCount; }

  // Fills the next point and waits for the mini-game's disposal to count a badge.
  void _HandleMicroGameClosing(bool rewardedWatched) override;
  // Unless already closing, the closing; then the opened point (and its badge) three times as fast.
  void ForceMicroGameClosing(bool rewardedWatched) override;

  void OnUIAnimationsFinished() { DeActivateMicroGame(false); }

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override { _uiConnections.DisconnectAll(); }

 private:
  std::shared_ptr<engine::Sprite> BadgePicture(int held) const;

  int _currentOpenedPointsCount = 0;
  int _allPointsCount = 0;
  int _finishedAchievementCount = 0;
  engine::ScopedConnections _uiConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
