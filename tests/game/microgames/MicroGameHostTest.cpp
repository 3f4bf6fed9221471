// The micro-game host: which order values open what and where, its opening with the caller's
// callbacks, requests that cannot open, loads completing out of order, and its closing steps
// with AllMicroGamesFinished.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/MiniGameSystemManager.h"
#include "tests/game/microgames/MicroGameFixture.h"
#include "tests/support/EngineFixture.h"

namespace microgametest {
namespace {

using MiniGameSystem::GameData::MiniGameTypes;
using MiniGameSystem::Scene::TemplateLists;

// ---- the answers ----

struct AnswerCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  int orderValue;
  // When false, the host's list of conditions stays empty and both answers are expected to be no,
  // whatever the kind's rule says.
  bool rowPresent;
  bool restarted;
  bool outside;  // shown instead of the mini-game (3D)
  bool inside;   // shown over it (2D)
};

// Needs no running game: the test creates its own host object and puts the two questions to it
// directly, without a level order or a scene.
class MicroGameHostAnswers : public testsupport::EngineFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Value 1 names the 2D item offer (its rule: not restarted, rewarded items valid), 3 the 3D
// wheel (not restarted), 12 the 2D character item for money (the built-in configuration has
// no unlock order, so its rule never holds); 0, -1 and 13 name nothing.
TEST_P(MicroGameHostAnswers, OrderValueRowAndRuleGiveTheOutsideAndInsideAnswers) {
  const auto& c = GetParam();
  auto* host = engine::GameObject::Create("MicroGameSystemManager")->AddComponent<MicroGameSystemManager>();
  // Every kind gets a row, not just the one asked about, so a refusal in these cases comes from
  // the order value or the kind's rule and not from a lacking row.
  if (c.rowPresent)
    for (int kind = 0; kind < MicroGames::MicroGameTypesCount; ++kind)
      host->_microGameConditions.emplace_back(static_cast<MicroGameTypes>(kind));
  // Empty for a value that names no kind. With 13, for example, the && below stops at once, the
  // host is never asked and both answers are false.
  const auto kind = MicroGames::MicroGameTypeOfOrderEntry(c.orderValue);
  const bool outside = kind && host->CheckMicroGameShouldOpenOutsideOfMinigamesActivation(
                                   MiniGameTypes::FakeDetector, *kind, c.restarted, "A", true, 0);
  const bool inside = kind && host->CheckMicroGameShouldOpenInsideOfMinigamesActivation(
                                  MiniGameTypes::FakeDetector, *kind, c.restarted, "A", true, 0);
  EXPECT_EQ(outside, c.outside);
  EXPECT_EQ(inside, c.inside);
}

// No case expects both answers to be true: a kind that may open does so either instead of the
// mini-game or over it. Order value 1 with a row gives outside false and inside true, value 3
// gives the reverse, and a restart turns either into two refusals.
INSTANTIATE_TEST_SUITE_P(
    Table, MicroGameHostAnswers,
    ::testing::Values(AnswerCase{"Offer", 1, true, false, false, true}, AnswerCase{"OfferRestarted", 1, true, true, false, false},
                      AnswerCase{"OfferNoRow", 1, false, false, false, false},
                      AnswerCase{"Wheel", 3, true, false, true, false}, AnswerCase{"WheelRestarted", 3, true, true, false, false},
                      AnswerCase{"WheelNoRow", 3, false, false, false, false},
                      AnswerCase{"CharacterForMoney", 12, true, false, false, false},
                      AnswerCase{"CharacterNoRow", 12, false, false, false, false},
                      AnswerCase{"Zero", 0, true, false, false, false}, AnswerCase{"MinusOne", -1, true, false, false, false},
                      AnswerCase{"Thirteen", 13, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- on the real scene ----

class MicroGameHostTest : public MicroGameFixture {
 protected:
  // The game on one plain level, live.
  void StartLive() { StartGame("\"Aa\""); }
};

TEST_F(MicroGameHostTest, OpenMicroGameRunsEachCallbackOnceAtItsPoint) {
  StartLive();
  // Registered after the start, so the template is in place at once and the scene's own
  // registration cannot replace it.
  RegisterTestMicroGame(MicroGameTypes::Toolset);
  journal.Clear();
  // The four callbacks are, in order, before and after activation, then before and after
  // deactivation. The host pairs each with the micro-game's own hook of the same moment, and the
  // hook comes first.
  Host()->OpenMicroGame(
      LiveGame(), MicroGameTypes::Toolset, [this] { journal.Add("before activation"); },
      [this] { journal.Add("after activation"); }, [this] { journal.Add("before deactivation"); },
      [this] { journal.Add("after deactivation"); });
  ASSERT_TRUE(AdvanceUntil([this] { return TestGame() != nullptr; }, 1));
  const std::vector<std::string> opened = {"test OnJustBeforeMicroGameActivated", "before activation",
                                           "test OnJustAfterMicroGameActivated", "after activation", "micro started Toolset"};
  // Compares the whole journal, so an extra, missing or swapped entry during the opening fails the
  // test. This relies on the clear just before the request.
  EXPECT_EQ(journal.entries(), opened);
  EXPECT_EQ(journal.Count("before deactivation"), 0u);

  auto* game = TestGame();
  // Deactivates directly rather than through _HandleMicroGameClosing, so no "closing" entry
  // appears. The second call follows in the same frame with the opposite flag; had it counted, the
  // deactivation callbacks would be journaled twice.
  game->DeActivateMicroGame(false);
  game->DeActivateMicroGame(true);  // ignored
  Frames(2);
  for (const char* once : {"before activation", "after activation", "before deactivation", "after deactivation",
                           "micro finished false"})
    EXPECT_EQ(journal.Count(once), 1u) << once << ": " << journal.Joined();
  EXPECT_TRUE(journal.InOrder({"test OnJustBeforeMicroGameDeActivated", "before deactivation", "level end reported",
                               "test OnJustAfterMicroGameDeActivated", "after deactivation", "micro finished false"}))
      << journal.Joined();
  EXPECT_TRUE(Host()->OpenMicroGames().empty());
}

struct FailureCase {
  const char* name;
  bool registered;  // false: the kind has no template
  const char* error;
};

class MicroGameHostFailures : public MicroGameHostTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed request must still report its end, because code that waits for the micro-game goes on
// only after "micro finished". The activation callback and the started event stay silent, as there
// was nothing to activate.
TEST_P(MicroGameHostFailures, RequestThatCannotOpenIsLoggedAndCountsAsFinished) {
  const auto& c = GetParam();
  StartLive();
  AllowError(c.error);
  const auto address = TemplateLists::MicroGameAddress(MicroGameTypes::Toolset);
  // Both branches come after StartLive, since starting the game registers templates. The load
  // failure is set on a registered address, so that the request gets past the address check and
  // fails in the loading itself.
  if (c.registered) {
    RegisterTestMicroGame(MicroGameTypes::Toolset);
    engine::Assets::SetLoadFailure(address, true);
  } else {
    engine::Assets::Unregister(address);
  }
  journal.Clear();
  Host()->OpenMicroGame(LiveGame(), MicroGameTypes::Toolset, [this] { journal.Add("before activation"); });
  Frames(3);
  EXPECT_TRUE(log.ContainsError(c.error)) << c.error;
  EXPECT_EQ(journal.Count("micro finished false"), 1u) << journal.Joined();
  EXPECT_EQ(journal.Count("before activation"), 0u);
  EXPECT_EQ(journal.Count("micro started Toolset"), 0u);
  EXPECT_TRUE(Host()->OpenMicroGames().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, MicroGameHostFailures,
                         ::testing::Values(FailureCase{"InvalidAddress", false, "Address of micro game is not valid"},
                                           FailureCase{"FailedLoad", true, "Loading asset from reference was not succeded!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MicroGameHostTest, FrontWheelThatCannotLoadStillLetsTheLevelStart) {
  AllowError("Loading asset from reference was not succeded!");
  // Set before the start because the order's leading 3 asks for the wheel ahead of the level, so
  // the load happens while StartGame is still running.
  engine::Assets::SetLoadFailure(TemplateLists::MicroGameAddress(MicroGameTypes::Spinner), true);
  StartGame("\"3Aa\"");
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level started") > 0; }, 8)) << journal.Joined();
  // The failed wheel reports false first, and only then does the level start; without that report
  // the level would keep waiting for it.
  EXPECT_TRUE(journal.InOrder({"micro finished false", "level started"})) << journal.Joined();
  EXPECT_NE(LiveGame(), nullptr);
  EXPECT_TRUE(LiveGame()->gameObject()->activeSelf());
}

TEST_F(MicroGameHostTest, TwoLoadsCompletingInReverseOrderOpenTheirOwnKinds) {
  StartLive();
  RegisterTestMicroGame(MicroGameTypes::Toolset, {.name = "toolset"});
  RegisterTestMicroGame(MicroGameTypes::ProgressionSystem, {.name = "progression"});
  // While loads are held, both requests stay pending. They are then released by address, the
  // second request's first, so completion runs against the order of the requests.
  engine::Assets::HoldLoads(true);
  Host()->OpenMicroGame(LiveGame(), MicroGameTypes::Toolset);
  Host()->OpenMicroGame(LiveGame(), MicroGameTypes::ProgressionSystem);
  Frames(2);
  EXPECT_EQ(Host()->PendingLoads(), 2);
  engine::Assets::HoldLoads(false);
  engine::Assets::ReleaseHeld({TemplateLists::MicroGameAddress(MicroGameTypes::ProgressionSystem),
                               TemplateLists::MicroGameAddress(MicroGameTypes::Toolset)});
  Frames(2);
  ASSERT_EQ(Host()->OpenMicroGames().size(), 2u);
  auto* first = dynamic_cast<TestMicroGame*>(Host()->OpenMicroGames()[0].Get());
  auto* second = dynamic_cast<TestMicroGame*>(Host()->OpenMicroGames()[1].Get());
  ASSERT_TRUE(first && second);
  // The open list follows the order of completion, not of request. Name and type are checked
  // together: the name comes from the template that was loaded, the type from the request, so a
  // mix-up between the two loads would show as a mismatch.
  EXPECT_EQ(first->name, "progression");
  EXPECT_EQ(first->MicroGameType(), MicroGameTypes::ProgressionSystem);
  EXPECT_EQ(second->name, "toolset");
  EXPECT_EQ(second->MicroGameType(), MicroGameTypes::Toolset);
}

TEST_F(MicroGameHostTest, TheCloseWalkOverACopyClosesEveryOpenMicroGame) {
  StartLive();
  // The first closes at once and leaves the list during the walk; the second after a while.
  RegisterTestMicroGame(MicroGameTypes::Toolset, {.name = "quick"});
  RegisterTestMicroGame(MicroGameTypes::ProgressionSystem, {.name = "slow", .closingSeconds = 0.3f});
  Host()->OpenMicroGame(LiveGame(), MicroGameTypes::Toolset);
  Host()->OpenMicroGame(LiveGame(), MicroGameTypes::ProgressionSystem);
  ASSERT_TRUE(AdvanceUntil([this] { return Host()->OpenMicroGames().size() == 2; }, 1));
  // Both "closing" entries are there as soon as the call returns, since each is written before any
  // animation starts. A walk over the live list could skip "slow" when "quick" removes itself.
  Host()->CloseMicroGamesOnMiniGameFinish();
  EXPECT_EQ(journal.Count("quick closing false"), 1u);
  EXPECT_EQ(journal.Count("slow closing false"), 1u) << journal.Joined();
  Advance(0.5);
  EXPECT_TRUE(Host()->OpenMicroGames().empty());
  // Raised once for the pair: "quick" leaves while "slow" is still open, so only the end of the
  // 0.3 s closing empties the list.
  EXPECT_EQ(journal.Count("all micro finished"), 1u);
}

struct AllFinishedCase {
  const char* name;
  bool open;             // a micro-game is open when the mini-game finishes
  float closingSeconds;  // its closing animation
  int raised;            // AllMicroGamesFinished in all
  int heard;             // of them after the delayed close subscribed
};

class MicroGameHostAllFinished : public MicroGameHostTest, public ::testing::WithParamInterface<AllFinishedCase> {};

// The finish delay is 0.5 s here.
TEST_P(MicroGameHostAllFinished, AllMicroGamesFinishedComesOnceTheLastHasClosed) {
  const auto& c = GetParam();
  StartLive();
  if (c.open) {
    RegisterTestMicroGame(MicroGameTypes::Toolset, {.closingSeconds = c.closingSeconds});
    Host()->OpenMicroGame(LiveGame(), MicroGameTypes::Toolset);
    ASSERT_TRUE(AdvanceUntil([this] { return TestGame() != nullptr; }, 1));
  }
  int raised = 0, heard = 0;
  bool listening = false;
  MicroGameSystemManager::AllMicroGamesFinished.Subscribe([&] {
    ++raised;
    if (listening) ++heard;
  });
  Host()->CloseMicroGamesOnMiniGameFinish();
  Advance(0.5);
  // Switched on just before the delayed close, so that heard counts only what a listener arriving
  // at that moment would receive, while raised counts from the first close on.
  listening = true;
  Host()->CloseMicroGamesOnMiniGameDelayedFinish();
  Advance(1.5);
  EXPECT_EQ(raised, c.raised);
  EXPECT_EQ(heard, c.heard);
  EXPECT_TRUE(Host()->OpenMicroGames().empty());
}

// With 0.2 s the micro-game is gone before the 0.5 s mark, which raises the event once unheard;
// the delayed close finds nothing open and raises it again, giving 2 and 1. With 1.0 s it is still
// closing at 0.5 s, so the single event comes when it ends. With none open, only the delayed close
// raises it.
INSTANTIATE_TEST_SUITE_P(Table, MicroGameHostAllFinished,
                         ::testing::Values(AllFinishedCase{"ClosedBeforeTheDelay", true, 0.2f, 2, 1},
                                           AllFinishedCase{"ClosedAfterTheDelay", true, 1.0f, 1, 1},
                                           AllFinishedCase{"NoneOpen", false, 0, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace microgametest
