#pragma once
// The authored template of the signature-scraping mini-game: the camera looking down +z, the
// game's canvas, and two levels of flat signed objects on a desk before a character.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

constexpr const char* FakeSignatureTemplateAddress = "MiniGames/FakeSignature";
constexpr int FakeSignatureLevelCount = 2;
// The changed share of an object's texture at which it counts as scraped.
constexpr float ScrapedRatio = 0.6f;
constexpr int PaintableSize = 64;
// When the character's entry clip starts play.
constexpr float StartEventSeconds = 1.0f;

// One level: its name and how many objects it brings up.
struct FakeSignatureLevelSheet {
  std::string name;
  int objects = 0;
};
const std::vector<FakeSignatureLevelSheet>& FakeSignatureLevels();

// Builds the mini-game's tree under parent on the given levels (the authored ones by default)
// and returns its root (inactive, as templates are).
engine::GameObject* BuildFakeSignatureTemplate(engine::Transform* parent,
                                               const std::vector<FakeSignatureLevelSheet>& levels = FakeSignatureLevels());
void RegisterFakeSignatureTemplate(const std::string& address = FakeSignatureTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeSignatureModule();

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
