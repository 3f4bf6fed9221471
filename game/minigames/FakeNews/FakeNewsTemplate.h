#pragma once
// The authored template of the newspaper-checking mini-game: the camera looking down +z at
// the papers, the countdown bar on the game's canvas, and one level of three papers handed
// over by a man, checked with a two-part template.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

constexpr const char* FakeNewsTemplateAddress = "MiniGames/FakeNews";
constexpr int FakeNewsLevelCount = 1;
constexpr int LettersPerPaper = 5;
constexpr float OpenClipSeconds = 0.35f;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are);
// lettersPerPaper sets how many letters each paper shakes.
engine::GameObject* BuildFakeNewsTemplate(engine::Transform* parent, int lettersPerPaper = LettersPerPaper);
void RegisterFakeNewsTemplate(const std::string& address = FakeNewsTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeNewsModule();

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
