#pragma once
// A swipe's answer on the profile photo, and a profile's truth; None is a release that is no
// answer.
#include <cstdint>

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

enum class Falsity : std::int32_t { Real = 0, Fake = 1, None = 2 };

inline const char* ToString(Falsity f) { return f == Falsity::Real ? "Real" : f == Falsity::Fake ? "Fake" : "None"; }

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
