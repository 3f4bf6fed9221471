// The console's view over the real scene: a listed tester's corner tap opens the console
// above the game, whose lines the logs panel shows; for any other device there is no view
// and the corner tap reaches the game; and the random player plays inside the opened console.
#include "game/autoplay/MonkeyPlayer.h"
#include "platform/engine/Application.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "tests/scene/GameSceneFixture.h"
#include "tests/support/ConsoleErrorsByDesign.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleViewManager.h"
#include "tools/console/viewelements/InGameConsoleLogsPanel.h"

namespace scenetest {
namespace {

namespace igc = com::Quillop::InGameConsole;
using igc::ActivePanelTypes;
using igc::InGameConsole;
using igc::InGameConsoleViewManager;

const engine::Vector2 kCorner{40, 1880};

// Whether the object lies in the console's own tree.
bool InConsole(engine::GameObject* object) {
  for (auto* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject()->name == InGameConsoleViewManager::kObjectName) return true;
  return false;
}

class ConsoleViewInTheScene : public GameSceneFixture {
 protected:
  // The scene with the id and a winning autoplayer, until the first level has started and the
  // loading screen has gone.
  void StartPlaying(const std::string& id) {
    ps::AttributionSdk::Instance().SetAdvertisingId(id);
    Start();
    ASSERT_TRUE(AdvanceUntil([this] { return !started.empty(); }, 60));
    Advance(2);
    ASSERT_NE(InGameConsole::Gate(), InGameConsole::GateState::Undecided);
  }
  // With a finger of its own: the autoplayer plays with the first.
  void TapCorner() {
    engine::TouchScript::Get().Tap(kCorner, kFinger);
    Frames(12);
  }
  static constexpr int kFinger = 5;
};

TEST_F(ConsoleViewInTheScene, AListedTestersCornerTapOpensTheConsoleAboveTheGameWithItsLines) {
  StartPlaying("verimo-tester-0001");
  auto* view = InGameConsoleViewManager::Instance();
  ASSERT_TRUE(view && view->Canvas);
  const auto hit = engine::PointerRouter::Get()->Raycast(kCorner);
  EXPECT_EQ(hit.gameObject.Get(), view->SwitchingButton->gameObject());
  TapCorner();
  EXPECT_EQ(view->ActivePanel, ActivePanelTypes::Logs);
  // The game's lines are laid out as rows, the oldest at the top.
  auto* logs = view->LogsPanel.Get();
  ASSERT_GT(InGameConsole::LogCount(), 0);
  ASSERT_FALSE(logs->VisibleLogs().empty());
  igc::LogEntry first;
  ASSERT_TRUE(InGameConsole::TryGetLogItem(0, first));
  EXPECT_EQ(logs->VisibleLogs().front()->CurrentLogIndex, 0);
  EXPECT_EQ(logs->VisibleLogs().front()->Behaviour()->LogText->text, first.Condition);
  // The panel lies over the game: a tap in its band lands on the console.
  EXPECT_TRUE(InConsole(engine::PointerRouter::Get()->Raycast({540, 1200}).gameObject.Get()));
  TapCorner();
  TapCorner();
  EXPECT_EQ(view->ActivePanel, ActivePanelTypes::None);
  EXPECT_FALSE(InConsole(engine::PointerRouter::Get()->Raycast({540, 1200}).gameObject.Get()));
}

TEST_F(ConsoleViewInTheScene, AnyOtherDeviceHasNoViewAndTheCornerTapReachesTheGame) {
  StartPlaying("player-device-42");
  ASSERT_EQ(InGameConsole::Gate(), InGameConsole::GateState::Refused);
  EXPECT_EQ(InGameConsoleViewManager::Canvas(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("~InGameConsole/~_switchingButton"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("~LogsPanel"), nullptr);
  // Nothing of the console lies there, and the game's input hears the finger.
  EXPECT_FALSE(InConsole(engine::PointerRouter::Get()->Raycast(kCorner).gameObject.Get()));
  engine::TouchScript::Get().Press(kFinger, kCorner);
  Frames(2);
  const auto& touches = engine::Input::touches();
  const auto finger = std::find_if(touches.begin(), touches.end(), [](const auto& t) { return t.fingerId == kFinger; });
  ASSERT_NE(finger, touches.end());
  EXPECT_EQ(finger->position, kCorner);
  EXPECT_FALSE(InConsole(engine::PointerRouter::Get()->PressRayObject(kFinger)));
  engine::TouchScript::Get().Release(kFinger);
  Frames(2);
}

// Seeds of the random player.
class MonkeyInTheConsole : public ConsoleViewInTheScene, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(MonkeyInTheConsole, PlaysFiveMinutesInsideTheOpenedCommandsWithoutAnUnexpectedError) {
  for (auto text : testsupport::kConsoleErrorsByDesign) AllowError(std::string(text));
  ps::AttributionSdk::Instance().SetAdvertisingId("verimo-tester-0001");
  Start();
  player->SetEnabled(false);  // the random player alone touches the game
  engine::TouchScript::Get().Load("1.0 tap 40 1880\n2.0 tapobject ~InGameConsole/~_switchingButton\n");
  ASSERT_TRUE(AdvanceUntil([] {
    auto* view = InGameConsoleViewManager::Instance();
    return view && view->ActivePanel == ActivePanelTypes::Commands;
  }, 10));
  auto* monkey = player->gameObject()->AddComponent<Autoplay::MonkeyPlayer>();
  monkey->Seed = GetParam();
  // Deleting the data quits the app: the run may end there.
  const double end = engine::Time::unscaledTime() + 300;
  while (engine::Time::unscaledTime() < end && !engine::Application::isQuitting()) Frames(1);
  EXPECT_GT(monkey->GestureCount(), 100) << engine::Time::unscaledTime();
  EXPECT_NE(InGameConsoleViewManager::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyInTheConsole, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace scenetest
