/*
 * Names the two stages of an inspection: dusting, then the device.
 */
#pragma once

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

enum class ArtPieceStage { DustRemoval = 0, DeviceStage = 1 };

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
