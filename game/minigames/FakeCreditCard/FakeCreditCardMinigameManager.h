#pragma once
// The credit-card game on the template's root: builds the level variant that the mini-game
// level index chooses (wrapping over the level templates), hands it a copy of the decision
// buttons and the camera's animation, and reports its end: a win finishes after 1.5 s, a
// loss costs 80 and opens the second chance 1.5 s later.
#include <vector>

#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/FakeCreditCard/ButtonContainer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

class FakeCCLevelManager;

class FakeCreditCardMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int WrongAnswerScore = -80;
  static constexpr float FinishDelay = 1.5f;
  static constexpr float SecondChanceDelay = 1.5f;

  // The live game, from its activation until it is destroyed.
  static inline engine::Ref<FakeCreditCardMinigameManager> Instance;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  ButtonContainer _buttonContainer;
  engine::Ref<engine::Animator> _camAnimator;
  std::vector<engine::Template> _levels;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
  void OnDestroy() override;

  void Finish(bool isWon);

  FakeCCLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<FakeCCLevelManager> _currentLevel;
};

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
