#pragma once
// Owns the levels, the rewarded tool models and the decision panel: starts the level the
// index chooses (wrapping) with the selected rewarded tool, opens the panel after the rub and
// reports the answer once.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::Fakeantics {

class Fakeantics_Level;
class Fakeantics_RealOrFake;
class Fakeantics_RubberMovement;

class Fakeantics_Gameplay : public engine::Behaviour {
 public:
  Fakeantics_Gameplay() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<Fakeantics_Level>> _levels;
  engine::Ref<Fakeantics_RealOrFake> fakeanticsRealOrFakeReal;
  std::vector<engine::Ref<engine::GameObject>> _rewardedObjects;  // one tool model per rewarded item
  engine::Ref<Fakeantics_RubberMovement> _rubber;

  engine::OwnedEvent<Fakeantics_Gameplay, bool> GameFinished;  // success

  void InitGameplay(int levelIndex, int objectIndex);
  void StartFakeRealStage(bool isReal);
  void FinishGame(bool success);

  Fakeantics_Level* CurrentLevel() const { return _currentLevel.Get(); }
  // The rewarded item in use; -1 before the start.
  int ObjectIndex() const { return _objectIndex; }

 private:
  bool HasItem(int index) const;

  engine::Ref<Fakeantics_Level> _currentLevel;
  bool _gameFinished = false;
  int _objectIndex = -1;
};

}  // namespace MiniGames::Fakeantics
