#pragma once
// The scripted player of the fake-officer game: once the tool is in the hand and answers, it
// takes each unchecked item of the level sheet in turn: a press, a drag that brings the tool
// over the item, held there until the item's fake stamp shows, and a release. The game cannot
// be lost: a failure play wins all the same and says so.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

class FakeCopMiniGameManager;

class FakeCopPlayer : public ScriptedPlayer {
 public:
  static constexpr float CarrySeconds = 0.4f;
  static constexpr int HoldFrameLimit = 600;
  static constexpr int BetweenPressesFrames = 24;  // past the tool's 0.35 s after a press

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FakeCopMiniGameManager* game, bool success);
};

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
