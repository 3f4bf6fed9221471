#pragma once
// The console opened for a listed tester on the default screen, with the view's parts at hand
// and touches through the touch script.
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "tests/tools/console/ConsoleFixture.h"
#include "tools/console/viewelements/InGameConsoleLogsPanel.h"

namespace consoletest {

namespace view = igc::ViewElements;

class ConsoleViewFixture : public ConsoleFixture {
 protected:
  // Allowed, and frames until the view's set-up has run.
  void OpenView() {
    StartAllowed();
    ASSERT_TRUE(View() && View()->Canvas) << "the view was not built";
  }
  static igc::InGameConsoleView* View() { return igc::InGameConsoleViewManager::Instance(); }
  static engine::Button* Button() { return View()->SwitchingButton.Get(); }
  static view::InGameConsoleLogsPanel* Logs() { return View()->LogsPanel.Get(); }
  static float Factor() { return View()->GetComponent<engine::CanvasScaler>()->ScaleFactor(); }
  // Taps the switching button with a finger and lets the frames of the tap pass.
  void TapButton() {
    ASSERT_TRUE(engine::TouchScript::Get().Tap(Button()->gameObject()));
    Frames(3);
  }
  // Drags the logs list by canvas units in one move of a finger (positive: the list moves
  // up, showing later rows).
  void ScrollLogsBy(float units) {
    auto* list = Logs()->LogItemsScrollRect()->gameObject();
    const auto at = engine::TouchScript::ScreenPointOf(list);
    ASSERT_TRUE(at);
    const engine::Vector2 from = *at - engine::Vector2(0, units * Factor() / 2);
    auto& touches = engine::TouchScript::Get();
    touches.Press(0, from);
    Frames(1);
    touches.Move(0, from + engine::Vector2(0, units * Factor()));
    Frames(1);
    touches.Release(0);
    Frames(2);
  }
  // Logs lines of one type until the console holds `count` entries.
  void Fill(int count, engine::LogType type = engine::LogType::Log, const std::string& prefix = "line ") {
    const int start = igc::InGameConsole::LogCount();
    for (int i = start; i < count; ++i) engine::Debug::Write(type, prefix + std::to_string(i));
    ASSERT_TRUE(WaitFor([count] { return igc::InGameConsole::LogCount() >= count; }));
    Frames(2);
  }
  // The log indexes of the rows shown, in their order.
  static std::vector<int> VisibleIndexes() {
    std::vector<int> out;
    for (const auto& row : Logs()->VisibleLogs()) out.push_back(row->CurrentLogIndex);
    return out;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
  }
  static float ContentHeight() { return Logs()->LogsContent()->rect().height; }
  static float Offset() { return Logs()->LogsContent()->anchoredPosition().y; }
};

}  // namespace consoletest
