#pragma once
// The micro-game host as the mini-game host calls it. Until the micro-game host is built this
// stand-in lets no micro-game open: both checks answer false, nothing is instantiated or kept
// open, and both close calls report every micro-game finished at once. Initialize fills empty
// front and end orders with -1 per level-order entry.
#include <string>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/microgames/MicroGameManager.h"
#include "game/microgames/MicroGameTypes.h"
#include "game/microgames/MicroGamesTemplateList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::Managers {
class MiniGameManager;
}

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MicroGameSystemManager : public engine::Behaviour {
 public:
  MicroGameSystemManager() { SetFrameCallbacks(engine::CallbackNone); }

  static inline engine::OwnedEvent<MicroGameSystemManager, MicroGameManager*> MicroGameStarted;
  static inline engine::OwnedEvent<MicroGameSystemManager, bool> MicroGameFinished;  // rewarded watched
  static inline engine::OwnedEvent<MicroGameSystemManager> AllMicroGamesFinished;

  void Initialize(const MicroGamesTemplateList& list);

  // A 3D kind that may open now, instead of the mini-game.
  bool CheckMicroGameShouldOpenOutsideOfMinigamesActivation(GameData::MiniGameTypes miniGameType,
                                                            MicroGameTypes microType, bool restarted,
                                                            const std::string& gameType, bool miniGameHasRewardedObjects,
                                                            int rewardedObjectPrize) const;
  // A 2D kind that may open now, over the mini-game.
  bool CheckMicroGameShouldOpenInsideOfMinigamesActivation(GameData::MiniGameTypes miniGameType,
                                                           MicroGameTypes microType, bool restarted,
                                                           const std::string& gameType, bool miniGameHasRewardedObjects,
                                                           int rewardedObjectPrize) const;
  void InstantiateMicroGame(Managers::MiniGameManager* miniGame, MicroGameTypes type);
  void OpenStayingOpenMicroGames(Managers::MiniGameManager* miniGame, bool restarted);
  void CloseMicroGamesOnMiniGameFinish();
  void CloseMicroGamesOnMiniGameDelayedFinish();

  bool IsInitialized() const { return _isInitialized; }

 private:
  MicroGamesTemplateList _list;
  bool _isInitialized = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
