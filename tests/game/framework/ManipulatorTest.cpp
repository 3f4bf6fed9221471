/*
 * Runs mini-game templates through their two standalone drivers and checks the order of the
 * opening and closing steps. The fixture builds an inactive template whose step events write to a
 * shared journal, and a driver that starts the template as soon as the driver's own object becomes
 * active. A driver's fields must therefore be filled while its object is inactive. The tests clear
 * the journal after the opening, so that it then holds only the closing. The template object is
 * destroyed at the end of a closing, so tests that outlast it watch it through a reference.
 */
#include "game/framework/screen/Manipulator.h"

#include <gtest/gtest.h>

#include "game/framework/managers/DefaultRenderSettings.h"
#include "game/framework/managers/TemplateMiniGameManager.h"
#include "game/framework/screen/CreativeSceneManipulator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderSettings.h"
#include "tests/game/GameDataFixture.h"

namespace {

using MiniGameSystem::Managers::DefaultRenderSettings;
using MiniGameSystem::Managers::TemplateMiniGameManager;
using MiniGameSystem::Utilities::CreativeSceneManipulator;
using MiniGameSystem::Utilities::Manipulator;

class StandaloneDriverTest : public gametest::GameDataFixture {
 protected:
  // An inactive template with its own fog, its steps written to the journal.
  TemplateMiniGameManager* Template() {
    auto* object = engine::GameObject::Create("Template");
    // Deactivated before the component is added, so that the template does not start until
    // something activates it.
    object->SetActive(false);
    auto* manager = object->AddComponent<TemplateMiniGameManager>();
    manager->_useFog = true;
    manager->BeforeActivatedFinished.Subscribe([this](bool restarted) { journal.Add(restarted ? "before activated (restart)" : "before activated"); });
    manager->AfterActivatedFinished.Subscribe([this] { journal.Add("after activated"); });
    manager->ClosingMiniGameSequenceFinished.Subscribe(
        [this](bool, const TemplateMiniGameManager::FinishParameters&) { journal.Add("vanished"); });
    manager->BeforeDeactivateFinished.Subscribe([this](bool) { journal.Add("before deactivate"); });
    manager->AfterDeactivateFinished.Subscribe([this](bool) { journal.Add("after deactivate"); });
    return manager;
  }
  // A driver created for the template, as a test scene holds it.
  static engine::GameObject* Drive(TemplateMiniGameManager* manager) {
    auto* driver = engine::GameObject::Create("Driver");
    // The driver acts on activation, so the template is assigned first. On an active object
    // AddComponent would already report a missing mini-game.
    driver->SetActive(false);
    driver->AddComponent<Manipulator>()->_manager = manager;
    driver->SetActive(true);
    return driver;
  }
};

TEST_F(StandaloneDriverTest, CreationKeepsTheSceneSettingsAsDefaultsAndActivatesTheTemplate) {
  // The scene's fog is off and the template's is on, so the saved default shows which of the two
  // was captured.
  engine::RenderSettings::Current().fog = false;
  auto* manager = Template();
  Drive(manager);

  EXPECT_FALSE(DefaultRenderSettings::UseFog);  // captured before the template's lighting
  // No frame has run since Drive, so the capture, the lighting and the activation all happen
  // within the driver's activation.
  EXPECT_TRUE(engine::RenderSettings::Current().fog);
  EXPECT_TRUE(manager->gameObject()->activeSelf());
  EXPECT_TRUE(journal.InOrder({"before activated", "after activated"})) << journal.Joined();
}

TEST_F(StandaloneDriverTest, DelayedClosingRunsTheClosingStepsOnceAndDestroysTheTemplate) {
  auto* manager = Template();
  engine::Ref<engine::GameObject> templateObject = manager->gameObject();
  Drive(manager);
  journal.Clear();

  manager->FinishMiniGame(false, 0.5f);
  // At 0.2 s the delay of 0.5 s is still running and nothing may be logged. At 0.7 s the whole
  // closing must be there, each step once.
  Advance(0.2);
  EXPECT_TRUE(journal.entries().empty()) << journal.Joined();
  Advance(0.5);
  EXPECT_EQ(journal.Joined(), "vanished, before deactivate, after deactivate");
  Frames(1);
  EXPECT_FALSE(templateObject);
}

TEST_F(StandaloneDriverTest, ADestroyedDriverNoLongerHearsTheClosing) {
  auto* manager = Template();
  auto* driver = Drive(manager);
  engine::Destroy(driver);
  // Gives the deferred destruction its frame. The finish request after it must find no listener,
  // so no closing step runs and the template stays active.
  Frames(1);
  journal.Clear();

  manager->FinishMiniGame(false, 0);
  Advance(0.2);
  EXPECT_TRUE(journal.entries().empty()) << journal.Joined();
  EXPECT_TRUE(manager->gameObject()->activeSelf());
}

TEST_F(StandaloneDriverTest, ADriverWithoutATemplateLogsAnError) {
  ExpectErrors();
  auto* driver = engine::GameObject::Create("Driver");
  // The object is active, so the driver starts inside AddComponent with no template assigned.
  driver->AddComponent<Manipulator>();
  EXPECT_TRUE(log.ContainsError("no mini-game to run"));
}

TEST_F(StandaloneDriverTest, CreativeDriverInitialisesGameDataAndClosesItsTemplate) {
  auto* data = engine::GameObject::Create("GameData")->AddComponent<GameDataManager>();
  auto* manager = Template();
  engine::Ref<engine::GameObject> templateObject = manager->gameObject();
  // Unlike in the tests above, the template is already active before its driver starts.
  manager->gameObject()->SetActive(true);
  auto* driver = engine::GameObject::Create("Driver");
  driver->SetActive(false);
  auto* creative = driver->AddComponent<CreativeSceneManipulator>();
  creative->_manager = manager;
  creative->GameDataManager = data;
  // Creating the manager alone must not load the data, or the check after activation would prove
  // nothing about the driver.
  ASSERT_EQ(GameDataManager::GameData(), nullptr);
  driver->SetActive(true);
  EXPECT_NE(GameDataManager::GameData(), nullptr);

  journal.Clear();
  creative->FinishMiniGame();
  // The closing is complete when FinishMiniGame returns, with no frame in between. The object is
  // inactive at once but destroyed only later, so the reference may still be followed on the next
  // line.
  EXPECT_EQ(journal.Joined(), "vanished, before deactivate, after deactivate");
  EXPECT_FALSE(templateObject->activeSelf());
  Frames(1);
  EXPECT_FALSE(templateObject);
}

}  // namespace
