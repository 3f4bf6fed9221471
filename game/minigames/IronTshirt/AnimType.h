/*
 * Pairs each customer animation with the string the animator is triggered by, so a new enumerator
 * also needs its own case in ToString.
 */
#pragma once
// The customer's animations; the trigger of each is its name.
#include <cstdint>

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

enum class AnimType : std::int32_t { Walk = 0, Idle = 1, Drop = 2, Take = 3, Happy_False = 4, Happy = 5, Sad = 6, Sad_False = 7 };

inline const char* ToString(AnimType t) {
  switch (t) {
    case AnimType::Walk: return "Walk";
    case AnimType::Idle: return "Idle";
    case AnimType::Drop: return "Drop";
    case AnimType::Take: return "Take";
    case AnimType::Happy_False: return "Happy_False";
    case AnimType::Happy: return "Happy";
    case AnimType::Sad: return "Sad";
    case AnimType::Sad_False: return "Sad_False";
  }
  // Reached only by a value outside the enum, such as a cast integer; the result is thus never
  // null.
  return "Idle";
}

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
