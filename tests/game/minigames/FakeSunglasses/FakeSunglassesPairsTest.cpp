// The pairs in turn: a right answer shrinks the pair away in 0.4 s and then grows the next in
// over 0.4 s, with the light and the bar back on; after the last right answer the game
// finishes, no pair comes back and the light stays off; a level without pairs is won while it
// initialises. The hand pointer hides at the first press from 0.5 s after the start on.
#include <gtest/gtest.h>

#include "game/minigames/FakeSunglasses/FakeSunglassesTemplate.h"
#include "game/scene/TemplateLists.h"
#include "platform/engine/Assets.h"
#include "tests/game/minigames/FakeSunglasses/FakeSunglassesFixture.h"

namespace fakesunglassestest {
namespace {

using MiniGameSystem::Managers::LevelEndParameters;
using MiniGameSystem::Managers::LevelManager;
using MiniGameSystem::Managers::MiniGameSystemManager;

// The tests time the swap from the moment of the answer, which AnswerRight returns, and look pairs
// up by their place in the level instead of through CurrentGlasses, so pairs that are hidden or
// already gone can be checked too.
class FakeSunglassesPairsTest : public FakeSunglassesFixture {
 protected:
  // Pairs are found by the child name, counted from zero: Pair_0 is the first. The result is null
  // when there is no such child, so callers ask only for indices the level has.
  engine::GameObject* Model(std::size_t index) const {
    auto* found = Level()->transform()->Find("Pair_" + std::to_string(index));
    return found ? found->gameObject() : nullptr;
  }
  // Inspects the pair in view and answers it as the sheet says; the time of the answer.
  double AnswerRight() {
    Hold();
    DragUntilButtons();
    Lift();
    // The buttons take the tap only after DragUntilButtons has brought them in, so inspecting must
    // come first.
    Tap(Button(Level()->CurrentGlasses()->falsity)->gameObject());
    // The list is filled by the listeners StartLevel puts on the buttons of the instance live at
    // that moment, so this helper belongs to that instance and not to one made by a restart.
    return answerTimes.back();
  }
};

TEST_F(FakeSunglassesPairsTest, ARightAnswerShrinksThePairAwayThenGrowsTheNextIn) {
  StartLevel();
  auto* first = Model(0);
  auto* second = Model(1);
  ASSERT_TRUE(first->activeSelf());
  ASSERT_FALSE(second->activeSelf()) << "only the first pair is in view at the start";
  const double answered = AnswerRight();
  const float swap = FakeSunglassesLevelManager::SwapSeconds;

  // The waits compare the clock with the answer's own time, because the tap may already have used
  // up frames. This first look is 0.3 s after the answer, with 0.1 s of the shrink left.
  AdvanceUntil([&] { return engine::Time::unscaledTime() >= answered + swap - 0.1; }, 1);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_LT(first->transform()->localScale().x, 1.0f) << "shrinking";
  EXPECT_FALSE(second->activeSelf()) << "the next pair waits for the shrink";
  EXPECT_TRUE(Bar()->IsDisabled()) << "the bar stays hidden during the swap";

  // At 0.45 s the shrink is over and the growing has just begun.
  AdvanceUntil([&] { return engine::Time::unscaledTime() >= answered + swap + 0.05; }, 1);
  EXPECT_FALSE(first->activeSelf()) << "shrunk and switched off";
  EXPECT_TRUE(second->activeSelf());
  EXPECT_TRUE(engine::Tween::IsTweening(second)) << "growing";
  EXPECT_EQ(Level()->CurrentGlasses()->_glasses.Get(), second);

  // At 0.85 s both halves of 0.4 s are done.
  AdvanceUntil([&] { return engine::Time::unscaledTime() >= answered + 2 * swap + 0.05; }, 1);
  EXPECT_FLOAT_EQ(second->transform()->localScale().x, 1.0f);
  EXPECT_FALSE(engine::Tween::IsTweening(second));
  EXPECT_FALSE(Light()->IsAppeared);
  EXPECT_FALSE(Bar()->IsDisabled());
  const auto before = Light()->TargetPosition();
  Hold();
  DragFrames(1, {0, 20});
  Lift();
  EXPECT_GT(Light()->TargetPosition().y, before.y) << "the light listens again";
}

TEST_F(FakeSunglassesPairsTest, AfterTheLastRightAnswerTheGameFinishesAndTheLightStaysOff) {
  StartLevel();
  for (int pair = 0; pair < 3; ++pair) {
    AnswerRight();
    // The same wait serves all three rounds. After the last answer just the shrink runs, so the
    // finish is already reported when the loop ends.
    Advance(2 * FakeSunglassesLevelManager::SwapSeconds + 0.05);
  }
  EXPECT_TRUE(Has("finish true")) << ContractJoined();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Model(i)->activeSelf()) << "pair " << i;
  EXPECT_FALSE(Level()->CurrentGlasses());
  EXPECT_TRUE(Light()->IsDisabled());
  EXPECT_FALSE(Game()->CamController()->Enabled);
  // Both the target and the transform are kept: the target shows that no drag got through, the
  // transform that no easing is still under way.
  const auto target = Light()->TargetPosition();
  const auto at = Light()->transform()->position();
  Hold();
  DragFrames(20, {0, 20}, false);
  Lift();
  Advance(0.3);
  EXPECT_EQ(Light()->TargetPosition(), target) << "no input reaches the light";
  EXPECT_EQ(Light()->transform()->position(), at);
  EXPECT_TRUE(Bar()->IsDisabled());
  EXPECT_FALSE(ButtonsIn());
}

TEST_F(FakeSunglassesPairsTest, TheHandHidesAtTheFirstPressFromHalfASecondAfterTheStart) {
  StartLevel();
  // The restart gives an exact start time to count the half second from, which StartLevel doesn't
  // return.
  const double started = RestartFromThePanel();
  ASSERT_NE(Game(), nullptr);
  // The hand is fetched after the restart, since the old instance and its objects are gone by
  // then.
  auto* hand = Game()->_handTutorial.Get();
  ASSERT_TRUE(hand->activeSelf());
  AdvanceUntil([&] { return engine::Time::unscaledTime() >= started + 0.3; }, 1);
  Tap(engine::Vector2(540, 1150));
  EXPECT_TRUE(hand->activeSelf()) << "a press before 0.5 s leaves the hand";
  AdvanceUntil([&] { return engine::Time::unscaledTime() >= started + 0.6; }, 1);
  EXPECT_TRUE(hand->activeSelf()) << "nothing hides it but a press";
  Tap(engine::Vector2(540, 1150));
  EXPECT_FALSE(hand->activeSelf()) << "the first press after 0.5 s hides it";
}

// The built level with its pairs taken away, for the next instances when asked.
bool withoutPairs = false;

// Each level's factory is wrapped by one that builds the level as usual and then empties its list
// if the flag is set. The flag is read when a level is built, not when the template is registered,
// so a test can start with a normal level and switch before a restart.
void RegisterWithEmptyPairsOnRequest(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
    auto* root = BuildFakeSunglassesTemplate(parent);
    auto* game = root->GetComponent<FakeSunglassesMinigameManager>();
    for (auto& level : game->_levels) {
      // The init capture copies the old factory before the assignment replaces it; calling
      // level.factory from inside the lambda would call the wrapper itself without end.
      level.factory = [build = level.factory](engine::Transform* levelParent) {
        auto* built = build(levelParent);
        if (withoutPairs) built->GetComponent<FakeSunglassesLevelManager>()->_sunglassesList.clear();
        return built;
      };
    }
    return root;
  });
}

TEST_F(FakeSunglassesPairsTest, ALevelWithoutPairsIsWonWhileItInitialises) {
  auto module = FakeSunglassesModule();
  module.RegisterTemplate = &RegisterWithEmptyPairsOnRequest;
  Activate(module, 0);
  // Set after Activate, so the first instance still has its pairs and the restart builds the empty
  // one.
  withoutPairs = true;
  bool finishedAtStart = false;
  // The state is sampled inside the event, because a look after RestartFromThePanel returns
  // couldn't tell a finish during initialising from one shortly after. It must be subscribed
  // before the restart, which raises the event.
  MiniGameSystemManager::MiniGameStarted.Subscribe([&](Kind) {
    auto* game = LiveGame();
    finishedAtStart = game && game->IsFinished();
  });
  std::vector<bool> results;
  // The first end parameter is the result and must hold exactly a bool, or any_cast throws.
  LevelManager::LevelSessionCompleted.Subscribe([&](const LevelEndParameters& p) { results.push_back(std::any_cast<bool>(p[0])); });
  RestartFromThePanel();
  EXPECT_TRUE(finishedAtStart) << "finished before the host reported the start";
  // The session's result can come later than the finish itself, so it is awaited for up to 5 s.
  ASSERT_TRUE(AdvanceUntil([&] { return !results.empty(); }, 5));
  EXPECT_TRUE(results[0]);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
}

}  // namespace
}  // namespace fakesunglassestest
