#pragma once
// The template's root of a game whose gameplay ends in one verdict: it keeps the running game
// as Instance, starts the gameplay on the level that the mini-game level index chooses and
// turns the gameplay's end into the verdict's ending (the score, then the finish or the
// second chance). Game is the root's own class, Gameplay its gameplay's.
//
// The member definitions are in VerdictMinigameDefinitions.h: the game's source includes them
// and instantiates the root for its types
//   template class MiniGames::VerdictMinigame<FakeJewel_Minigame, FakeJewel_Gameplay>;
// so its header needs no more than a declaration of the gameplay.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/VerdictEnding.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames {

template <class Game, class Gameplay>
class VerdictMinigame : public MiniGameSystem::Managers::MiniGameManager {
 public:
  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<Game> Instance;

  engine::Ref<engine::Camera> _miniGameCamera;
  engine::Ref<engine::Canvas> _miniGameCanvas;
  engine::Ref<Gameplay> _gameplay;
  int _levelIndex = 0;

  engine::Camera* MiniGameCamera() const override { return _miniGameCamera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _miniGameCanvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
  void OnDestroy() override;

  int LevelIndex() const { return _levelIndex; }
  // Unbound: no code or content calls it.
  void SendStageComplete() { StageCompleted(true); }
  // The gameplay's end: the verdict's ending.
  void FinishGame(bool success);

 protected:
  // contentName names the game in its content errors.
  VerdictMinigame(const char* contentName, VerdictEnding ending) : _contentName(contentName), _ending(ending) {}
  // Starts the gameplay on the chosen level; a game that hands it more overrides it.
  virtual void StartGameplay(Gameplay& gameplay, int levelIndex);

 private:
  const char* _contentName;
  VerdictEnding _ending;
  engine::ScopedConnections _gameplayConnections;
};

}  // namespace MiniGames
