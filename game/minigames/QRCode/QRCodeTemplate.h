#pragma once
// The authored template of the code reader mini-game: the camera with its opening clip (which
// ends with "OnAfterCamAnimation") and its follow, the drag area and the tutorial hand, and
// three levels of products on a shelf, each with its code (on the codes' own layer), its fill
// sprite, its enlarged copy, its stamp and its details on the tablet, the reader below them,
// and the tablet's Real and Fake buttons.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

constexpr const char* QRCodeTemplateAddress = "MiniGames/QRCode";
// The level identifiers of this game (Ga to Gz) wrap over the authored levels.
constexpr int QRCodeLevelCount = 3;
// The codes' layer, which the reader's ray sees alone.
constexpr int QRCodeLayer = 9;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildQRCodeTemplate(engine::Transform* parent);
void RegisterQRCodeTemplate(const std::string& address = QRCodeTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule QRCodeModule();

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
