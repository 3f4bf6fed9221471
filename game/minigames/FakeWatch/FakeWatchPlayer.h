#pragma once
// The scripted player of the watch inspection: with the level record in hand it scrubs the
// watch open, carries each part onto its place, turns the watch with the joystick until the
// decision panel opens, and taps the button the record names (success) or the other one
// (failure), through touches only.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeWatch {

class FakeWatch_Minigame;

class FakeWatchPlayer : public ScriptedPlayer {
 public:
  static constexpr float SettleSeconds = 0.5f;
  static constexpr float DecisionDelay = 0.3f;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FakeWatch_Minigame* game, bool success);
  engine::Vector2 ScreenPoint(FakeWatch_Minigame* game, const engine::Vector3& world) const;
};

}  // namespace MiniGames::FakeWatch
