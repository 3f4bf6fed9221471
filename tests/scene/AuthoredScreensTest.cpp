// The screens as the scene authors them, played through GameScene::Build: the resolution
// optimizer on the root, the feedback message, the tutorial hand, the training day's tap
// catcher, a description asked for again while it plays, and the menu hidden under popups.
#include <algorithm>

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/TutorialManager.h"
#include "game/framework/ui/OverlayUI.h"
#include "game/ui/ScreenAnimations.h"
#include "game/ui/overlays/FeedbackUI.h"
#include "game/ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "game/ui/popups/LevelEndWithAnimation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/scene/GameSceneFixture.h"
#include "tests/support/RaiseEvent.h"

namespace scenetest {
namespace {

using UI::Overlays::FeedbackUI;
using UI::Overlays::MiniGameDescriptionOverlayUI;

// Plays the built game scene and checks that its screens animate, hide and take touches as
// expected. A test starts the scene, waits on game events such as a session start or an open
// popup, then steps the time by the length of an animation with a small margin and reads animator
// states, counters or touch hits. Tests that need a level to end add an autoplayer set to win.
// Taps are sent through TouchScript as screen points, not by calling the buttons.
std::string StateOf(engine::Animator* animator) { return animator->GetCurrentAnimatorStateInfo(0).name; }

// The starts counter moves only once a test has subscribed: StartFirstLevel does so, while tests
// that call StartScene themselves must add their own subscription if they wait on it.
class AuthoredScreens : public GameSceneFixture {
 protected:
  // The scene without a player, its first level running and the loading screen gone.
  void StartFirstLevel() {
    StartScene();
    LevelManager::LevelSessionStarted.Subscribe([this] { ++starts; });
    ASSERT_TRUE(AdvanceUntil([this] { return starts >= 1; }, 30));
    Advance(2.0);
  }
  int starts = 0;
};

// ---- the resolution optimizer ----

class SlowDevice : public AuthoredScreens {
 protected:
  void SetUp() override {
    // Set before the base SetUp so that the option is in place for what that builds. Each
    // simulated frame lasts 1/30 s, so the optimizer should measure about 30 frames per second.
    options.simulatedFrameSeconds = 1.0 / 30;  // half the target frame rate
    AuthoredScreens::SetUp();
  }
};

TEST_F(SlowDevice, TheSceneLowersTheRenderResolutionAndRefreshesTheOverlays) {
  StartScene();
  ASSERT_NE(scene->resolutionOptimizer, nullptr);
  EXPECT_EQ(scene->resolutionOptimizer->gameObject(), scene->root);
  int overlayUpdates = 0;
  UI::OverlayUI::Updated.Subscribe([&] { ++overlayUpdates; });
  // Read before the optimizer acts; the later checks compare the halved render size with this and
  // expect the display's own size unchanged.
  const int displayWidth = engine::Screen::currentResolution().width;
  const int displayHeight = engine::Screen::currentResolution().height;
  LevelManager::LevelSessionStarted.Subscribe([this] { ++starts; });
  ASSERT_TRUE(AdvanceUntil([this] { return starts >= 1; }, 30));
  Advance(Utilities::ResolutionOptimizer::FirstLevelDelaySeconds + 0.2);
  EXPECT_NEAR(scene->resolutionOptimizer->FrameRate(), 30, 1);
  EXPECT_EQ(engine::Screen::width(), displayWidth / 2);
  EXPECT_EQ(engine::Screen::height(), displayHeight / 2);
  EXPECT_EQ(engine::Screen::currentResolution().width, displayWidth) << "the display keeps its size";
  EXPECT_EQ(overlayUpdates, 1);
}

// ---- the feedback message ----

TEST_F(AuthoredScreens, TheFeedbackMessageAnimatesInAndBackOutAndASecondOneRestartsIt) {
  StartFirstLevel();
  auto* animator = scene->canvas.feedback->_feedbackAnimator.Get();
  ASSERT_NE(animator, nullptr);
  FeedbackUI::ShowFeedBackText(FeedbackUI::NoVideoText);
  Frames(1);
  EXPECT_EQ(scene->canvas.feedback->_feedbackText->text, FeedbackUI::NoVideoText);
  EXPECT_EQ(StateOf(animator), "Show");
  Advance(1.0);
  FeedbackUI::ShowFeedBackText("Second");
  Frames(1);
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f) << "played again from the start";
  // Counted from the second message, sent 1 s after the first. The first one's time would be up by
  // now, so Show still holding proves that the restart renewed the full length.
  Advance(UI::ScreenAnimations::FeedbackMessageSeconds - 0.2);
  EXPECT_EQ(StateOf(animator), "Show");
  Advance(0.3);
  EXPECT_EQ(StateOf(animator), "Hidden") << "the message has left";
  Advance(2.0);
  EXPECT_EQ(StateOf(animator), "Hidden");
}

// ---- the tutorial hand ----

TEST_F(AuthoredScreens, TheTutorialHandStandsAtTheViewportPointAndTakesItsPoses) {
  StartFirstLevel();
  Config::GameConfig::SetTutorialHandGames({LevelManager::Session.GameType()});
  auto* cameraObject = engine::GameObject::Create("TutorialTestCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Ten units straight ahead of an unrotated camera, which projects to the viewport's middle,
  // (0.5, 0.5). The hand's point is then easy to predict: half the screen's width and height.
  const engine::Vector3 centre = cameraObject->transform()->position() + engine::Vector3(0, 0, 10);
  const engine::Vector3 viewport = camera->WorldToViewportPoint(centre);
  ASSERT_NEAR(viewport.x, 0.5f, 1e-4f);
  ASSERT_NEAR(viewport.y, 0.5f, 1e-4f);

  auto* handObject = scene->canvas.hand->_handTransform->gameObject();
  auto* animator = scene->canvas.hand->_handAnimator.Get();
  using Data = Managers::TutorialManager::HandMovementData;
  using Action = Managers::TutorialManager::HandActionTypes;
  Data data(camera, Action::Click, centre, centre, Managers::TutorialManager::LoopTypes::Normal, 1);
  Managers::TutorialManager::ShowHand(data);
  Frames(1);
  const auto point = engine::TouchScript::ScreenPointOf(handObject);
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->x, engine::Screen::width() / 2.0f, 1.0f);
  EXPECT_NEAR(point->y, engine::Screen::height() / 2.0f, 1.0f);
  EXPECT_EQ(StateOf(animator), "Click");

  data.HandActionType = Action::Drag;
  data.EndWorldPos = centre + engine::Vector3(1, 0, 0);
  Managers::TutorialManager::ShowHand(data);
  Frames(1);
  EXPECT_EQ(StateOf(animator), "Drag");
  // The drag's pause plus the move's Time, with 0.1 s more so that the release has been reached.
  Advance(UI::Overlays::TutorialHandOverlayUI::DragPauseSeconds + data.Time + 0.1);
  EXPECT_EQ(StateOf(animator), "DragEnd") << "released at the end of the move";

  data.HandActionType = Action::Free;
  Managers::TutorialManager::ShowHand(data);
  Frames(1);
  EXPECT_EQ(StateOf(animator), "Free");
}

// ---- the training day ----

TEST_F(AuthoredScreens, TheTrainingDayHearsARealTapAnywhereOnTheScreen) {
  StartScene();
  // Chosen before the first level ends, so that the popup opens with this variant; the
  // dynamic_cast below confirms its type.
  scene->canvas.levelEndKind = Scene::SceneCanvas::LevelEndKind::TrainingDay;
  player = engine::GameObject::Create("Players")->AddComponent<Autoplay::Autoplayer>();
  player->_mode = Autoplay::Autoplayer::Mode::Win;
  ASSERT_TRUE(AdvanceUntil([this] { return scene->canvas.levelEnd->IsOpen(); }, 300));
  auto* day = dynamic_cast<UI::Popups::LevelEndWithAnimation*>(scene->canvas.levelEnd->CurrentVariant());
  ASSERT_NE(day, nullptr);
  // From here the test's taps are the sole input; the autoplayer could otherwise tap too and set
  // SpeedUp or press the button.
  player->SetEnabled(false);
  Advance(UI::ScreenAnimations::OpeningSeconds + 0.1);
  ASSERT_FALSE(day->SpeedUp());
  const engine::Vector2 corner(100, 150);  // far from the bars and the button
  engine::TouchScript::Get().Tap(corner);
  Frames(3);
  EXPECT_TRUE(day->SpeedUp()) << "the tap sped the bars up";
  // The same corner tap means two things: it speeds the bars up first and, once the button is
  // open, counts as a press of it, seen as UI_Button_Next in the events.
  ASSERT_TRUE(AdvanceUntil([&] { return day->ButtonOpened(); }, 10));
  engine::TouchScript::Get().Tap(corner);
  ASSERT_TRUE(AdvanceUntil([this] {
    const auto events = AnalyticsEvents();
    return std::any_of(events.begin(), events.end(), [](const auto& e) { return e["name"] == "UI_Button_Next"; });
  }, 2)) << "the tap on the open button led on";
  ASSERT_TRUE(AdvanceUntil([this] { return !scene->canvas.levelEnd->IsOpen(); }, 3));
}

// ---- the description ----

TEST_F(AuthoredScreens, ADescriptionAskedForWhileItPlaysStartsAgainAndEndsOnce) {
  StartFirstLevel();
  Config::GameConfig::SetDescriptionStatus(true);
  Advance(UI::ScreenAnimations::DescriptionSeconds + 0.5);  // whatever the level start showed has ended
  int closed = 0;
  scene->canvas.description->_animEventTriggerDetector->AnimEventOccured.Subscribe([&](const std::string& name) {
    // The comparison adds 1 for a Closed event and 0 for any other name.
    closed += name == "Closed";
  });
  MiniGameDescriptionOverlayUI::ShowDescription("Spot the fake");
  Advance(1.0);
  MiniGameDescriptionOverlayUI::ShowDescription("Spot the fake");
  // With a play of D seconds, the first would close at D and the second closes at 1 + D. This step
  // ends at D + 0.8, past the first end but short of the second; the next 0.4 s crosses it.
  Advance(UI::ScreenAnimations::DescriptionSeconds - 0.2);
  EXPECT_EQ(closed, 0) << "the first play was cut short";
  EXPECT_FALSE(MiniGameDescriptionOverlayUI::IsAlreadyFinished());
  Advance(0.4);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(MiniGameDescriptionOverlayUI::IsAlreadyFinished());
  // Waits out one more whole play, so a request that had been queued would show up as a second
  // Closed.
  Advance(UI::ScreenAnimations::DescriptionSeconds + 0.5);
  EXPECT_EQ(closed, 1) << "no second play is queued";
}

// ---- the menu ----

TEST_F(AuthoredScreens, PopupsHideTheRestartButtonAndBothToggles) {
  StartScene();
  player = engine::GameObject::Create("Players")->AddComponent<Autoplay::Autoplayer>();
  player->_mode = Autoplay::Autoplayer::Mode::Win;
  auto* panel = scene->canvas.panel;
  const engine::GameObject* menu[] = {panel->_refreshLevelButton->gameObject(), panel->_vibrateButton->gameObject(),
                                      panel->_soundButton->gameObject()};
  LevelManager::LevelSessionStarted.Subscribe([this] { ++starts; });
  ASSERT_TRUE(AdvanceUntil([this] { return starts >= 1; }, 30));
  EXPECT_TRUE(menu[0]->activeInHierarchy());
  EXPECT_TRUE(menu[1]->activeInHierarchy());
  ASSERT_TRUE(AdvanceUntil([this] { return scene->canvas.levelEnd->IsOpen(); }, 300));
  for (const auto* button : menu) EXPECT_FALSE(button->activeInHierarchy()) << button->name;
  auto* router = engine::PointerRouter::Get();
  const auto point = engine::TouchScript::ScreenPointOf(panel->_refreshLevelButton->gameObject());
  ASSERT_TRUE(point.has_value());
  // The button is hidden, but its screen point can still be found; a pointer there must hit
  // something else or nothing, not the button.
  EXPECT_NE(router->Raycast(*point).gameObject.Get(), panel->_refreshLevelButton->gameObject());
  ASSERT_TRUE(AdvanceUntil([this] { return starts >= 2; }, 60));
  EXPECT_TRUE(menu[0]->activeInHierarchy()) << "shown again at the next level start";
  EXPECT_TRUE(menu[1]->activeInHierarchy());
}

}  // namespace
}  // namespace scenetest
