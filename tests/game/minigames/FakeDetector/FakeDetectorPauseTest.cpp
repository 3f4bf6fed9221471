// The host's pause freezes the shoe inspection: paused for ten seconds before, during or after
// the shoe's entry clip (after it, with a tool under the player's finger), the level plays on
// to one verdict, every clue found once.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeDetector/FakeDetectorFixture.h"

namespace fakedetectortest {
namespace {

struct PauseCase {
  const char* name;
  double at;  // seconds after the game is live (its camera's entry clip shows the shoe at 0.6 s)
};

class FakeDetectorPause : public FakeDetectorFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(FakeDetectorPause, PlaysOnToOneVerdict) {
  StartOn(LevelIDs::Aa, false);
  auto* camera = Game()->_camAnimator.Get();
  ASSERT_NE(camera, nullptr);
  const std::string stateAtStart = camera->GetCurrentAnimatorStateInfo(0).name;
  const std::size_t clues = Level()->_clueBehaviours.size();
  auto* player = Player();
  FakeDetectorPlayer::Options options;
  player->Play(Game(), options);

  Advance(GetParam().at);
  const std::string stateAtPause = camera->GetCurrentAnimatorStateInfo(0).name;
  const float clipTimeAtPause = camera->GetCurrentAnimatorStateInfo(0).normalizedTime;
  Pause();
  Advance(10);
  Resume();
  EXPECT_EQ(camera->GetCurrentAnimatorStateInfo(0).name, stateAtPause) << "the camera's clip is where it was";
  EXPECT_FLOAT_EQ(camera->GetCurrentAnimatorStateInfo(0).normalizedTime, clipTimeAtPause);

  ASSERT_TRUE(AdvanceUntil([player] { return player->Finished(); }, 40)) << "journal: " << journal.Joined();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3)) << journal.Joined();
  Advance(2);
  EXPECT_EQ(journal.Count("finish true"), 1u) << journal.Joined();
  EXPECT_EQ(journal.Count("stage true"), clues) << journal.Joined();
  EXPECT_EQ(journal.Count("player shoe shown"), 1u) << "the shoe's entry ran once; camera at start: " << stateAtStart;
}

INSTANTIATE_TEST_SUITE_P(Moments, FakeDetectorPause,
                         ::testing::Values(PauseCase{"BeforeTheShoesEntry", 0.2}, PauseCase{"DuringTheShoesEntry", 0.7},
                                           PauseCase{"AfterTheShoesEntry", 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fakedetectortest
