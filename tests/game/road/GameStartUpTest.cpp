// Start-up of the game scene: remote configuration before or after the root, the two template
// lists in any completion order, the initialisation order, the failures and the level order.
#include <ostream>

#include <gtest/gtest.h>

#include "tests/game/road/LevelRoadFixture.h"

namespace roadtest {
namespace {

// Also the base of the parameterised list-order test below, so both work on the same root, journal
// and counters.
class GameStartUpTest : public LevelRoadFixture {
 protected:
  // Journals each initialiser that runs after both lists are in, in order.
  void RecordInitialisers() {
    LevelManager::LevelDataLoaded.Subscribe([this](bool) { journal.Add("level data loaded"); });
  }
};

// With the configuration already in, start-up runs synchronously inside CreateRoot. The first
// checks therefore come before any frame is run; only the template lists and the level need the
// four frames after them.
TEST_F(GameStartUpTest, RemoteConfigurationBeforeTheRootStartsInsideCreationWithoutAListener) {
  RaiseRemoteConfig();
  CreateRoot();
  EXPECT_EQ(screensInitialized, 1) << "the managers are initialised during creation";
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_TRUE(engine::Application::multiTouchEnabled());
  Frames(4);
  EXPECT_TRUE(GameManager::Initialized);
  ASSERT_NE(Live(), nullptr);
  RaiseRemoteConfig();
  Frames(2);
  EXPECT_EQ(screensInitialized, 1) << "a second report starts nothing again";
}

// The first three frames show that the root waits for as long as no configuration arrives. The two
// raises then come back to back, before the lists are in, so the second has to be ignored while
// start-up is still under way, not only after it has ended.
TEST_F(GameStartUpTest, RemoteConfigurationAfterTheRootStartsOnceEvenWhenRaisedTwice) {
  CreateRoot();
  Frames(3);
  EXPECT_EQ(screensInitialized, 0);
  EXPECT_FALSE(GameManager::Initialized);
  RaiseRemoteConfig();
  RaiseRemoteConfig();
  Frames(4);
  EXPECT_EQ(screensInitialized, 1);
  EXPECT_TRUE(GameManager::Initialized);
  EXPECT_NE(Live(), nullptr);
}

struct ListOrderCase {
  const char* name;
  std::vector<std::string> releaseOrder;  // held loads completed in this order, in one frame
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ListOrderCase& c, std::ostream* out) { *out << c.name; }

class TemplateListOrderTest : public GameStartUpTest, public ::testing::WithParamInterface<ListOrderCase> {};

TEST_P(TemplateListOrderTest, RemainingInitialisersRunOnceAfterBothHosts) {
  // Held before the start, so that both list loads are pending together and the test alone decides
  // which completes first.
  engine::Assets::HoldLoads(true);
  StartGame(2);
  EXPECT_FALSE(GameManager::Initialized);
  EXPECT_FALSE(host->IsInitialized());
  // The hold is lifted before the release: only the two lists are named there, and the loads they
  // lead to, such as the level's template, have to complete by themselves within the next frames.
  engine::Assets::HoldLoads(false);
  engine::Assets::ReleaseHeld(GetParam().releaseOrder);
  Frames(4);
  EXPECT_TRUE(host->IsInitialized());
  EXPECT_TRUE(GameManager::MicroGameSystemManager()->IsInitialized());
  EXPECT_TRUE(GameManager::Initialized);
  EXPECT_EQ(soundInitialized, 1);
  EXPECT_TRUE(journal.InOrder({"init screens", "init sound"}));
  EXPECT_NE(Live(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    BothLists, TemplateListOrderTest,
    ::testing::Values(ListOrderCase{"MiniGamesFirst", {"Lists/MiniGames", "Lists/MicroGames"}},
                      ListOrderCase{"MicroGamesFirst", {"Lists/MicroGames", "Lists/MiniGames"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStartUpTest, ListsCompletingOnDifferentFramesInitialiseOnce) {
  // The micro-game list takes three frames and StartGame runs two, so the checks fall between the
  // two lists: the mini-game host is initialised while the game manager still waits.
  engine::Assets::SetLoadDelayFrames(MicroGameListAddress, 3);
  StartGame(2);
  EXPECT_TRUE(host->IsInitialized());
  EXPECT_FALSE(GameManager::Initialized) << "waits for the micro-game list";
  Frames(5);
  EXPECT_TRUE(GameManager::Initialized);
  EXPECT_EQ(soundInitialized, 1);
}

TEST_F(GameStartUpTest, InitialisationOrderEndsWithTheLevelChain) {
  GameConfig::SetTutorialHandGames({});
  bool initializedWhenChainStarted = false;
  // The flag is copied at the moment the level chain raises its event. Read after StartGame it
  // would be true in either order and prove nothing.
  LevelManager::LevelDataLoaded.Subscribe([&](bool) { initializedWhenChainStarted = GameManager::Initialized; });
  StartGame();
  EXPECT_TRUE(initializedWhenChainStarted);
  EXPECT_TRUE(handOverlay->IsOpen()) << "the tutorial manager opened its overlay";
  EXPECT_EQ(ConnectionCheckerManager::_instance.Get(), connectionChecker);
  EXPECT_EQ(connectionChecker->_noConnectionPopupUI.Get(), noConnectionPopup) << "found in the scene";
  EXPECT_EQ(AssetsManager::_instance.Get(), GameManager::AssetsManager());
  EXPECT_FALSE(GameManager::IsCallableMGS());
}

// The two lists are not alike in failure: a bad mini-game address leaves the micro-game side
// uninitialised too, while a bad micro-game address, in the next test, leaves the mini-game host
// initialised. In both cases GameManager::Initialized stays false and no level starts.
TEST_F(GameStartUpTest, InvalidMiniGameListStopsBeforeTheMicroGameList) {
  ExpectErrors();
  miniGameListAddress = "Lists/Nowhere";
  StartGame();
  EXPECT_TRUE(log.ContainsError("Address of mini games list is not valid"));
  EXPECT_FALSE(GameManager::Initialized);
  EXPECT_FALSE(GameManager::MicroGameSystemManager()->IsInitialized());
  EXPECT_EQ(Live(), nullptr);
}

TEST_F(GameStartUpTest, InvalidMicroGameListStopsBeforeTheRemainingInitialisers) {
  ExpectErrors();
  microGameListAddress = "Lists/Nowhere";
  StartGame();
  EXPECT_TRUE(log.ContainsError("Address of micro games list is not valid"));
  EXPECT_TRUE(host->IsInitialized());
  EXPECT_FALSE(GameManager::Initialized);
  EXPECT_EQ(Live(), nullptr);
}

TEST_F(GameStartUpTest, FailedListLoadStopsTheStartUp) {
  ExpectErrors();
  // Here the address is valid and the load itself fails, which gives a different error from the
  // invalid address but stops start-up just the same.
  engine::Assets::SetLoadFailure(MiniGameListAddress, true);
  StartGame();
  EXPECT_TRUE(log.ContainsError("Loading asset from reference was not succeded!"));
  EXPECT_FALSE(host->IsInitialized());
  EXPECT_FALSE(GameManager::Initialized);
  EXPECT_EQ(Live(), nullptr);
}

TEST_F(GameStartUpTest, NoRemoteOrderUsesTheThirtyTwoBuiltInLevels) {
  StartGame();
  EXPECT_EQ(levelManager->Levels().size(), 32u);
  EXPECT_EQ(GameConfig::LevelOrder().size(), 32u);
}

TEST_F(GameStartUpTest, RemoteOrderReplacesTheBuiltInOne) {
  // The remote value is a bare run of quoted identifiers with commas between them and no brackets.
  // It has to be in place before StartGame, which builds the level list from it.
  remoteStrings["LevelOrder"] = R"("Ca","Ab","Ba")";
  StartGame();
  ASSERT_EQ(levelManager->Levels().size(), 3u);
  EXPECT_EQ(levelManager->Levels()[0].LevelID(), LevelIDs::Ca);
  EXPECT_EQ(levelManager->Levels()[2].LevelID(), LevelIDs::Ba);
}

}  // namespace
}  // namespace roadtest
