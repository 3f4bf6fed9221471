#pragma once
// The answer of a real-or-fake decision button, and the truth of an authored item.
#include <cstdint>

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

enum class Originality : std::int32_t { Real = 0, Fake = 1 };

inline const char* ToString(Originality o) { return o == Originality::Real ? "Real" : "Fake"; }

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
