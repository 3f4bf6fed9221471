#pragma once
// The authored template of the banknote mini-game: the camera over the counter, the rig that
// holds the current note about 3 units in front of it, the sun a little below the first
// note, the customer, two notes with their waiting copies (the truth Fake, Fake shared by
// every level), the Real and Fake buttons, the drag area and the two-phase hint; five
// levels, each a set of note faces.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

constexpr const char* FakeMoneyTemplateAddress = "MiniGames/FakeMoney";
// The levels are indexed directly (the variant letter modulo this count).
constexpr int FakeMoneyLevelCount = 5;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
// noteCount notes are authored in the controller's list (the game plays the first two).
engine::GameObject* BuildFakeMoneyTemplate(engine::Transform* parent, int noteCount = 2);
void RegisterFakeMoneyTemplate(const std::string& address = FakeMoneyTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeMoneyModule();

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
