#pragma once
// The micro-game host: answers the mini-game host whether the level's front or end micro-game
// may open and in which way (instead of the mini-game, 3D; over it, 2D), loads, instantiates
// and activates a micro-game of a kind and keeps the list of open ones, opens the kinds that
// stay open during play, and closes the open ones when the mini-game finishes, reporting when
// all of them are gone.
//
// A request that cannot open (the kind has no template, or its load fails) is logged and
// counts as a micro-game finished at once (MicroGameFinished(false)), so whoever waits goes
// on. A load requested before the running mini-game's closing began, or before a dismissal,
// that completes after it opens nothing: no closing step would wait for it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/microgames/MicroGameManager.h"
#include "game/microgames/MicroGameOpenCondition.h"
#include "game/microgames/MicroGameTypes.h"
#include "game/microgames/MicroGamesTemplateList.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::Managers {
class MiniGameManager;
}

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MicroGameSystemManager : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  static constexpr const char* InvalidAddressError = "Address of micro game is not valid";
  static constexpr const char* LoadFailedError = "Loading asset from reference was not succeded!";
  static constexpr const char* StaleLoadWarning = "A micro game load completed after its mini game closed; nothing opens: ";

  MicroGameSystemManager() { SetFrameCallbacks(engine::CallbackNone); }

  static inline engine::OwnedEvent<MicroGameSystemManager, MicroGameManager*> MicroGameStarted;
  static inline engine::OwnedEvent<MicroGameSystemManager, bool> MicroGameFinished;  // rewarded watched
  static inline engine::OwnedEvent<MicroGameSystemManager> AllMicroGamesFinished;

  // ---- authored ----
  // One open-rule row per kind that may open; row order is the opening order of the kinds
  // that stay open during play.
  std::vector<MicroGameConditionWrapper> _microGameConditions;

  // Keeps the list's templates; fills empty front and end orders with -1 per level-order entry.
  void Initialize(const MicroGamesTemplateList& list);
  bool IsInitialized() const { return _isInitialized; }

  // Opens a micro-game of the kind for the mini-game; returns at once, the load is
  // asynchronous. The callbacks run inside its activation and deactivation, each once.
  void OpenMicroGame(Managers::MiniGameManager* miniGame, MicroGameTypes type, Action beforeActivation = nullptr,
                     Action afterActivation = nullptr, Action beforeDeactivation = nullptr,
                     Action afterDeactivation = nullptr);
  void InstantiateMicroGame(Managers::MiniGameManager* miniGame, MicroGameTypes type, Action beforeActivation = nullptr,
                            Action afterActivation = nullptr, Action beforeDeactivation = nullptr,
                            Action afterDeactivation = nullptr);

  // A 3D kind with a row whose rule holds: shown instead of the mini-game.
  bool CheckMicroGameShouldOpenOutsideOfMinigamesActivation(GameData::MiniGameTypes miniGameType, MicroGameTypes microType,
                                                            bool restarted, const std::string& gameType,
                                                            bool miniGameHasRewardedObjects, int rewardedObjectPrize) const;
  // A 2D kind with a row whose rule holds: shown over the mini-game.
  bool CheckMicroGameShouldOpenInsideOfMinigamesActivation(GameData::MiniGameTypes miniGameType, MicroGameTypes microType,
                                                           bool restarted, const std::string& gameType,
                                                           bool miniGameHasRewardedObjects, int rewardedObjectPrize) const;
  // The kinds of the rows, in row order, that stay open during play now.
  std::vector<MicroGameTypes> GetMicroGamesThatStaysOpenDuringGame(GameData::MiniGameTypes miniGameType, bool restarted,
                                                                   const std::string& gameType,
                                                                   bool miniGameHasRewardedObjects) const;
  void OpenStayingOpenMicroGames(Managers::MiniGameManager* miniGame, bool restarted);
  // Only microType, and only when it stays open for the game code given.
  void OpenStayingOpenMicroGames(Managers::MiniGameManager* miniGame, bool restarted, MicroGameTypes microType,
                                 const std::string& gameLetter);

  // The mini-game's closing sequence started: the open micro-games start closing.
  void CloseMicroGamesOnMiniGameFinish();
  // The finish delay has passed: AllMicroGamesFinished once none is open (at once when none is).
  void CloseMicroGamesOnMiniGameDelayedFinish();
  // Deactivates every open micro-game at once without its closing behaviour and makes the
  // pending loads open nothing (a restart, before the mini-game is disposed).
  void DismissOpenMicroGames();

  const std::vector<engine::Ref<MicroGameManager>>& OpenMicroGames() const { return _openMicroGames; }
  // Loads requested and not completed yet.
  int PendingLoads() const { return _pendingLoads; }

  void OnDestroy() override;

 private:
  struct Request {
    engine::Ref<Managers::MiniGameManager> miniGame;
    bool forMiniGame = false;
    MicroGameTypes type{};
    Action callbacks[4];
    std::uint64_t generation = 0;
  };

  const MicroGameOpenCondition* RuleOf(MicroGameTypes type) const;
  bool Check(GameData::MiniGameTypes miniGameType, MicroGameTypes microType, bool restarted, const std::string& gameType,
             bool hasRewarded, int prize, bool is2D) const;
  void OnLoaded(engine::AsyncHandle<engine::Template> handle, const Request& request);
  void Open(const engine::Template& tmpl, const Request& request);
  void NotOpened();
  void OnMicroGameFinished(MicroGameManager* microGame, bool rewardedWatched);
  void WatchClosing(MicroGameManager* microGame);

  std::vector<engine::AssetReference> _microGames;
  engine::AsyncHandle<engine::Template> _loadHandle;
  std::vector<engine::Ref<MicroGameManager>> _openMicroGames;
  // Bumped when the mini-game's closing begins and at a dismissal: older loads open nothing.
  std::uint64_t _generation = 0;
  int _pendingLoads = 0;
  bool _isInitialized = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
