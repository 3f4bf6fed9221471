#pragma once
// The scripted player of the packing game: with the level sheet in hand (each object's shape
// and the places of each shape) it carries every object onto a free place of its shape,
// taking a dropped one again. The game cannot be lost: a failure play first offers an object
// to a place of another shape, then plays to its end.
#include "game/minigames/FakeSaber/Controller.h"
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class FakeSaberMiniGameManager;

class FakeSaberPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FakeSaberMiniGameManager* game, bool success);
  // Takes the object once it lies still, carries it onto the world point (x, y) and holds it
  // there until it is seated or the seconds are up, then lets go.
  engine::Routine Carry(engine::Ref<Controller> controller, engine::Ref<PlacableObject> object, engine::Vector3 onto,
                        double holdSeconds);
};

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
