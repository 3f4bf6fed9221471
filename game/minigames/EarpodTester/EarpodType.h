#pragma once
// What an earpod sounds like in the ear, and what an authored earpod is.
#include <cstdint>

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

enum class EarpodType : std::int32_t { Real = 0, Fake = 1 };

inline const char* ToString(EarpodType t) { return t == EarpodType::Real ? "Real" : "Fake"; }

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
