// The commands panel over the real scene: a listed tester's taps reach the panel's controls
// above the game's screens, the configuration popup opens above the console and takes its own
// taps, and deleting the data, run last, removes the store file and quits the app.
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "sdk/core/store/UserData.h"
#include "tests/gamebench/WholeGameFixture.h"
#include "tests/tools/console/CommandsPanelFixture.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/ingamepopups/InGamePopup.h"
#include "tools/console/internal/Debugging.h"

namespace consoletest {
namespace {

namespace igc = com::Quillop::InGameConsole;
using igc::InGameConsole;
using panel::InGameConsoleCommandsPanel;

class CommandsPanelInTheScene : public gamebench::WholeGameFixture {
 protected:
  // A listed tester's run with the commands panel built under the view's canvas and shown.
  void StartShown() {
    platform::services::AttributionSdk::Instance().SetAdvertisingId("verimo-tester-0001");
    StartScene();
    ASSERT_TRUE(AdvanceUntil([] { return InGameConsole::Gate() != InGameConsole::GateState::Undecided; }, 5));
    ASSERT_EQ(InGameConsole::Gate(), InGameConsole::GateState::Allowed);
    ASSERT_NE(panel::BuildConsoleView(), nullptr);
    panelObject = InGameConsoleCommandsPanel::InitializePanel(igc::InGameConsoleViewManager::Instance()->transform());
    ASSERT_TRUE(WaitFor([] {
      return InGameConsoleCommandsPanel::RowBuilderRuns() > 0 || igc::InGameConsoleViewManager::PendingRoutines() > 0;
    }));
    ASSERT_TRUE(AdvanceUntil(&InGameConsoleCommandsPanel::RowsBuilt, 10));
    panelObject->SetActive(true);
    Frames(1);
  }
  std::vector<com::quillop::ingamepopups::InGamePopup*> OpenPopups() {
    std::vector<com::quillop::ingamepopups::InGamePopup*> out;
    for (auto* p : Engine().scene().FindObjectsOfType<com::quillop::ingamepopups::InGamePopup>())
      if (p->gameObject()->activeSelf()) out.push_back(p);
    return out;
  }

  engine::GameObject* panelObject = nullptr;
  PanelTouches touches{[this](int n) { Frames(n); }};
};

TEST_F(CommandsPanelInTheScene, TapsReachThePanelAndItsPopupAboveTheGameAndDeletingTheDataQuits) {
  StartShown();
  using com::quillop::sdk::Internal::Debugging;

  // The console draws above every screen of the game, the popup above the console.
  int highestGameOrder = -1;
  for (auto* canvas : Engine().scene().FindObjectsOfType<engine::Canvas>())
    if (canvas != igc::InGameConsoleViewManager::Canvas() && canvas->transform()->parent() == nullptr)
      highestGameOrder = std::max(highestGameOrder, canvas->sortingOrder);
  EXPECT_LT(highestGameOrder, 32766);

  touches.TapText("Call Getter", "CurrentResolution");
  EXPECT_EQ(panel::Texts(panel::Block("CurrentResolution")).at(1), "get result: " + Debugging::Resolution());

  touches.TapText("Call", "Show Config Values");
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(OpenPopups()[0]->_canvas->sortingOrder, 32767);
  touches.TapText("Next");
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(OpenPopups()[0]->_titleText->text.rfind("SDK Configuration[2/", 0), 0u);
  touches.TapText("Close");
  EXPECT_TRUE(OpenPopups().empty());

  com::quillop::sdk::UserData::Save("SOME_KEY", 3);
  com::quillop::sdk::UserData::ForceSyncSaveData();
  const auto store = com::quillop::sdk::UserData::DataPath();
  ASSERT_TRUE(std::filesystem::exists(store));
  touches.TapText("Call", "Delete User Data");
  EXPECT_FALSE(std::filesystem::exists(store)) << "the store file is gone";
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_FALSE(log.ContainsError("Touch script"));
}

}  // namespace
}  // namespace consoletest
