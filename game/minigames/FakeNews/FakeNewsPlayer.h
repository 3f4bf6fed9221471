#pragma once
// The scripted player of the newspaper game: for each paper of the level sheet, once the
// template takes touches again, it presses, waits for the template to open and drags it in
// small steps until the template's marked point lies on the paper's, then holds it there until
// the paper is done. The game cannot be lost: a failure play wins all the same and says so.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

class FakeNewsMinigameManager;

class FakeNewsPlayer : public ScriptedPlayer {
 public:
  static constexpr float Close = 0.04f;       // world units between the marked points
  static constexpr float StepPixels = 120;    // the finger's largest move a step
  static constexpr float StepSeconds = 0.1f;
  static constexpr int SettleFrameLimit = 90;
  static constexpr int StepLimit = 200;
  static constexpr int HoldFrameLimit = 600;  // game frames held on the place

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FakeNewsMinigameManager* game, bool success);
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
