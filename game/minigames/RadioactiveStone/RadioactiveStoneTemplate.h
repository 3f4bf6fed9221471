#pragma once
// The authored template of the radioactive-stone mini-game: the camera that moves in, the
// measuring device with its light, bar, label and spectrum line, two stones (the first
// radioactive, the second not), the customer and the two canvas buttons (at scale 0). Every
// level plays this one setup.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "game/minigames/RadioactiveStone/Radioactivity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

constexpr const char* RadioactiveStoneTemplateAddress = "MiniGames/RadioactiveStone";
// The levels that name this game (Ma to Mc), all the same setup.
constexpr int RadioactiveStoneLevelCount = 3;
constexpr int RadioactiveStoneSpectrumLength = 150;

// Builds the mini-game's tree under parent with stones of the given truths and a spectrum of
// the given length (the authored ones by default) and returns its root (inactive).
engine::GameObject* BuildRadioactiveStoneTemplate(engine::Transform* parent,
                                                  const std::vector<Radioactivity>& stones = {Radioactivity::True,
                                                                                              Radioactivity::False},
                                                  int spectrumLength = RadioactiveStoneSpectrumLength);
void RegisterRadioactiveStoneTemplate(const std::string& address = RadioactiveStoneTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule RadioactiveStoneModule();

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
