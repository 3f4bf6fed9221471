#pragma once
// A test-scene driver that initialises the scene's game data on creation, so saved data and
// rewarded items are there, and closes its mini-game like the Manipulator when asked.
#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Utilities {

class CreativeSceneManipulator : public engine::Behaviour {
 public:
  engine::Ref<Managers::MiniGameManager> _manager;
  engine::Ref<GameData::GameDataManager> GameDataManager;
  // Authored only; no run-time code reads them.
  GameData::LevelIDs _targetLevel{};
  bool _useLevelID = true;
  GameData::MiniGameTypes _gameType{};
  int _miniGameIndex = 0;

  CreativeSceneManipulator() { SetFrameCallbacks(engine::CallbackNone); }

  void Awake() override;
  void FinishMiniGame();
};

}  // namespace MiniGameSystem::Utilities
