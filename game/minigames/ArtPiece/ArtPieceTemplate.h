#pragma once
// The authored template of the art piece inspection: the camera facing the painting, the
// decision buttons under the shared full-screen input, the red aura, and three level
// templates (two real spots; three spots, one fake; spots of strength 42.7 and 50).
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

constexpr const char* ArtPieceTemplateAddress = "MiniGames/ArtPiece";
constexpr int ArtPieceLevelCount = 3;

// A level's sheet: its spots, each with its place on the painting, strength and truth.
struct ArtPieceSpotSheet {
  engine::Vector2 at;
  float strength;
  bool fake;
};
struct ArtPieceLevelSheet {
  const char* name;
  std::vector<ArtPieceSpotSheet> spots;
};
const std::vector<ArtPieceLevelSheet>& ArtPieceLevels();

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildArtPieceTemplate(engine::Transform* parent);
// Registers the builder under the address.
void RegisterArtPieceTemplate(const std::string& address = ArtPieceTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule ArtPieceModule();

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
