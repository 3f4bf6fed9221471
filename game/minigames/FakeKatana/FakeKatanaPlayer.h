#pragma once
// The scripted player of the katana test: with the level sheet in hand, for each katana it
// waits for the katana's entry, aims it over its vase from the screen's centre, lifts to
// strike, and when the answer panel comes taps what the sheet says (success) or, on the
// first katana, the other answer (failure), through touches only.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeKatana {

class FakeKatana_Minigame;

class FakeKatanaPlayer : public ScriptedPlayer {
 public:
  static constexpr float DecisionDelay = 0.3f;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FakeKatana_Minigame* game, bool success);
};

}  // namespace MiniGames::FakeKatana
