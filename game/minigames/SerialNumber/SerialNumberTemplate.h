#pragma once
// The authored template of the serial-number mini-game: the camera with its 1 s intro, the
// second stage's touch area, arrows and the drag tutorial on the game's canvas, and three
// levels, each with a shoe carrying its serial, the customer, the computer with its keyboard
// (A-Z, 0-9, Backspace, Enter) and the countdown.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

constexpr const char* SerialNumberTemplateAddress = "MiniGames/SerialNumber";
constexpr float IntroSeconds = 1.0f;

struct SerialNumberLevelSheet {
  std::string name;
  std::string serial;
  bool isFake = false;
  bool tutorial = false;
};
const std::vector<SerialNumberLevelSheet>& SerialNumberLevels();
constexpr int SerialNumberLevelCount = 3;

// The keyboard's rows of characters; Backspace ends the third row and Enter the fourth.
const std::vector<std::string>& KeyboardRows();

// Builds the mini-game's tree under parent on the given levels (the authored ones by default);
// withEnter false leaves the keyboard without its Enter key. Returns the root (inactive, as
// templates are).
engine::GameObject* BuildSerialNumberTemplate(engine::Transform* parent,
                                              const std::vector<SerialNumberLevelSheet>& levels = SerialNumberLevels(),
                                              bool withEnter = true);
void RegisterSerialNumberTemplate(const std::string& address = SerialNumberTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule SerialNumberModule();

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
