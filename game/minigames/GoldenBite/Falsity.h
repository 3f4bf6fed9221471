#pragma once
// The truth of a coin, and the answer a decision button carries.

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

enum class Falsity { Real = 0, Fake = 1 };

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
