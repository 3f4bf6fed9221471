#pragma once
// The scripted player of the credit-card game: with the level sheet in hand (each card's way
// of paying and its truth) it pays card after card, holding a contactless card over the
// reading zone until the slip prints and swiping a slide-only card, and the last card, down
// the slot; then it taps the answer the sheet gives (a failure play: the wrong one on the last
// card).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

class FakeCreditCardMinigameManager;

class FakeCreditCardPlayer : public ScriptedPlayer {
 public:
  using Game = FakeCreditCardMinigameManager;

  static constexpr float CarrySeconds = 0.4f;
  static constexpr float SwipePixels = 220;
  static constexpr float SwipeSeconds = 0.6f;
  static constexpr float StrokePixels = 30;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(Game* game, bool success);
};

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
