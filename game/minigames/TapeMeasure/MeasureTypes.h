#pragma once
// The tape measure game's dimensions and tape states, and its number format: group
// separators and one decimal, whatever the locale ("#,0.0": 1200 reads "1,200.0").
#include <string>

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

enum class Dimension : int { Width = 0, Height = 1 };
// No transition leads into None; a release there frees the tape.
enum class ControlState : int { Free = 0, Snapped = 1, None = 2, Wait = 3, Released = 4 };

std::string FormatMeasurement(float value);

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
