// The atom levels ADa to ADc through the real host and contract, played by the game's own
// player: won by calling the fake big atom Fake (every atom explodes, the finish a second
// later), lost by calling it Real (the explosion, then the popup a second later); the host's
// pause in the middle of an injection; the record on the list; the authored animation events.
#include <gtest/gtest.h>

#include "game/minigames/AtomMaster/AtomMasterAnimationEventTrigger.h"
#include "game/minigames/MiniGames.h"
#include "tests/game/minigames/AtomMaster/AtomMasterFixture.h"

namespace atommastertest {
namespace {

class AtomMasterPlayThrough : public AtomMasterFixture, public ::testing::WithParamInterface<int> {};

TEST_P(AtomMasterPlayThrough, ThePlayerWinsByCallingTheFakeAtomFake) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(AtomMasterGameplayManager::FinishDelay),
            (std::vector<std::string>{"finish true", "score 50", "finish delay"}))
      << ContractJoined();
  EXPECT_TRUE(BigAtomExploded());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(injections[i], 1) << "atom " << i;
}

TEST_P(AtomMasterPlayThrough, ThePlayerLosesByCallingItReal) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(false));
  EXPECT_TRUE(BigAtomExploded()) << "a fake atom called Real still explodes";
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"second chance opening"})) << ContractJoined();
  Advance(2);
  EXPECT_FALSE(Has("finish true"));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AtomMasterPlayThrough, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string("AD") + static_cast<char>('a' + info.param); });

class AtomMasterRun : public AtomMasterFixture {};

TEST_F(AtomMasterRun, TheRecordListsThreeLevelsThatCanBeLost) {
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::AtomMaster);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->LevelCount, AtomMasterLevelCount);
  EXPECT_TRUE(listed->CanFail);
  Start();
  EXPECT_EQ(AtomMasterMinigameManager::Instance.Get(), Game());
  EXPECT_TRUE(Game()->HasFailScreen());
  EXPECT_FALSE(Game()->HideRestartButton());
  EXPECT_FALSE(Game()->HasOwnKeyCollectionImplementation());
  EXPECT_FALSE(Game()->HasOwnRestartSystem());
}

TEST_F(AtomMasterRun, AHostPauseMidInjectionDelaysItsEndByThePause) {
  Start();
  const double startedAt = UntilInjecting(0);
  Advance(0.5);
  const float weight = Injector()->Weight();
  Pause();
  const double pausedAt = engine::Time::unscaledTime();
  Advance(3);
  EXPECT_FLOAT_EQ(Injector()->Weight(), weight) << "frozen";
  EXPECT_EQ(injections[0], 0);
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return injections[0] > 0; }, 2)) << ContractJoined();
  EXPECT_NEAR(injectedAt[0] - resumedAt, InjectorBehaviour::FullInjectionSeconds - (pausedAt - startedAt), 3 * Frame);
  // The rest of the level still plays to its end.
  Inject(1);
  Inject(2);
  Lift();
  UntilButtonsUp();
  ASSERT_TRUE(Click(ButtonFor(Originality::Fake)->_button.Get()));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(AtomMasterGameplayManager::FinishDelay),
            (std::vector<std::string>{"finish true", "score 50", "finish delay"}));
}

TEST_F(AtomMasterRun, TheAnimationEventsRunTheirAuthoredLists) {
  Start();
  auto* o = engine::GameObject::Create("Relay", Game()->transform());
  auto* relay = o->AddComponent<AtomMasterAnimationEventTrigger>();
  std::vector<std::string> ran;
  relay->EventFirst.AddListener([&ran] { ran.push_back("first"); });
  relay->EventSecond.AddListener([&ran] { ran.push_back("second"); });
  EXPECT_TRUE(FireEvent(o, AtomMasterAnimationEventTrigger::SecondEventName));
  EXPECT_TRUE(FireEvent(o, AtomMasterAnimationEventTrigger::FirstEventName));
  EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
}  // namespace atommastertest
