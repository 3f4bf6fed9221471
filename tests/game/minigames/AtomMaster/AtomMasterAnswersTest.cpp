// The call on the big atom through the real host and contract, on every level: Fake for a
// fake atom explodes every atom and finishes (true, 1 s); Fake for a real one opens the
// second-chance popup a second later with no explosion; Real for a fake one explodes at once
// and still opens the popup a second later; Real for a real one finishes. The game scores
// nothing of its own (the 50 is the framework's end-of-game score); the explosion's haptic,
// asked for with the click's, is dropped by the haptics window.
#include <gtest/gtest.h>

#include "tests/game/minigames/AtomMaster/AtomMasterFixture.h"

namespace atommastertest {
namespace {

struct AnswerCase {
  int level;
  Originality answer;
  bool fake;
};

class AtomMasterAnswers : public AtomMasterFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AtomMasterAnswers, ExplosionAndEndFollowTheAnswer) {
  const auto& c = GetParam();
  Start(c.level);
  Gameplay()->_bigAtom->Fake = c.fake;
  InjectAll();
  UntilButtonsUp();
  ASSERT_TRUE(Click(ButtonFor(c.answer)->_button.Get()));
  const double answeredAt = engine::Time::unscaledTime();
  Frames(1);
  EXPECT_EQ(Transients(1.0f, 0.5f), 1) << "the click's haptic";
  EXPECT_EQ(Transients(1.0f, 1.0f), 0) << "the explosion's haptic, at once, falls in the click's window";
  EXPECT_EQ(BigAtomExploded(), c.fake);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(AtomExploded(i), c.fake) << "atom " << i;
  EXPECT_EQ(Gameplay()->_pictureBehaviour->_animation->GetCurrentAnimatorStateInfo(0).name, "Exit") << "the picture goes";
  const bool right = (c.answer == Originality::Fake) == c.fake;
  if (right) {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
    EXPECT_NEAR(TimeOf("finish true") - answeredAt, 0, 2 * Frame);
    EXPECT_EQ(OutcomeWithDelay(AtomMasterGameplayManager::FinishDelay),
              (std::vector<std::string>{"finish true", "score 50", "finish delay"}))
        << ContractJoined();
    EXPECT_FALSE(Has("second chance opening"));
  } else {
    ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 3)) << ContractJoined();
    EXPECT_NEAR(TimeOf("second chance opening") - answeredAt, AtomMasterGameplayManager::PopupDelay, 2 * Frame);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"second chance opening"})) << ContractJoined();
    EXPECT_FALSE(Has("finish true"));
  }
  EXPECT_TRUE(ButtonsDown()) << "both buttons shrink away after the answer";
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevelEveryAnswer, AtomMasterAnswers,
    ::testing::Values(AnswerCase{0, Originality::Fake, true}, AnswerCase{0, Originality::Fake, false},
                      AnswerCase{0, Originality::Real, true}, AnswerCase{0, Originality::Real, false},
                      AnswerCase{1, Originality::Fake, true}, AnswerCase{1, Originality::Fake, false},
                      AnswerCase{1, Originality::Real, true}, AnswerCase{1, Originality::Real, false},
                      AnswerCase{2, Originality::Fake, true}, AnswerCase{2, Originality::Fake, false},
                      AnswerCase{2, Originality::Real, true}, AnswerCase{2, Originality::Real, false}),
    [](const auto& info) {
      return std::string("AD") + static_cast<char>('a' + info.param.level) + "_" + ToString(info.param.answer) + "For" +
             (info.param.fake ? "Fake" : "Real");
    });

}  // namespace
}  // namespace atommastertest
