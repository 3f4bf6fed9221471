#pragma once
// The scripted player of the jewel inspection: with the level sheet in hand it drops each
// loose part on its place (again once a part is sent back), steers the spray bottle with the
// d-pad over each spot and lets go, then taps Real or Fake as the sheet says (right for a
// success, wrong for a failure).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeJewel {

class FakeJewel_Minigame;

class FakeJewelPlayer : public ScriptedPlayer {
 public:
  struct Options {
    bool success = true;
    // Keeps the finger on the d-pad after the last spot, leaving the release to the caller.
    bool holdAfterSpray = false;
  };

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;
  void Play(FakeJewel_Minigame* game, Options options);

 private:
  engine::Routine Run(FakeJewel_Minigame* game, Options options);
  engine::Vector2 ScreenPoint(FakeJewel_Minigame* game, const engine::Vector3& world) const;
};

}  // namespace MiniGames::FakeJewel
