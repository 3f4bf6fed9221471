#pragma once
// The four hand tools of the shoe inspection; each clue names the tool that reveals it.
namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

enum class ToolType { UVLight = 0, MagnifyingGlass = 1, MaterialChecker = 2, SmellDetector = 3 };

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
