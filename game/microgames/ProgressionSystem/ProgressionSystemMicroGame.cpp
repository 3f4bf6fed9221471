#include "game/microgames/ProgressionSystem/ProgressionSystemMicroGame.h"

#include <algorithm>
#include <string>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/SaturatingMath.h"
#include "game/framework/managers/LevelManager.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopSDK;
using engine::SettingsStore;
using Managers::LevelManager;

std::shared_ptr<engine::Sprite> ProgressionSystemMicroGame::BadgePicture(int held) const {
  if (_sprites.empty()) {
    engine::Debug::LogError("ProgressionSystem content: no badge pictures; the badge shows none");
    return nullptr;
  }
  const auto last = _sprites.size() - 1;
  return _sprites[held < 0 ? 0 : std::min(static_cast<std::size_t>(held), last)];
}

void ProgressionSystemMicroGame::OnJustBeforeMicroGameActivated() {
  if (!SettingsStore::HasKey(_prefKey)) {
    SettingsStore::SetInt(_prefKey, 0);
    SettingsStore::Save();
  }
  _finishedAchievementCount = SettingsStore::GetInt(_prefKey, 0);
  _allPointsCount = Config::GameConfig::ProgressionCycle();
  // The remainder takes the level number's sign; a cycle of -1 gives 0.
  _currentOpenedPointsCount = _allPointsCount == 0 ? 0 : LevelManager::Session.CurrentLevelIndex() % _allPointsCount;
  if (auto* ui = _progressionUI.Get()) {
    _uiConnections += ui->UIAnimationsFinished.Subscribe<&ProgressionSystemMicroGame::OnUIAnimationsFinished>(this);
    ui->Initialize(_allPointsCount, BadgePicture(_finishedAchievementCount));
  }
}

void ProgressionSystemMicroGame::OnJustAfterMicroGameActivated() {
  if (auto* ui = _progressionUI.Get(); ui && ui->_progressionBar)
    ui->_progressionBar->InitializeAfterOpening(_currentOpenedPointsCount);
}

void ProgressionSystemMicroGame::_HandleMicroGameClosing(bool) {
  if (auto* ui = _progressionUI.Get()) ui->OpenPoint(_currentOpenedPointsCount);
  _currentOpenedPointsCount = GameData::SaturatingAdd(_currentOpenedPointsCount, 1);
  // Heard after the mini-game's disposal, when this bar is long gone: the listener holds what
  // it needs by value. Its owner is the closing mini-game, whose destruction comes at the end of
  // the frame that finishes it; a restart that disposes it unfinished drops the listener with
  // it, so it never counts at the end of the restarted level too.
  const bool completed = _currentOpenedPointsCount >= _allPointsCount;
  const int held = _finishedAchievementCount;
  auto connection = std::make_shared<engine::Connection>();
  *connection = Managers::MiniGameSystemManager::MiniGameFinished.Subscribe(
      [connection, completed, held](GameData::MiniGameTypes, const Managers::LevelEndParameters&) {
        connection->Disconnect();
        if (!completed) return;
        const int badges = GameData::SaturatingAdd(held, 1);
        SettingsStore::SetInt(_prefKey, badges);
        SettingsStore::Save();
        auto parameters = com::quillop::sdk::SdkDictionary::object();
        parameters["LevelIndex"] = LevelManager::Session.CurrentLevelIndex();
        parameters["LevelTag"] = std::string(GameData::ToString(LevelManager::Session.CurrentLevelID()));
        parameters["BadgeID"] = badges;
        QuillopSDK::SendAnalyticEvent(CollectBadgeEvent, parameters, WithGameProgress());
      },
      Managers::MiniGameSystemManager::CurrentMiniGameManager.Get());
}

void ProgressionSystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  if (auto* ui = _progressionUI.Get()) ui->SpeedUpForForceClose(_currentOpenedPointsCount - 1);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
