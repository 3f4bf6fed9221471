#include "game/microgames/MicroGameSystemManager.h"

#include <vector>

#include "game/framework/config/GameConfig.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using Config::GameConfig;

void MicroGameSystemManager::Initialize(const MicroGamesTemplateList& list) {
  _list = list;
  const std::vector<int> none(GameConfig::LevelOrder().size(), -1);
  if (GameConfig::FrontMicroGameOrder().empty()) GameConfig::SetFrontMicroGameOrder(none);
  if (GameConfig::EndMicroGameOrder().empty()) GameConfig::SetEndMicroGameOrder(none);
  _isInitialized = true;
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenOutsideOfMinigamesActivation(GameData::MiniGameTypes,
                                                                                  MicroGameTypes, bool,
                                                                                  const std::string&, bool,
                                                                                  int) const {
  return false;
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenInsideOfMinigamesActivation(GameData::MiniGameTypes,
                                                                                 MicroGameTypes, bool,
                                                                                 const std::string&, bool,
                                                                                 int) const {
  return false;
}

void MicroGameSystemManager::InstantiateMicroGame(Managers::MiniGameManager*, MicroGameTypes) {}

void MicroGameSystemManager::OpenStayingOpenMicroGames(Managers::MiniGameManager*, bool) {}

void MicroGameSystemManager::CloseMicroGamesOnMiniGameFinish() { AllMicroGamesFinished.Raise(); }

void MicroGameSystemManager::CloseMicroGamesOnMiniGameDelayedFinish() { AllMicroGamesFinished.Raise(); }

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
