#pragma once
// The commands panel as the console's view shows it: a scaled overlay canvas on the console's
// object (order 32766), the panel built under it and activated; touches through the pointer
// router; readers of its rows as a tester sees them; a fixture that starts the console with
// the system's commands or a test's own and builds the panel.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "tests/tools/console/SdkDebugFixture.h"
#include "tools/console/InGameConsoleViewManager.h"
#include "tools/console/viewelements/InGameConsoleCommandsPanel.h"

namespace consoletest {

namespace panel {

using com::Quillop::InGameConsole::ViewElements::InGameConsoleCommandsPanel;

// The console's view, built now on the main thread (its set-up builds once); its canvas.
inline engine::Canvas* BuildConsoleView() {
  com::Quillop::InGameConsole::InGameConsoleViewManager::Init();
  return com::Quillop::InGameConsole::InGameConsoleViewManager::Canvas();
}

inline engine::GameObject* PanelObject() {
  auto* p = InGameConsoleCommandsPanel::Instance();
  return p ? p->gameObject() : nullptr;
}

inline engine::Transform* Content() {
  auto* p = InGameConsoleCommandsPanel::Instance();
  return p && p->_commandsContentRT ? p->_commandsContentRT->transform() : nullptr;
}

// The shown text of a label with its tags removed.
inline std::string Plain(const engine::TextLabel* label) { return label ? label->shownText() : ""; }

// The command block whose label starts with the text; null when there is none.
inline engine::GameObject* Block(const std::string& label) {
  engine::Transform* content = Content();
  if (!content) return nullptr;
  for (engine::Transform* child : content->children()) {
    if (child->gameObject()->name != "~commandPanelVContainer") continue;
    auto* first = child->gameObject()->GetComponentInChildren<engine::TextLabel>(true);
    if (first && Plain(first).rfind(label, 0) == 0) return child->gameObject();
  }
  return nullptr;
}

// Every label of the object and below it, in hierarchy order, tags removed.
inline std::vector<std::string> Texts(const engine::GameObject* go) {
  std::vector<std::string> out;
  if (!go) return out;
  for (auto* label : go->GetComponentsInChildren<engine::TextLabel>(true)) out.push_back(Plain(label));
  return out;
}

// The names of the object's children, in order.
inline std::vector<std::string> ChildNames(const engine::GameObject* go) {
  std::vector<std::string> out;
  if (go)
    for (engine::Transform* child : go->transform()->children()) out.push_back(child->gameObject()->name);
  return out;
}

template <class T>
T* Find(const std::string& label, int index = 0) {
  engine::GameObject* block = Block(label);
  if (!block) return nullptr;
  auto all = block->GetComponentsInChildren<T>(true);
  return index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
}

// The level of the first logged line that contains the text; Log when there is none.
inline engine::LogType LevelOf(const engine::LogMemory& log, const std::string& text) {
  for (const auto& e : log.Entries())
    if (e.message.find(text) != std::string::npos) return e.type;
  return engine::LogType::Log;
}

}  // namespace panel

// Touches on the panel, run frame by frame until the touch script has nothing left.
class PanelTouches {
 public:
  explicit PanelTouches(std::function<void(int)> frames) : _frames(std::move(frames)) {}

  void Run(int limit = 600) {
    auto& touch = engine::TouchScript::Get();
    _frames(1);
    for (int i = 0; i < limit && !touch.Idle(); ++i) _frames(1);
    _frames(2);  // the taps' effects land
  }
  void TapText(const std::string& text, const std::string& after = "") {
    engine::TouchScript::Get().TapText(text, after);
    Run();
  }
  // Drags the panel's scroll view, as a finger would, until the element's centre is inside it.
  void BringIntoView(engine::GameObject* element) {
    auto* p = panel::InGameConsoleCommandsPanel::Instance();
    if (!p || !element) return;
    auto* view = p->_scrollCommandItemsField->GetComponent<engine::RectTransform>();
    for (int stroke = 0; stroke < 40; ++stroke) {
      engine::Rect v = view->VisibleScreenRect();
      engine::Rect e = element->GetComponent<engine::RectTransform>()->ScreenRect();
      const float needed = v.center().y - e.center().y;
      if (v.Contains(e.center()) && std::abs(needed) < v.height * 0.4f) return;
      const float reach = v.height * 0.4f;
      const float by = std::clamp(needed, -reach, reach);
      engine::TouchScript::Get().Drag(v.center() - engine::Vector2(0, by / 2), {0, by}, 0.2f);
      Run();
    }
  }
  // Taps the field into focus (brought into view first) and types the text.
  void TypeInto(engine::InputField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    BringIntoView(field->gameObject());
    ASSERT_TRUE(engine::TouchScript::Get().Tap(field->gameObject())) << "the field is not on the screen";
    Run();
    ASSERT_TRUE(field->isFocused());
    engine::TouchScript::Get().Type(text);
    Run();
  }

 private:
  std::function<void(int)> _frames;
};

class CommandsPanelFixture : public SdkDebugFixture {
 protected:
  // The console allowed with the system's commands registered, the panel built under the
  // console's canvas; frames until every row is there.
  void StartWithSystemCommands() {
    AllowWithSystemCommands();
    BuildPanel();
  }
  // The stand-ins, the SDK and the console through the start-up stages with a listed tester.
  void AllowWithSystemCommands() {
    ps::StandInSetup::Configure({});
    ps::AttributionSdk::Instance().SetAdvertisingId(kTesterId);
    ListIds({kTesterId});
    engine::Bootstrap bootstrap;
    sdk::SdkServicesBootstrap::Register(bootstrap);
    igc::ConsoleBootstrap::Register(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    for (int i = 0; i < 60 && igc::InGameConsole::Gate() == igc::InGameConsole::GateState::Undecided; ++i) Frames(1);
    ASSERT_EQ(igc::InGameConsole::Gate(), igc::InGameConsole::GateState::Allowed);
  }
  // The console allowed with only the test's registrations, made before the gate allows: the
  // view's set-up then starts the one scan, which must see them.
  void StartWith(const std::function<void()>& registerModules) {
    registerModules();
    StartAllowed();
    BuildPanel();
  }
  void BuildPanel() {
    ASSERT_NE(panel::BuildConsoleView(), nullptr);
    panelObject = InGameConsoleCommandsPanel::InitializePanel(igc::InGameConsoleViewManager::Instance()->transform());
    ASSERT_NE(panelObject, nullptr);
    ASSERT_TRUE(BuiltWithin(600));
  }
  // The scan runs on a worker in real time while frames are simulated: waits for the hand-over
  // of the row builder first.
  static bool HandedOver() {
    return WaitFor([] {
      return InGameConsoleCommandsPanel::RowBuilderRuns() > 0 || igc::InGameConsoleViewManager::PendingRoutines() > 0;
    });
  }
  bool BuiltWithin(int frames) {
    if (!HandedOver()) return false;
    for (int i = 0; i < frames && !InGameConsoleCommandsPanel::RowsBuilt(); ++i) Frames(1);
    return InGameConsoleCommandsPanel::RowsBuilt();
  }
  void Show(bool shown = true) {
    panelObject->SetActive(shown);
    Frames(1);
  }

  engine::GameObject* panelObject = nullptr;
  PanelTouches touches{[this](int n) { Frames(n); }};
};

}  // namespace consoletest
