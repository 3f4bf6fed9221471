// The first-play tutorial behind the stored "FirstTimePlaying" (created as 1, cleared by the
// first verdict, absent after a second-chance restart) and the tool skins of the selected
// rewarded item.
#include <gtest/gtest.h>

#include "game/framework/gamedata/GameDataManager.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/minigames/FakeDetector/FakeDetectorFixture.h"

namespace fakedetectortest {
namespace {

using GameData::GameDataManager;
using GameData::ItemStatus;
using GameData::MiniGameTypes;

// Each read below passes -1 as the default, so a missing key can't be mistaken for a stored 0 or
// 1.
constexpr const char* Key = "FirstTimePlaying";

using FakeDetectorTutorialTest = FakeDetectorFixture;

// Walks the tutorial by hand: the drag and the tap each move it on one stage, and only then does
// the scripted player finish the round. The key has to stay 1 through all the steps, which shows
// that the verdict clears it and not the end of the tutorial.
TEST_F(FakeDetectorTutorialTest, FirstPlayCreatesTheSettingShowsEveryStepAndTheVerdictClearsIt) {
  ASSERT_FALSE(engine::SettingsStore::HasKey(Key));
  StartOn(LevelIDs::Aa);
  EXPECT_EQ(engine::SettingsStore::GetInt(Key, -1), 1) << "created at the first activation";
  WaitForShoe();
  EXPECT_TRUE(ReachesState("FirstStage")) << TutorialState();

  // Turning the shoe ends stage one; picking up the lamp ends stage two.
  Touches().Drag(ScreenOf(Level()->InspectManager->gameObject()), engine::Vector2(40, 0), 0.2f);
  Advance(0.3);
  EXPECT_TRUE(ReachesState("SecondStage")) << TutorialState();
  Touches().Tap(ScreenOf(Level()->UVLighterController->gameObject()));
  Advance(0.5);
  EXPECT_TRUE(ReachesState("Exit")) << TutorialState();
  EXPECT_EQ(engine::SettingsStore::GetInt(Key, -1), 1) << "still first play until the verdict";

  FakeDetectorPlayer::Options options;
  // The drag above has already turned the shoe, so the player goes on from there.
  options.turnShoe = false;
  PlayToVerdict(options);
  EXPECT_EQ(engine::SettingsStore::GetInt(Key, -1), 0);
}

TEST_F(FakeDetectorTutorialTest, SecondChanceRestartShowsNoTutorial) {
  StartOn(LevelIDs::Aa);
  FakeDetectorPlayer::Options options;
  options.success = false;
  PlayToVerdict(options);
  // The thrown shoe's landing gives the verdict.
  EXPECT_TRUE(AdvanceUntil([] { return engine::SettingsStore::GetInt(Key, -1) == 0; }, 1)) << "the wrong verdict clears it too";
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second-chance popup opened"); }, 3)) << journal.Joined();
  // Holds the game that was just lost. The wait below needs this reference to read as empty first,
  // because Game() and Level() alone would already be satisfied by the old game before the
  // restart.
  engine::Ref<FakeDetectorMinigameManager> failed(Game());
  ASSERT_TRUE(WatchVideo());  // the retry, watched
  ASSERT_TRUE(AdvanceUntil([&] { return !failed && Game() && Level(); }, 20)) << "the restart rebuilds the mini-game; "
                                                                               << journal.Joined();
  WaitForShoe();
  // Thirty frames give a tutorial time to appear; a check made at once could pass just before it
  // showed.
  Frames(30);
  EXPECT_EQ(TutorialState(), "Hidden") << "no tutorial after a restart";
  EXPECT_EQ(engine::SettingsStore::GetInt(Key, -1), 0);
}

// The key is created as 1 here too, so a stored first play isn't enough to show the tutorial: the
// level must have one.
TEST_F(FakeDetectorTutorialTest, LevelWithoutTutorialShowsNoneOnFirstPlay) {
  StartOn(LevelIDs::Ab);
  EXPECT_EQ(engine::SettingsStore::GetInt(Key, -1), 1);
  WaitForShoe();
  Frames(30);
  EXPECT_EQ(TutorialState(), "Hidden");
}

// The index of the selected item, with the child object that must be active under each tool and
// the one that must not.
struct SkinCase {
  const char* name;
  int selected;
  const char* shown;
  const char* hidden;
};

class ToolSkins : public FakeDetectorFixture, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(ToolSkins, TheSelectedRewardedItemChoosesTheSkinOfTheGlassAndTheLamp) {
  const auto& c = GetParam();
  // Writes both items, so exactly one is selected in each case: with selected = 1, item 0 becomes
  // Unlock and item 1 Selected. This comes before StartOn so that the choice is stored when the
  // game activates.
  for (int item = 0; item < 2; ++item)
    engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(MiniGameTypes::FakeDetector, item),
                                  static_cast<int>(item == c.selected ? ItemStatus::Selected : ItemStatus::Unlock));
  StartOn(LevelIDs::Ab);
  // Both tools must carry children with the same two skin names, since the result of Find is used
  // directly.
  for (auto* tool : {Level()->UVLighterController->gameObject(), Level()->MagnifyingGlassController->gameObject()}) {
    EXPECT_TRUE(tool->transform()->Find(c.shown)->gameObject()->activeSelf()) << tool->name;
    EXPECT_FALSE(tool->transform()->Find(c.hidden)->gameObject()->activeSelf()) << tool->name;
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, ToolSkins,
                         ::testing::Values(SkinCase{"Standard", 0, "Skin_Standard", "Skin_Rewarded"},
                                           SkinCase{"Rewarded", 1, "Skin_Rewarded", "Skin_Standard"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fakedetectortest
