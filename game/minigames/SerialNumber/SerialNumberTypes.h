#pragma once
// The keyboard's key kinds and the customer's two reactions (the trigger is the name).

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

enum class KeyType { Key = 0, Backspace = 1, Enter = 2 };
enum class AnimStates { Happy = 0, Sad = 1 };

inline const char* ToString(AnimStates state) { return state == AnimStates::Happy ? "Happy" : "Sad"; }

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
