#pragma once
// The truth of an ID card, and the answer a decision button carries.

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

enum class Falsity { Real = 0, Fake = 1 };

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
