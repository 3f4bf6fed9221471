#pragma once
// Host mode: connects the framework to a main world from which single mini-games are started
// and to which the player returns. Present under the root exactly when host mode is on.
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/CallableMGSMainWorld.h"
#include "game/framework/ui/UITypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Managers {

class GameManager;
class MiniGameManager;

class MGSBridge : public engine::Behaviour {
 public:
  static constexpr auto Transition = UI::TransitionParticleTypes::PrimarySetParticles;

  MGSBridge() { SetFrameCallbacks(engine::CallbackNone); }

  static inline engine::Ref<MGSBridge> Instance;
  engine::Ref<Managers::GameManager> GameManager;
  engine::Ref<CallableMGSMainWorld> _callableMGSMainWorld;

  void Initialize(Managers::GameManager* gameManager);
  virtual void EnableWorld();
  virtual void DisableWorld();
  void LoadLevel(GameData::MiniGameTypes type, int levelIndex, bool restarted);
  void RestartLevel(MiniGameManager* currentMinigame, int levelIndex);
  void ReturnToMainWorld(MiniGameManager* currentMinigameManager, bool showTransition);
  void OnLevelEndPopupClosed();
  void MiniGameRelatedScore(int score);
  void NonMiniGameRelatedScore(int score);
};

}  // namespace MiniGameSystem::Managers
