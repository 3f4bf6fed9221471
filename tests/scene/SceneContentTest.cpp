// The scene's authored content: the level list, the template lists, the managers under the
// root in their order, every screen registered, and the level-end popup's input blocker over
// the game panel.
#include <gtest/gtest.h>

#include <set>

#include <map>

#include "game/framework/managers/UIManager.h"
#include "game/minigames/MiniGames.h"
#include "game/scene/AuthoredLevels.h"
#include "game/scene/TemplateLists.h"
#include "platform/engine/Assets.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/scene/GameSceneFixture.h"

namespace scenetest {
namespace {

using GameData::LevelIDs;
using GameData::MiniGameTypes;
using Scene::AuthoredLevels;
using Scene::TemplateLists;

// Checks the built list alone, without an engine or a scene, hence the plain TEST.
TEST(AuthoredLevelList, OneLevelPerIdentifierWhoseCodeNamesAMiniGame) {
  const auto list = AuthoredLevels::Build();
  ASSERT_EQ(list.Levels.size(), 291u) << "317 identifiers less the 26 of the code AR";
  // Counts the levels per identifier. Only the number of keys is used below.
  std::map<int, int> perId;
  for (const auto& level : list.Levels) {
    const std::string name(GameData::ToString(level.LevelID()));
    ++perId[static_cast<int>(level.LevelID())];
    EXPECT_EQ(GameData::GameCode(level.MiniGameType()), GameData::GameCode(level.LevelID())) << name;
    EXPECT_NE(GameData::GameCode(level.LevelID()), "AR") << name;
    // The last letter of the identifier gives a zero-based level number: a name ending in 'a'
    // gives 0, one ending in 'c' gives 2.
    const int letter = name.back() - 'a';
    switch (level.MiniGameType()) {
      case MiniGameTypes::CardSmuggler:
        EXPECT_LT(level.MiniGameLevel(), AuthoredLevels::CardSmugglerLevelCount) << name;
        // Letters past the authored count wrap round to the first levels: a letter number equal to
        // the count gives level 0 again.
        EXPECT_EQ(level.MiniGameLevel(), letter % AuthoredLevels::CardSmugglerLevelCount) << name;
        break;
      case MiniGameTypes::FakeMoney:
        // Only the upper bound is checked here, so the choice of level within it is free.
        EXPECT_LT(level.MiniGameLevel(), AuthoredLevels::FakeMoneyLevelCount) << name;
        break;
      default: EXPECT_EQ(level.MiniGameLevel(), letter) << name;
    }
  }
  // The list holds 291 levels, so 291 distinct keys leave no room for a repeated identifier.
  EXPECT_EQ(perId.size(), 291u) << "no identifier twice";
  EXPECT_EQ(list.Levels.front().LevelID(), LevelIDs::Aa);
}

class SceneContent : public GameSceneFixture {};

TEST_F(SceneContent, TemplateListsNameEveryKindAndOnlyBuiltGamesAreRegistered) {
  TemplateLists::Register();
  for (int t = 0; t < GameData::MiniGameTypesCount; ++t) {
    const auto type = static_cast<MiniGameTypes>(t);
    // The equality works both ways: a built game without a registered address fails, and so does a
    // registered address without a built game.
    EXPECT_EQ(engine::Assets::IsValid(TemplateLists::MiniGameAddress(type)), ::MiniGames::FindMiniGame(type) != nullptr)
        << GameData::ToString(type);
  }
  // Every micro-game kind is built.
  for (int t = 0; t < TemplateLists::MicroGameTypesCount; ++t) {
    const auto kind = static_cast<GameMechBehaviours::MicroGames::MicroGameTypes>(t);
    EXPECT_TRUE(engine::Assets::IsValid(TemplateLists::MicroGameAddress(kind)))
        << GameMechBehaviours::MicroGames::ToString(kind);
  }
  EXPECT_TRUE(engine::Assets::IsValid(TemplateLists::MiniGameListAddress));
  EXPECT_TRUE(engine::Assets::IsValid(TemplateLists::MicroGameListAddress));
}

// Checks the order of the root's children first, then waits for the managers to initialize before
// asking the UI manager for its screens.
TEST_F(SceneContent, RootHoldsTheManagersInOrderAndEveryScreenIsRegistered) {
  Start();
  const std::vector<std::string> order = {"AssetsManager", "GameDataManager", "UIManager", "MiniGameSystemManager",
                                          "MicroGameSystemManager", "TutorialManager", "LevelManager", "RateUsManager",
                                          "SoundManager", "ConnectionCheckerManager"};
  // Asserted before the loop, so that GetChild is not called with an index past the last child.
  ASSERT_EQ(scene->root->transform()->childCount(), static_cast<int>(order.size()));
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(scene->root->transform()->GetChild(static_cast<int>(i))->gameObject()->name, order[i]);

  // The screens are looked up after the level manager reports that it is initialized, not straight
  // after Start.
  ASSERT_TRUE(RunUntil([] { return LevelManager::IsInitialized(); }, 20));
  auto* ui = scene->canvas.manager;
  using UI::PopupTypes;
  for (auto type : {PopupTypes::LevelCompletePopup, PopupTypes::SecondChanceRetryPopup, PopupTypes::SecondChanceSkipPopup,
                    PopupTypes::NoConnectionPopup})
    EXPECT_NE(ui->GetPopupUI(type), nullptr) << UI::ToString(type);
  EXPECT_NE(ui->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel), nullptr);
  for (auto type : {UI::OverlayTypes::FeedBackOverlay, UI::OverlayTypes::TutorialHandOverlayUI,
                    UI::OverlayTypes::MiniGameDescriptionOverlayUI, UI::OverlayTypes::AndroidRateUsOverlayUI})
    EXPECT_NE(ui->GetOverlayUI<UI::OverlayUI>(type), nullptr) << UI::ToString(type);
  EXPECT_FALSE(ui->Transitions().empty());
  EXPECT_TRUE(scene->canvas.panel->IsOpen());
  // The current mini-game is read once a level has started, since the pointer is dereferenced
  // without a check.
  ASSERT_TRUE(RunUntil([this] { return !started.empty(); }, 20));
  EXPECT_EQ(Managers::MiniGameSystemManager::CurrentMiniGameManager->GameType(), MiniGameTypes::FakeDetector);
}

// Probes one screen point in three states: under the loading screen, on the free panel and under
// the level-end popup.
TEST_F(SceneContent, LoadingScreenAndThenTheLevelEndPopupKeepTouchesFromTheGamePanel) {
  Start();
  // The Ref turns false once the controller is destroyed, which the wait below relies on. A raw
  // pointer would stay non-null and dangle.
  engine::Ref<UI::LoadingScreenController> loading(scene->loadingScreen);
  auto* restart = scene->canvas.panel->_refreshLevelButton->gameObject();
  ASSERT_TRUE(RunUntil([] { return LevelManager::IsInitialized(); }, 20));
  const auto point = engine::TouchScript::ScreenPointOf(restart);
  ASSERT_TRUE(point.has_value());
  auto* router = engine::PointerRouter::Get();
  EXPECT_NE(router->Raycast(*point).gameObject.Get(), restart) << "the loading screen covers the panel";
  ASSERT_TRUE(RunUntil([&] { return !loading; }, 5)) << "the loading screen removes itself";
  // This middle check shows that the point really hits the button when nothing covers it. Without
  // it, a wrong point would pass the check before.
  EXPECT_EQ(router->Raycast(*point).gameObject.Get(), restart);

  // No touch is sent in this test, so the level has to reach its end popup by running on.
  ASSERT_TRUE(RunUntil([this] { return scene->canvas.levelEnd->IsOpen(); }));
  const auto hit = router->Raycast(*point);
  ASSERT_TRUE(hit.isValid());
  // Naming the blocker is stricter than "not the button", which a raycast that hits nothing would
  // also satisfy.
  EXPECT_EQ(hit.gameObject.Get(), scene->canvas.levelEnd->_backGroundInputBlocker->gameObject());
}

}  // namespace
}  // namespace scenetest
