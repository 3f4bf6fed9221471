#pragma once
// The customer's reactions (the trigger of each is its name) and the kinds of rope head: a
// head fits only a slot of its own kind.
#include <cstdint>

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

enum class AnimType : std::int32_t { Enter = 0, Sad_False = 1, Sad_True = 2, Happy_True = 3, Happy_False = 4 };
enum class RopeType : std::int32_t { Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3 };

inline const char* ToString(AnimType t) {
  switch (t) {
    case AnimType::Enter: return "Enter";
    case AnimType::Sad_False: return "Sad_False";
    case AnimType::Sad_True: return "Sad_True";
    case AnimType::Happy_True: return "Happy_True";
    case AnimType::Happy_False: return "Happy_False";
  }
  return "Enter";
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
