#pragma once
// The truth of a pair of sunglasses and the answer of a decision button.

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

enum class Falsity { Real = 0, Fake = 1 };

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
