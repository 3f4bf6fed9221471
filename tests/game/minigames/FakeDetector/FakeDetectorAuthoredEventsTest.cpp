// The template's animation events during play: the tutorial's second stage re-arms the level's
// tutorial tool (the lamp, else the material checker), so its next pick-up ends the tutorial;
// the checker label's entry clip writes "scan" through the checker.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/minigames/FakeDetector/FakeDetectorFixture.h"

namespace fakedetectortest {
namespace {


using FakeDetectorAuthoredEventsTest = FakeDetectorFixture;

struct TutorialToolCase {
  const char* name;
  LevelIDs level;
  bool lamp;  // else the material checker
};

class TutorialToolReArmed : public FakeDetectorAuthoredEventsTest, public ::testing::WithParamInterface<TutorialToolCase> {};

TEST_P(TutorialToolReArmed, SecondStageClipClearsTheToolsPickUpMarkAndItsPickUpEndsTheTutorial) {
  const auto& c = GetParam();
  StartOn(c.level);
  WaitForShoe();
  auto* level = Level();
  engine::GameObject* tool = nullptr;
  bool* mark = nullptr;
  if (c.lamp) {
    ASSERT_TRUE(level->IsContainingUVLighter);
    tool = level->UVLighterController->gameObject();
    mark = &level->UVLighterController->_isTutorialEnd;
  } else {
    ASSERT_FALSE(level->IsContainingUVLighter);
    ASSERT_TRUE(level->IsContainingMaterialChecker);
    tool = level->MaterialCheckerController->gameObject();
    mark = &level->MaterialCheckerController->_isTutorialEnd;
  }
  // Marked again right after stage one ends (which clears it itself), before the overlay moves
  // on: only the second stage's clip can clear it now.
  std::string stateAtStageOneEnd;
  level->InspectManager->EndTutorial.Subscribe(
      [this, mark, &stateAtStageOneEnd] {
        *mark = true;
        stateAtStageOneEnd = TutorialState();
      },
      level);

  Touches().Drag(ScreenOf(level->InspectManager->gameObject()), engine::Vector2(40, 0), 0.2f);
  Advance(0.3);
  ASSERT_TRUE(ReachesState("SecondStage")) << TutorialState();
  EXPECT_NE(stateAtStageOneEnd, "") << "the shoe's first turn ends stage one";
  EXPECT_NE(stateAtStageOneEnd, "SecondStage");
  EXPECT_FALSE(*mark) << "the second stage's clip re-arms the tool";

  Touches().Tap(ScreenOf(tool));
  Advance(0.5);
  EXPECT_TRUE(*mark);
  EXPECT_TRUE(ReachesState("Exit")) << TutorialState();
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialToolReArmed,
                         ::testing::Values(TutorialToolCase{"Lamp", LevelIDs::Aa, true},
                                           TutorialToolCase{"CheckerWithoutLamp", LevelIDs::Ac, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeDetectorAuthoredEventsTest, CheckerLabelClipWritesScanWheneverTheLabelShows) {
  StartOn(LevelIDs::Ab);
  Frames(1);
  auto* checker = Level()->MaterialCheckerController.Get();
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(checker->_text->text, "scan") << "written by the label's entry clip";

  auto* label = checker->_text->gameObject();
  checker->_text->text = "";
  label->SetActive(false);
  Frames(1);
  EXPECT_EQ(checker->_text->text, "");
  label->SetActive(true);
  Frames(2);
  EXPECT_EQ(checker->_text->text, "scan");
}

}  // namespace
}  // namespace fakedetectortest
