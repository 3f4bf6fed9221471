#pragma once
// The watch inspection's three stages, in play order; they index the level's stage list.
namespace MiniGames::FakeWatch {

enum class WatchStages { Kaktir = 0, Reveal = 1, Rotate = 2 };

}  // namespace MiniGames::FakeWatch
