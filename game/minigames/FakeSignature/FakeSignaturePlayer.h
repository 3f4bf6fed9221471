#pragma once
// The scripted player of the scraping game: once each object of the level sheet lies before
// the camera it rubs the object's face in rows, finger down, pass after pass, until the object
// goes back to the desk. The game cannot be lost: a failure play wins all the same and says so.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

class FakeSignatureMiniGameManager;

class FakeSignaturePlayer : public ScriptedPlayer {
 public:
  static constexpr int Rows = 7;
  static constexpr float RowSeconds = 0.12f;
  static constexpr int PassLimit = 12;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FakeSignatureMiniGameManager* game, bool success);
};

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
