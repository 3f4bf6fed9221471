// Authored content that breaks the level's limits: fewer progress icons than clues, an empty
// template list, a fill-bar clue without its bar. Each is logged as a content error; play goes
// on without undefined behaviour.
#include <gtest/gtest.h>

#include "game/minigames/FakeDetector/FakeDetectorLevelManager.h"
#include "game/minigames/FakeDetector/FakeDetectorMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace fakedetectortest {
namespace {

using namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts;

// The tests build by hand just the objects a fault needs, then call the level, game or clue
// methods directly, without host, scene or touches. SetUp announces errors up front because each
// test provokes one, and the tests then look for its text in the log and check the state that is
// left.
class FakeDetectorContentFaultsTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ExpectErrors();
  }
};

TEST_F(FakeDetectorContentFaultsTest, FewerIconsThanCluesIsLoggedAndTheLastFindStillOpensTheDecision) {
  auto* root = engine::GameObject::Create("Level");
  auto* level = root->AddComponent<FakeDetectorLevelManager>();
  // One real clue, then one fake. The single fake one is enough for IsObjectFake to be true below.
  for (bool fake : {false, true}) {
    auto* clue = engine::GameObject::Create("Clue", root->transform())->AddComponent<FakeDetectorClueBehaviour>();
    clue->ToolType = ToolType::SmellDetector;
    clue->IsFake = fake;
    level->_clueBehaviours.push_back(clue);
  }
  // One icon for two clues leaves index 1 without one, which is the clue number in the expected
  // message.
  level->_checkpoints.push_back(engine::GameObject::Create("Icon", root->transform())->AddComponent<FakeDetectorUICheckpoint>());
  auto* decision = engine::GameObject::Create("Decision", root->transform());
  level->_inputHandler = decision->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  // Starts inactive, so that only the finds below can account for it being active at the end.
  decision->SetActive(false);
  level->_objectBehaviour = engine::GameObject::Create("Shoe", root->transform())->AddComponent<FakeDetectorObjectBehaviour>();
  level->Initialize(nullptr, nullptr);
  EXPECT_TRUE(log.ContainsError("has no progress icon for clue 1"));
  EXPECT_TRUE(level->IsObjectFake());
  // The finds are reported directly in clue order, real then fake. The index must reach 2 with a
  // single icon, so progress counts finds and not icons.
  level->OnClueFound(ToolType::SmellDetector, false);
  level->OnClueFound(ToolType::SmellDetector, true);
  EXPECT_EQ(level->CurrentCheckpointIndex(), 2);
  EXPECT_TRUE(decision->activeSelf());
  EXPECT_TRUE(level->_checkpoints[0]->IsOpen());
}

TEST_F(FakeDetectorContentFaultsTest, NoLevelTemplateIsLoggedAndBuildsNothing) {
  auto* root = engine::GameObject::Create("FakeDetector");
  auto* game = root->AddComponent<FakeDetectorMinigameManager>();
  game->OnJustBeforeMiniGameActivated(4);
  EXPECT_TRUE(log.ContainsError("has no level template"));
  EXPECT_EQ(game->CurrentLevel(), nullptr);
  EXPECT_EQ(game->MiniGameCanvas(), nullptr);
  // Both calls run with no level and no canvas. Nothing is checked after them: returning normally
  // is the test.
  game->OnJustAfterMiniGameActivated();
  game->TutorialEnter();
}

TEST_F(FakeDetectorContentFaultsTest, FillBarClueWithoutItsBarIsLoggedOnce) {
  auto* clue = engine::GameObject::Create("Clue")->AddComponent<FakeDetectorClueBehaviour>();
  clue->IsFillBarAnimated = true;
  // Three calls in a row on a clue that lacks its bar. The count of one below means the error is
  // not repeated per call, and the clue must still end up found.
  clue->OpenFiller();
  clue->FillClue(0.5f);
  clue->ClueFound();
  EXPECT_TRUE(clue->IsFound);
  EXPECT_EQ(log.Count("has no fill bar"), 1u);
}

}  // namespace
}  // namespace fakedetectortest
