#pragma once
// The card-sorting mini-game on the template's root: holds the running game, the authored
// levels (card faces only) and the tutorial hint. The level index is used as given; an index
// beyond the authored levels is a content error and leaves the cards as authored.
#include <vector>

#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

class CardSmugglerMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  struct Level {
    std::vector<std::shared_ptr<engine::Material>> _cardMaterials;
    std::vector<engine::Ref<engine::MeshRenderer>> _cards;
    std::vector<engine::Ref<engine::MeshRenderer>> _idleCards;

    // Dresses card i and its waiting copy in material i.
    void SetLevel() const;
  };

  struct CardTutorial {
    engine::Ref<engine::Animator> _animator;
    void Show() const;
    void Close() const;
  };

  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<CardSmugglerMinigameManager> Instance;

  bool _hasFailScreen = false;
  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;
  std::vector<Level> _levels;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  CardTutorial Tutorial;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return _hasFailScreen; }
  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  void StageCompletedEvent(bool success) { StageCompleted(success); }

  void OnDestroy() override;
};

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
