// A coin in the hand: the snap looks at height only, a coin released short of the mouth goes
// home in 0.15 s with the default vibration on arrival, the drag target stays in the coin's
// plane and bounds wherever the finger goes, only the coin in play and not yet locked takes
// touches, and the selected rewarded item chooses the tester who bites.
#include <gtest/gtest.h>

#include "game/framework/gamedata/GameDataManager.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/minigames/GoldenBite/GoldenBiteFixture.h"

namespace goldenbitetest {
namespace {

using engine::HapticTypes;
using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::GameData::ItemStatus;

// Shared helper for the coin tests and for the off-screen cases derived from it.
class GoldenBiteCoinTest : public GoldenBiteFixture {
 protected:
  // Adds 1 for each recorded haptic call whose operation is exactly "Vibrate", since the
  // comparison turns into 0 or 1. Calls pile up until ClearCalls, so a test clears them first if
  // it wants the vibrations of one moment.
  int VibrateCount() const {
    int n = 0;
    for (const auto& c : engine::Haptics::calls()) n += c.operation == "Vibrate";
    return n;
  }
};

// The coin is held at the right-hand bound but at the mouth's height, so a lock here can only come
// from the height. A snap that measured the full distance would leave the first wait to time out.
TEST_F(GoldenBiteCoinTest, ACoinFarToTheSideSnapsOnceItsHeightIsTheMouths) {
  StartAuthored();
  auto* coin = Level()->CurrentCoin();
  ASSERT_EQ(coin, Coin(0));
  Hold(coin, engine::Vector3(coin->_xMaxClamp, Mouth().y, 0), 0.4f);
  ASSERT_TRUE(AdvanceUntil([coin] { return coin->IsLocked(); }, 2));
  // Guards the premise: if the coin had drifted under the mouth before locking, the test would
  // pass without showing that the side distance is ignored.
  EXPECT_GT(std::abs(At(coin).x - Mouth().x), 1.5f) << "locked far to the side";
  Release();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("stage true"); }, 1)) << "the bite stage once at the mouth";
  EXPECT_NEAR(glm::distance(At(coin), Mouth()), 0.0f, 1e-4f);
  EXPECT_FALSE(Game()->_tutorialHand->activeSelf()) << "the first snap hides the tutorial hand";
}

// The target height is worked out from the coin's own _distance, 0.4 lower still, so the coin
// stays short of the mouth even if that distance is retuned.
TEST_F(GoldenBiteCoinTest, ACoinReleasedShortOfTheMouthIsHomeInAFifteenthWithTheDefaultVibration) {
  StartAuthored();
  auto* coin = Level()->CurrentCoin();
  const engine::Vector3 home = At(coin);
  Hold(coin, engine::Vector3(home.x, Mouth().y - coin->_distance - 0.4f, 0), 0.3f);
  // The condition is never true, so this simply runs the full half second for the coin to catch up
  // with the finger. Its false result is expected and ignored.
  AdvanceUntil([] { return false; }, 0.5);
  ASSERT_FALSE(coin->IsLocked());
  // The coin must be well away from home, or its return would prove nothing.
  ASSERT_GT(glm::distance(At(coin), home), 1.0f);
  // Cleared just before the release, so that the first "Vibrate" found below belongs to the way
  // home and marks the arrival.
  engine::Haptics::ClearCalls();
  Release();
  const double released = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([&] { return VibrateCount() > 0; }, 1));
  // The tolerance is two and a half frames, about 0.042 s, so an arrival between roughly 0.108 s
  // and 0.192 s passes.
  EXPECT_NEAR(engine::Time::unscaledTime() - released, 0.15, 2.5 / 60);
  EXPECT_NEAR(glm::distance(At(coin), home), 0.0f, 1e-4f);
  EXPECT_FALSE(Has("stage true"));
}

// The flags pick the expected clamp: right chooses _xMaxClamp over _xMinClamp, top chooses
// _yMaxClamp over _yMinClamp.
struct OffScreenCase {
  const char* name;
  engine::Vector2 screen;
  bool right, top;  // the bound expected on each axis
};

class GoldenBiteOffScreen : public GoldenBiteCoinTest, public ::testing::WithParamInterface<OffScreenCase> {};

// Reads _targetPosition and not the transform, so the check does not depend on how far the coin
// has followed the finger. The finger stays down until the bounds have been compared.
TEST_P(GoldenBiteOffScreen, TheTargetStaysInTheCoinsPlaneWithinItsBounds) {
  StartAuthored();
  auto* coin = Level()->CurrentCoin();
  Press(coin->gameObject());
  MoveTo(GetParam().screen, 0.2f);
  EXPECT_NEAR(coin->_targetPosition.z, coin->_offsetZ, 1e-4f);
  EXPECT_FLOAT_EQ(coin->_targetPosition.x, GetParam().right ? coin->_xMaxClamp : coin->_xMinClamp);
  EXPECT_FLOAT_EQ(coin->_targetPosition.y, GetParam().top ? coin->_yMaxClamp : coin->_yMinClamp);
  Release();
}

// Screen y grows upward here: {4000, -3000} is off to the right and below, so it must give the
// largest x and the smallest y.
INSTANTIATE_TEST_SUITE_P(Drags, GoldenBiteOffScreen,
                         ::testing::Values(OffScreenCase{"BelowLeft", {-2000, -3000}, false, false},
                                           OffScreenCase{"BelowRight", {4000, -3000}, true, false},
                                           OffScreenCase{"AboveLeft", {-2000, 6000}, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two refusals in one run: first a coin still waiting, then the coin in play after it has locked.
// A Selection haptic would betray a grab even if the coin did not move, so both halves check for
// it.
TEST_F(GoldenBiteCoinTest, OnlyTheCoinInPlayAndNotYetLockedTakesTouches) {
  StartAuthored();
  auto* waiting = Coin(1);
  const engine::Vector3 before = At(waiting);
  engine::Haptics::ClearCalls();
  Hold(waiting, engine::Vector3(before.x, Mouth().y, 0), 0.2f);
  Release();
  // Compared exactly, with no tolerance, because an untouched coin must not move at all.
  EXPECT_EQ(At(waiting), before) << "a coin waiting in line";
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 0);

  auto* coin = Coin(0);
  Hold(coin, engine::Vector3(At(coin).x, Mouth().y, 0));
  ASSERT_TRUE(AdvanceUntil([coin] { return coin->IsLocked(); }, 2));
  Release();
  // The bite stage has to come first, so that the coin is at rest at the mouth and the haptics of
  // the first drag are over before the calls are cleared.
  ASSERT_TRUE(AdvanceUntil([this] { return Has("stage true"); }, 1));
  engine::Haptics::ClearCalls();
  Hold(coin, engine::Vector3(0, 0, 0), 0.2f);
  Release();
  EXPECT_NEAR(glm::distance(At(coin), Mouth()), 0.0f, 1e-4f) << "a locked coin stays at the mouth";
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 0);
}

// The settings are written before the level starts, because the choice of tester is made from them
// while it is being set up.
TEST_F(GoldenBiteCoinTest, WithTheSecondRewardedItemSelectedOnlyTheSecondTesterShowsAndBites) {
  // As stored by an earlier run: the second tester bought and selected.
  const auto kind = GameData::MiniGameTypes::GoldenBite;
  // Each item's status is stored as the enum's integer under a key made from the game and the item
  // index: item 0 is owned, item 1 is the one in use.
  engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(kind, 0), static_cast<int>(ItemStatus::Unlock));
  engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(kind, 1), static_cast<int>(ItemStatus::Selected));
  StartAuthored();
  ASSERT_EQ(GameDataManager::GetSelectedRewardedItem(GameData::MiniGameTypes::GoldenBite), 1);
  EXPECT_FALSE(Level()->_testers[0]->gameObject()->activeSelf());
  EXPECT_TRUE(Level()->_testers[1]->gameObject()->activeSelf());
  EXPECT_EQ(Level()->SelectedTester(), Level()->_testers[1].Get());
  // The first authored coin is real, so this is the right answer: one stage for the bite, one for
  // the answer, then the 40.
  Answer(Falsity::Real);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "score 40"})) << ContractJoined();
}

}  // namespace
}  // namespace goldenbitetest
