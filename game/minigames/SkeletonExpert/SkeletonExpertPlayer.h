#pragma once
// The scripted player of the skeleton game: with the level sheet in hand (each skeleton's
// answer, each bone's place and supporters) it drags every bone onto its place once its
// supporters are placed, then calls the skeleton; a failure play calls the last one wrong.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::SkeletonExpert_Minigame {

class SkeletonExpertMinigameManager;

class SkeletonExpertPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(SkeletonExpertMinigameManager* game, bool success);
};

}  // namespace MiniGames::SkeletonExpert_Minigame
