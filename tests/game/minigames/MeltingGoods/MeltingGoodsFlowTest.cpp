// The flow of the level through the real host and contract: the intro starts the play once;
// when a good's last point melts the next good shows at once and its circles 0.5 s later, with
// the tool still under one set of handlers; after the last good the game finishes 1 s later,
// after 0.01 s, with no score of its own; rewarded item 1 shows only the rewarded model. The
// game's own player wins a failure play too. A pause in the intro holds the start back.
#include <gtest/gtest.h>

#include "game/framework/gamedata/GameDataManager.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/minigames/MeltingGoods/MeltingGoodsFixture.h"

namespace meltinggoodstest {
namespace {

using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::GameData::ItemStatus;

TEST_F(MeltingGoodsFixture, NextGoodShowsAtOnceItsCirclesLaterAndTheToolKeepsOneSetOfHandlers) {
  StartOn();
  WaitForTool();
  EXPECT_EQ(Ctrl()->ObjectToControlCounter(), 0) << "the intro started the play once";
  ASSERT_FALSE(Good(1)->_modelParent->activeSelf());
  MeltAll(0);
  EXPECT_EQ(Ctrl()->CurrentObjectToControl(), Good(1));
  EXPECT_TRUE(Good(1)->_modelParent->activeSelf()) << "at once";
  EXPECT_TRUE(Good(0)->_modelParent->activeSelf()) << "a finished good stays";
  for (const auto& point : Good(1)->_controlPoints) EXPECT_FALSE(point->_guideCircleSpriteRenderer->gameObject()->activeSelf());
  Advance(0.45);
  EXPECT_FALSE(Good(1)->_controlPoints[0]->_guideCircleSpriteRenderer->gameObject()->activeSelf());
  Advance(0.1);
  for (const auto& point : Good(1)->_controlPoints) EXPECT_TRUE(point->_guideCircleSpriteRenderer->gameObject()->activeSelf());
  EXPECT_EQ(Tool()->_toolVisual->_openCloseAnimator->GetCurrentAnimatorStateInfo(0).name, "Open");
  // One drag event of 12 px moves the target 12 × 0.05 once, not twice.
  const engine::Vector3 before = Tool()->_movementTargetTransform->localPosition();
  Touches().Press(0, engine::Vector2(540, 800));
  Touches().Move(0, engine::Vector2(552, 800));
  Frames(2);
  EXPECT_NEAR(Tool()->_movementTargetTransform->localPosition().x, before.x + 0.6f, 1e-5f);
  Touches().Release(0);
  Frames(2);
}

TEST_F(MeltingGoodsFixture, LastPointFinishesTheGameOneSecondLater) {
  StartOn();
  WaitForTool();
  MeltAll(0);
  Advance(0.6);
  MeltAll(1);
  const double last = Now();
  EXPECT_EQ(Tool()->_toolVisual->_openCloseAnimator->GetCurrentAnimatorStateInfo(0).name, "Open");
  Frames(2);
  EXPECT_FALSE(Tool()->HandlersAttached());
  EXPECT_EQ(Ctrl()->_startFinishAnimator->GetCurrentAnimatorStateInfo(0).name, "Finish");
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 2));
  EXPECT_NEAR(TimeOf("finish true") - last, Controller::FinishSeconds, 2 * Frame);
  Advance(0.2);
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"finish true", "score 50"}));
  EXPECT_FALSE(Game()->HasFailScreen());
  EXPECT_TRUE(Game()->HideRestartButton());
}

struct ItemCase {
  const char* name;
  int selected;  // -1: nothing stored
  bool rewarded;
};

class MeltingGoodsItem : public MeltingGoodsFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(MeltingGoodsItem, RewardedItemOneShowsOnlyTheRewardedModel) {
  const auto& c = GetParam();
  const auto kind = Kind::MeltingGoods;
  if (c.selected >= 0) {
    engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(kind, 1 - c.selected), static_cast<int>(ItemStatus::Unlock));
    engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(kind, c.selected), static_cast<int>(ItemStatus::Selected));
  }
  StartOn();
  EXPECT_EQ(Ctrl()->_rewardedModel->activeSelf(), c.rewarded);
  for (const auto& model : Ctrl()->_normalModels) EXPECT_EQ(model->activeSelf(), !c.rewarded);
}

INSTANTIATE_TEST_SUITE_P(Items, MeltingGoodsItem,
                         ::testing::Values(ItemCase{"ItemOne", 1, true}, ItemCase{"ItemZero", 0, false}, ItemCase{"NothingSaved", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class MeltingGoodsPlays : public MeltingGoodsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(MeltingGoodsPlays, EveryPlayEndsInASuccess) {
  StartOn();
  ASSERT_TRUE(PlayToEnd(GetParam())) << journal.Joined();
  Advance(0.3);
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"finish true", "score 50"}));
  EXPECT_EQ(journal.Count("player: the melting game cannot be lost: played to its end"), GetParam() ? 0u : 1u) << journal.Joined();
  EXPECT_FALSE(Has("second chance opening"));
}

INSTANTIATE_TEST_SUITE_P(Plays, MeltingGoodsPlays, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Win" : "Lose"); });

TEST_F(MeltingGoodsFixture, PauseInTheIntroHoldsTheStartBack) {
  StartOn(false);
  const double started = Now();
  Advance(0.5);
  Pause();
  Advance(4);
  Resume();
  EXPECT_EQ(Ctrl()->ObjectToControlCounter(), -1);
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->ObjectToControlCounter() == 0; }, 3));
  EXPECT_GT(Now() - started, 4 + 1.0);
  Advance(3);
  EXPECT_EQ(Ctrl()->ObjectToControlCounter(), 0) << "the intro started the play once";
}

}  // namespace
}  // namespace meltinggoodstest

namespace meltinggoodstest {
namespace {

TEST_F(MeltingGoodsFixture, PointVolumesKeepClearOfEachOtherAndOfTheRotatorsReach) {
  StartOn();
  std::vector<engine::Collider*> volumes;
  for (const auto& good : Ctrl()->CurrentLevel()->_objectToControls)
    for (const auto& point : good->_controlPoints) volumes.push_back(point->_controlPointTrigger->GetComponent<engine::Collider>());
  auto apart = [](engine::Collider* a, engine::Collider* b) {
    return !a->bounds().Intersects(b->bounds());
  };
  for (std::size_t i = 0; i < volumes.size(); ++i)
    for (std::size_t j = i + 1; j < volumes.size(); ++j) EXPECT_TRUE(apart(volumes[i], volumes[j])) << i << " and " << j;
  // Whatever the tool's reach, its rotator's sensor and the zones stay behind the goods.
  for (auto* volume : volumes) {
    EXPECT_LT(volume->bounds().max().z, Tool()->_toolRotator->transform()->position().z - 1);
  }
}

}  // namespace
}  // namespace meltinggoodstest

namespace meltinggoodstest {
namespace {

TEST_F(MeltingGoodsFixture, InstanceLastsAsLongAsItsGame) {
  StartOn();
  EXPECT_EQ(Controller::Instance.Get(), Ctrl());
  engine::Ref<MeltingGoodsMiniGameManager> first(Game());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([&first] { return !first; }, 5)) << "the host destroys the finished game";
  // Empty, or the controller of the next level's game.
  auto* instance = Controller::Instance.Get();
  EXPECT_TRUE(instance == nullptr || (Game() && instance == Ctrl()));
}

}  // namespace
}  // namespace meltinggoodstest
