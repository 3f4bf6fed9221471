// The console's view: an overlay canvas above the game, both panels hidden at the start, the
// switching button in the top-left corner as the last child, the panel cycle by taps, and the
// button turning magenta when an exception arrives.
#include <thread>

#include "platform/engine/Screen.h"
#include "tests/tools/console/ConsoleViewFixture.h"

namespace consoletest {
namespace {

using igc::ActivePanelTypes;
using igc::InGameConsoleViewManager;

TEST_F(ConsoleViewFixture, AnOverlayCanvasScaledWithTheScreenAboveTheGame) {
  OpenView();
  auto* canvas = InGameConsoleViewManager::Canvas();
  ASSERT_EQ(canvas, View()->Canvas.Get());
  EXPECT_EQ(canvas->gameObject()->name, "~InGameConsole");
  // One below the 32767 of the popup canvas, so a popup shown while the console is up is sorted
  // above it.
  EXPECT_EQ(canvas->sortingOrder, 32766);
  auto* scaler = View()->GetComponent<engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->uiScaleMode, engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->referenceResolution, engine::Vector2(2436, 1125));
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
  // 1080 x 1920 against 2436 x 1125, matched half and half.
  EXPECT_NEAR(scaler->ScaleFactor(), 0.8699f, 1e-4f);
  // The canvas is measured in scaled units, the screen size divided by the factor: 1080 / 0.8699
  // is about 1241.6 and 1920 / 0.8699 about 2207.3.
  const auto units = View()->GetComponent<engine::RectTransform>()->rect();
  EXPECT_NEAR(units.width, 1241.6f, 0.1f);
  EXPECT_NEAR(units.height, 2207.3f, 0.1f);
  // A second set-up builds nothing more.
  InGameConsoleViewManager::Init();
  EXPECT_EQ(View()->GetComponents<engine::Canvas>().size(), 1u);
  // A set-up that ran twice would add its objects again and raise this number, even if the canvas
  // component itself were reused.
  EXPECT_EQ(View()->transform()->childCount(), 3);
}

TEST_F(ConsoleViewFixture, TheSwitchingButtonIsANearlyInvisibleCornerSquareDrawnLast) {
  OpenView();
  auto* button = Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->gameObject()->name, "~_switchingButton");
  auto* children = View()->transform();
  // Later siblings are drawn over earlier ones, so the last place keeps the button above an open
  // panel, where it can still be tapped to move on.
  EXPECT_EQ(children->GetChild(children->childCount() - 1), button->transform());
  EXPECT_EQ(button->GetComponent<engine::Image>()->color, engine::Color(1, 1, 1, 0.05f));
  auto* rect = button->GetComponent<engine::RectTransform>();
  // An eighth of min(1080, 1920) = 135 units, about 117 pixels, at the top-left corner.
  EXPECT_EQ(rect->rect().size(), engine::Vector2(135, 135));
  // Screen y grows upwards, so the top edge is y + height and must meet 1920. The width goes from
  // units to pixels through the canvas factor: 135 x 0.8699 is about 117.4.
  const auto screen = rect->ScreenRect();
  EXPECT_NEAR(screen.x, 0, 1e-3f);
  EXPECT_NEAR(screen.width, 135 * Factor(), 1e-3f);
  EXPECT_NEAR(screen.width, 117.4f, 0.1f);
  EXPECT_NEAR(screen.y + screen.height, 1920, 1e-3f);
}

TEST_F(ConsoleViewFixture, BothPanelsStartHiddenAndTheCycleShowsOneAtATime) {
  OpenView();
  auto* logs = View()->PanelsDict.at(ActivePanelTypes::Logs).Get();
  auto* commands = View()->PanelsDict.at(ActivePanelTypes::Commands).Get();
  ASSERT_TRUE(logs && commands);
  EXPECT_EQ(logs->name, "~LogsPanel");
  EXPECT_EQ(commands->name, "~CommandsPanel");
  // None has its own entry holding an empty reference. Without the entry, at() would throw instead
  // of giving a false value.
  EXPECT_FALSE(View()->PanelsDict.at(ActivePanelTypes::None));
  EXPECT_EQ(View()->ActivePanel, ActivePanelTypes::None);
  EXPECT_FALSE(logs->activeSelf());
  EXPECT_FALSE(commands->activeSelf());

  std::vector<ActivePanelTypes> heard;
  engine::ScopedConnections c;
  // The connections are declared after the vector and so are destroyed before it, while the
  // storage the handler writes to still exists.
  c += igc::InGameConsoleView::PanelChanged.Subscribe([&heard](ActivePanelTypes t) { heard.push_back(t); });
  struct Step {
    ActivePanelTypes shown;
    bool logsShown, commandsShown;
  };
  // Each row is the state after one more tap. The fourth tap repeats the first, which proves that
  // the cycle wraps round from None to Logs.
  const Step steps[] = {{ActivePanelTypes::Logs, true, false},
                        {ActivePanelTypes::Commands, false, true},
                        {ActivePanelTypes::None, false, false},
                        {ActivePanelTypes::Logs, true, false}};
  for (const auto& step : steps) {
    TapButton();
    SCOPED_TRACE(igc::ToString(step.shown));
    EXPECT_EQ(View()->ActivePanel, step.shown);
    EXPECT_EQ(logs->activeSelf(), step.logsShown);
    EXPECT_EQ(commands->activeSelf(), step.commandsShown);
  }
  // One notice per tap, carrying the panel just chosen; the change to None is announced as well.
  EXPECT_EQ(heard, (std::vector<ActivePanelTypes>{ActivePanelTypes::Logs, ActivePanelTypes::Commands,
                                                   ActivePanelTypes::None, ActivePanelTypes::Logs}));
}

TEST_F(ConsoleViewFixture, TheCornerPointOfTheReadmeTapsTheButton) {
  OpenView();
  // 40 pixels from the left and 1920 - 1880 = 40 below the top, well inside the button's square of
  // about 117 pixels.
  engine::TouchScript::Get().Tap({40, 1880});
  Frames(3);
  EXPECT_EQ(View()->ActivePanel, ActivePanelTypes::Logs);
}

TEST_F(ConsoleViewFixture, AnExceptionOnAWorkerWhileClosedTurnsTheButtonMagentaForGood) {
  ExpectErrors();
  OpenView();
  ASSERT_EQ(View()->ActivePanel, ActivePanelTypes::None);
  // The join makes sure the exception has been written before any frame runs, so the frames that
  // follow are enough for the main thread to recolour the button.
  std::thread([] { engine::Debug::LogException("worker failed"); }).join();
  Frames(3);
  const engine::Color magenta(1, 0, 1, 1);
  EXPECT_EQ(Button()->GetComponent<engine::Image>()->color, magenta);
  EXPECT_EQ(View()->ActivePanel, ActivePanelTypes::None);
  // Three taps go through Logs, Commands and back to None, so neither opening nor closing a panel
  // may restore the pale colour.
  for (int i = 0; i < 3; ++i) TapButton();
  EXPECT_EQ(Button()->GetComponent<engine::Image>()->color, magenta);
}

TEST_F(ConsoleViewFixture, AnAssertTurnsTheButtonMagentaAndAWarningDoesNot) {
  ExpectErrors();
  OpenView();
  engine::Debug::LogWarning("only a warning");
  // The warning has to be dealt with before the colour is read, or the check that nothing changed
  // could pass merely by coming too early.
  Settle();
  Frames(2);
  EXPECT_EQ(Button()->GetComponent<engine::Image>()->color, engine::Color(1, 1, 1, 0.05f));
  engine::Debug::Write(engine::LogType::Assert, "an assert");
  Frames(3);
  EXPECT_EQ(Button()->GetComponent<engine::Image>()->color, engine::Color(1, 0, 1, 1));
}

}  // namespace
}  // namespace consoletest
