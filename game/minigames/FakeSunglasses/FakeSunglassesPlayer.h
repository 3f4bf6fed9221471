#pragma once
// The scripted player of the sunglasses inspection: with the level sheet in hand (the truth of
// every pair, in order) it sweeps the light over each pair until the decision buttons come
// in, then taps the right answer; a failure play taps the wrong one on the last pair.
#include <vector>

#include "game/minigames/FakeSunglasses/Falsity.h"
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

class FakeSunglassesMinigameManager;
class FakeSunglassesLevelManager;

class FakeSunglassesPlayer : public ScriptedPlayer {
 public:
  using Game = FakeSunglassesMinigameManager;

  // Where the finger sweeps: above the decision buttons, clear of the game panel's corners.
  static constexpr float SweepY = 1150;
  static constexpr float SweepLeft = 340;
  static constexpr float SweepRight = 740;
  static constexpr float SweepSeconds = 0.4f;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

  // What the level sheet says, pair by pair, from the one in view on.
  static std::vector<Falsity> SheetOf(const FakeSunglassesLevelManager& level);

 private:
  engine::Routine Run(Game* game, bool success);
};

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
