// Every built mini-game, every authored level, played to a win and to a loss by the game's own
// scripted player through the real scene and host: the end arrives (a successful finish; for a
// loss the second-chance opening, or a successful finish for a game that cannot be lost) and
// no unexpected error is logged. Each game's first level is also won across a long pause of the
// host mid-play: the game's clock and its player's waits and limits stand still while it is
// frozen. A new game is covered by its line in the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/minigames/MiniGames.h"
#include "tests/gamebench/MiniGameBench.h"

namespace gamebench {
namespace {

struct Play {
  MiniGameSystem::GameData::MiniGameTypes kind;
  int level;
  bool success;
};

std::vector<Play> EveryLevelOfEveryGame() {
  std::vector<Play> plays;
  for (const auto& module : ::MiniGames::AllMiniGames())
    for (int level = 0; level < module.LevelCount; ++level)
      for (bool success : {true, false}) plays.push_back({module.Kind, level, success});
  return plays;
}

// Every kind the level road can start has its record, in kind order, with a player and levels:
// the autoplayer never meets a mini-game it cannot play.
TEST(BuiltMiniGames, EveryKindHasOneRecordWithAPlayerInKindOrder) {
  const auto modules = ::MiniGames::AllMiniGames();
  ASSERT_EQ(static_cast<int>(modules.size()), MiniGameSystem::GameData::MiniGameTypesCount);
  for (int kind = 0; kind < MiniGameSystem::GameData::MiniGameTypesCount; ++kind) {
    const auto& module = modules[static_cast<std::size_t>(kind)];
    EXPECT_EQ(static_cast<int>(module.Kind), kind);
    EXPECT_NE(module.AddPlayer, nullptr) << MiniGameSystem::GameData::ToString(module.Kind);
    EXPECT_GT(module.LevelCount, 0) << MiniGameSystem::GameData::ToString(module.Kind);
    EXPECT_EQ(::MiniGames::FindMiniGame(module.Kind), &module);
  }
}

class PlayThrough : public MiniGameBench, public ::testing::WithParamInterface<Play> {};

TEST_P(PlayThrough, ReachesItsEndWithTheGamesOwnPlayer) {
  const auto& play = GetParam();
  Activate(play.kind, play.level);
  EXPECT_TRUE(PlayToEnd(play.success));
}

// Longer than any scripted player's time limit, so a limit read off the global clock runs out.
constexpr double LongPauseSeconds = 30;

class PausedPlayThrough : public MiniGameBench,
                          public ::testing::WithParamInterface<MiniGameSystem::GameData::MiniGameTypes> {};

TEST_P(PausedPlayThrough, WinsTheFirstLevelAcrossALongPause) {
  Activate(GetParam(), 0);
  PauseDuringNextPlay(1.0, LongPauseSeconds);
  EXPECT_TRUE(PlayToEnd(true));
  EXPECT_TRUE(PausedDuringPlay()) << "the level ended before the pause";
}

std::vector<MiniGameSystem::GameData::MiniGameTypes> EveryGame() {
  std::vector<MiniGameSystem::GameData::MiniGameTypes> kinds;
  for (const auto& module : ::MiniGames::AllMiniGames()) kinds.push_back(module.Kind);
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(BuiltMiniGames, PausedPlayThrough, ::testing::ValuesIn(EveryGame()),
                         [](const auto& info) { return std::string(MiniGameSystem::GameData::ToString(info.param)); });

INSTANTIATE_TEST_SUITE_P(BuiltMiniGames, PlayThrough, ::testing::ValuesIn(EveryLevelOfEveryGame()),
                         [](const ::testing::TestParamInfo<Play>& info) {
                           return std::string(MiniGameSystem::GameData::ToString(info.param.kind)) + "_Level" +
                                  std::to_string(info.param.level) + (info.param.success ? "_Win" : "_Lose");
                         });

}  // namespace
}  // namespace gamebench
