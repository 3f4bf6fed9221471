// The flow of the level through the real host and contract: the intro's event opens the
// suitcase, the items show 0.2 s later, the tool 0.3 s after them and control 0.5 s after
// that; the drop that reaches the item count plays the outro (camera at 0.15 s, box and
// character at 0.35 s) and finishes once, as a success after 0.01 s, 2.15 s after that drop,
// with no score of its own; later drops start nothing. The game's own player wins every play,
// a failure play too, with no popup; level indexes past the list wrap; a pause mid-play leaves
// the end as it was.
#include <gtest/gtest.h>

#include "game/minigames/LightweightFake/AnimEventTrigger.h"
#include "game/minigames/LightweightFake/LightweightFakeTemplate.h"
#include "tests/game/minigames/LightweightFake/LightweightFakeFixture.h"

namespace lightweightfaketest {
namespace {

TEST_F(LightweightFakeFixture, TheIntroOpensTheSuitcaseThenItemsToolAndControlFollow) {
  Activate(Kind::LightweightFake, 0, false);
  ASSERT_NE(Game(), nullptr);
  ASSERT_FALSE(Ctrl()->_suitcaseObject->activeSelf());
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->_suitcaseObject->activeSelf(); }, 3)) << "the intro's event";
  const double opened = Now();
  engine::GameObject* objects = Ctrl()->CurrentLevel()->ObjectsParent();
  engine::GameObject* model = Tool()->_toolVisual->_modelParent.Get();
  EXPECT_FALSE(objects->activeSelf());
  ASSERT_TRUE(AdvanceUntil([objects] { return objects->activeSelf(); }, 1));
  EXPECT_NEAR(Now() - opened, Controller::ObjectsDelay, 2 * Frame);
  EXPECT_FLOAT_EQ(model->transform()->localScale().x, 0);
  ASSERT_TRUE(AdvanceUntil([model] { return model->transform()->localScale().x > 0; }, 1));
  EXPECT_NEAR(Now() - opened, Controller::ObjectsDelay + Controller::ToolDelay, 2 * Frame);
  EXPECT_FALSE(Tool()->ControlEnabled());
  ASSERT_TRUE(AdvanceUntil([this] { return Tool()->ControlEnabled(); }, 1));
  EXPECT_NEAR(Now() - opened, Controller::ObjectsDelay + Controller::ToolDelay + Controller::ControlDelay, 2 * Frame);
  Advance(0.5);
  EXPECT_FLOAT_EQ(model->transform()->localScale().x, 1);
  // The event trigger's authored list names the controller's opening.
  auto* trigger = Ctrl()->_boxAnimator->GetComponent<AnimEventTrigger>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->AnimEvent.persistentCount(), 1u);
}

TEST_F(LightweightFakeFixture, TheLastDropFinishesOnceTwoPointOneFiveSecondsLater) {
  StartOn();
  WaitForControl();
  Hold();
  for (int i = 0; i < 3; ++i) PickUp(i);
  EmptyInTheArea();
  EXPECT_FALSE(Ctrl()->GameFinished());
  for (int i = 3; i < 5; ++i) PickUp(i);
  PutToolAt(Area());
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->CollectedCounter() == ItemCount(); }, 2));
  const double last = Now();
  EXPECT_TRUE(Ctrl()->GameFinished());
  Frames(1);
  EXPECT_FALSE(Tool()->ControlEnabled());
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->_cameraAnimator->GetCurrentAnimatorStateInfo(0).name == "CameraOutro"; }, 1));
  EXPECT_NEAR(Now() - last, Controller::OutroCameraDelay, 2 * Frame);
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->_boxAnimator->GetCurrentAnimatorStateInfo(0).name == "BoxOutro"; }, 1));
  EXPECT_NEAR(Now() - last, Controller::OutroCameraDelay + Controller::OutroBoxDelay, 2 * Frame);
  EXPECT_EQ(Ctrl()->_characterAnimator->GetCurrentAnimatorStateInfo(0).name, "Fall");
  // A later drop counts and starts nothing.
  Ctrl()->OnCollectibleCollected(Item(0));
  EXPECT_EQ(Ctrl()->CollectedCounter(), ItemCount() + 1);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3));
  EXPECT_NEAR(TimeOf("finish true") - last, 2.15, 2 * Frame);
  Lift();
  Advance(1);
  auto outcome = Outcome();
  ASSERT_FALSE(outcome.empty());
  EXPECT_EQ(outcome.back().rfind("finish delay", 0), 0u);
  EXPECT_LE(FinishDelay(), LightweightFakesMiniGameManager::FinishDelay + Frame);
  outcome.pop_back();
  EXPECT_EQ(outcome, (std::vector<std::string>{"finish true", "score 50"})) << "once, with no score of its own";
  EXPECT_FALSE(Game() && Game()->HasFailScreen());
}

class LightweightFakePlays : public LightweightFakeFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LightweightFakePlays, EveryPlayEndsInASuccessWithoutAPopup) {
  StartOn();
  ASSERT_TRUE(PlayToEnd(GetParam())) << journal.Joined();
  Advance(0.3);
  const auto texts = ContractTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "finish true"), 1) << ContractJoined();
  EXPECT_FALSE(Has("finish false"));
  EXPECT_FALSE(Has("second chance opening"));
  for (const auto& text : texts) EXPECT_NE(text.rfind("stage", 0), 0u) << "no stage events: " << text;
  EXPECT_EQ(journal.Count("player: the lightweight game cannot be lost: played to its end"), GetParam() ? 0u : 1u) << journal.Joined();
}

INSTANTIATE_TEST_SUITE_P(Plays, LightweightFakePlays, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Win" : "Lose"); });

class LightweightFakeLevels : public LightweightFakeFixture, public ::testing::WithParamInterface<int> {};

// The one level has one identifier; a copy of the template run through the framework's steps
// with the index shows the wrap.
TEST_P(LightweightFakeLevels, AnIndexPastTheListWrapsToItsLevel) {
  StartOn();
  auto* root = BuildLightweightFakeTemplate(nullptr);
  auto* copy = root->GetComponent<LightweightFakesMiniGameManager>();
  copy->BeforeActivationMiniGame(GetParam(), false);
  copy->AfterActivationMiniGame();
  ASSERT_NE(copy->_controller->CurrentLevel(), nullptr);
  EXPECT_EQ(copy->_controller->CurrentLevel()->name(), "Level_Suitcase");
  EXPECT_EQ(copy->_controller->CurrentLevel()->CollectibleObjectList().size(), 5u);
  engine::Destroy(root);
  Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Indexes, LightweightFakeLevels, ::testing::Values(1, 3));

TEST_F(LightweightFakeFixture, APauseMidPlayLeavesTheEndAsItWas) {
  StartOn();
  WaitForControl();
  Hold();
  PickUp(0);
  PutToolAt(Area());
  Pause();
  Advance(5);
  EXPECT_EQ(Ctrl()->CollectedCounter(), 0) << "no drop while paused";
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->CollectedCounter() == 1; }, 1));
  Lift();
  ASSERT_TRUE(PlayToEnd(true)) << journal.Joined();
  EXPECT_FALSE(Has("second chance opening"));
}

TEST_F(LightweightFakeFixture, InstanceLastsAsLongAsItsGame) {
  StartOn();
  EXPECT_EQ(Controller::Instance.Get(), Ctrl());
  engine::Ref<LightweightFakesMiniGameManager> first(Game());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([&first] { return !first; }, 5)) << "the host destroys the finished game";
  auto* instance = Controller::Instance.Get();
  EXPECT_TRUE(instance == nullptr || (Game() && instance == Ctrl()));
}

}  // namespace
}  // namespace lightweightfaketest
