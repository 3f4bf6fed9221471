// Authored content the game cannot play: no levels, or a rewarded item without its tool
// model or particles; and the running game's Instance, which never outlives it.
#include "game/minigames/Fakeantics/FakeanticsTemplate.h"
#include "tests/game/minigames/Fakeantics/FakeanticsFixture.h"

namespace fakeanticstest {
namespace {

using FakeanticsContent = FakeanticsFixture;

TEST_F(FakeanticsContent, NoLevelsLogAContentErrorAndStartNothing) {
  StartOn();
  // Registered before InitGameplay, the call that logs it. The list is emptied in a separately
  // built copy of the template, not in the game StartOn launched.
  AllowError("Fakeantics content: the gameplay has no levels");
  auto* root = BuildFakeanticsTemplate(nullptr);
  auto* gameplay = root->GetComponentInChildren<Fakeantics_Gameplay>(true);
  ASSERT_NE(gameplay, nullptr);
  // Taken before the clear: emptying the list drops the reference but leaves the level object in
  // the hierarchy, so its inactive state can still be checked.
  auto* level = gameplay->_levels.at(0).Get();
  gameplay->_levels.clear();
  gameplay->InitGameplay(0, 0);
  EXPECT_EQ(gameplay->CurrentLevel(), nullptr);
  EXPECT_FALSE(level->gameObject()->activeSelf());
  EXPECT_EQ(gameplay->ObjectIndex(), -1);
  for (const auto& model : gameplay->_rewardedObjects) EXPECT_FALSE(model->activeSelf());
  engine::DestroyImmediate(root);
}

// One way to make a rewarded item unusable: an index off either end of the list, or item 1
// stripped of one of its two parts.
struct ItemFault {
  const char* name;
  int item;
  bool dropModel, dropParticles;  // of item 1
};

class FakeanticsItemFaults : public FakeanticsFixture, public ::testing::WithParamInterface<ItemFault> {};

TEST_P(FakeanticsItemFaults, AnItemWithoutItsToolOrParticlesLogsAndUsesItemZero) {
  const auto& c = GetParam();
  StartOn();
  // The message names the requested index, not the fallback, so the negative case expects
  // "rewarded item -1".
  AllowError("Fakeantics content: rewarded item " + std::to_string(c.item) + " has no tool model or particle system; item 0 is used");
  auto* root = BuildFakeanticsTemplate(nullptr);
  auto* gameplay = root->GetComponentInChildren<Fakeantics_Gameplay>(true);
  ASSERT_NE(gameplay, nullptr);
  // Removing the model shortens its list, so index 1 falls off the end; losing the particles
  // instead leaves the list length alone and a null in slot 1.
  if (c.dropModel) gameplay->_rewardedObjects.pop_back();
  if (c.dropParticles) gameplay->_rubber->_particlesList[1] = nullptr;
  gameplay->InitGameplay(0, c.item);
  EXPECT_EQ(gameplay->ObjectIndex(), 0);
  EXPECT_TRUE(gameplay->_rewardedObjects[0]->activeSelf());
  // With its model dropped, the list holds item 0 alone and index 1 would be out of range.
  if (gameplay->_rewardedObjects.size() > 1) {
    EXPECT_FALSE(gameplay->_rewardedObjects[1]->activeSelf());
  }
  EXPECT_EQ(gameplay->_rubber->Particles(), gameplay->_rubber->_particlesList[0].Get());
  engine::DestroyImmediate(root);
}

INSTANTIATE_TEST_SUITE_P(Items, FakeanticsItemFaults,
                         ::testing::Values(ItemFault{"ItemBeyondTheList", 5, false, false}, ItemFault{"NegativeItem", -1, false, false},
                                           ItemFault{"ItemWithoutItsModel", 1, true, false},
                                           ItemFault{"ItemWithoutItsParticles", 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeanticsContent, InstanceLastsAsLongAsItsGame) {
  StartOn();
  EXPECT_EQ(Fakeantics_Minigame::Instance.Get(), Game());
  // The Ref tests false once the host destroys the game, which a raw pointer could not show.
  engine::Ref<Fakeantics_Minigame> first(Game());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([&first] { return !first; }, 5)) << "the host destroys the finished game";
  auto* instance = Fakeantics_Minigame::Instance.Get();
  // Null or the game now running are both accepted, since the host may have moved on by then.
  EXPECT_TRUE(instance == nullptr || instance == Game());
}

}  // namespace
}  // namespace fakeanticstest
