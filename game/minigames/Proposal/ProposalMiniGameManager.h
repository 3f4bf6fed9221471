#pragma once
// The ring detector on the template's root: hands the run to its controller; the
// controller's finish ends the game at once as a success, its failure costs 80 and opens the
// second-chance popup 2 s later. The restart button is hidden.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/Proposal/Controller.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class ProposalMiniGameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr float FinishDelay = 0.01f;
  static constexpr int FailureScore = -80;
  static constexpr float SecondChanceDelay = 2;

  engine::Ref<Controller> _controller;

  engine::Camera* MiniGameCamera() const override { return _controller ? _controller->_gameCamera.Get() : nullptr; }
  engine::Canvas* MiniGameCanvas() const override { return _controller ? _controller->_gameCanvas.Get() : nullptr; }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return true; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  void OnJustAfterMiniGameDeActivated() override {}

  void FinishFromController() { FinishMiniGame(true, FinishDelay); }
  void FailFromController();

 private:
  int _levelIndex = 0;
  bool _subscribed = false;
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
