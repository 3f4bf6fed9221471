#pragma once
// The SDK with its services on the vendor stand-ins, plus the console's and the SDK debug
// module's registrations, and the console's commands found by discovery.
#include <string>
#include <vector>

#include "platform/engine/Bootstrap.h"
#include "platform/services/StandInSetup.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/utilities/MemberRegistry.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "tests/tools/console/ConsoleFixture.h"
#include "tools/console/ConsoleBootstrap.h"
#include "tools/console/ingamepopups/InGamePopups.h"
#include "tools/console/internal/Debugging.h"
#include "tools/console/viewelements/InGameConsoleCommandsPanel.h"

namespace consoletest {

namespace sdk = com::quillop::sdk;
namespace ps = platform::services;
namespace popups = com::quillop::ingamepopups;
using com::quillop::sdk::Internal::Debugging;
using com::quillop::sdk::utilities::MemberRegistry;
using com::quillop::sdk::utilities::Value;
using igc::ViewElements::InGameConsoleCommandsPanel;

class SdkDebugFixture : public ConsoleFixture {
 protected:
  void SetUp() override {
    sdk::SdkServicesBootstrap::ResetForTests();
    ConsoleFixture::SetUp();
  }
  void TearDown() override {
    Debugging::ResetForTests();
    ConsoleFixture::TearDown();
    sdk::SdkServicesBootstrap::ResetForTests();
  }

  // Stand-ins, the SDK and the console through the start-up stages; the commands scanned.
  void Start() {
    ps::StandInSetup::Configure({});
    engine::Bootstrap bootstrap;
    sdk::SdkServicesBootstrap::Register(bootstrap);
    igc::ConsoleBootstrap::Register(bootstrap);
    bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
    InGameConsoleCommandsPanel::Scan();
  }
  // A new run on the same data folder: fresh engine, stand-ins and registrations.
  void NewRun() {
    Debugging::ResetForTests();
    igc::InGameConsole::Shutdown();
    Restart();
    sdk::SdkServicesBootstrap::ResetForTests();
    MemberRegistry::ResetForTests();
    InGameConsoleCommandsPanel::ResetForTests();
    Start();
  }

  // The command of this label, as discovery filed it.
  static const MemberRegistry::StaticMemberInfo& Command(const std::string& label) {
    for (const auto& [group, records] : InGameConsoleCommandsPanel::CommandsDictionary())
      for (const auto& r : records)
        if (r.Label == label) return *r.Binding;
    throw std::runtime_error("no command labelled " + label);
  }
  static Value Call(const std::string& label, std::vector<Value> args = {}) { return Command(label).invoke(args); }

  // The labels of a popup's shown buttons, in order.
  static std::vector<std::string> ButtonLabels(popups::InGamePopup* popup) {
    std::vector<std::string> out;
    for (auto* b : ShownButtons(popup)) out.push_back(b->gameObject()->GetComponentInChildren<engine::TextLabel>(true)->text);
    return out;
  }
  static std::vector<engine::Button*> ShownButtons(popups::InGamePopup* popup) {
    std::vector<engine::Button*> out;
    for (auto* child : popup->_buttonsField->gameObject()->transform()->children())
      if (child->gameObject()->activeSelf())
        if (auto* b = child->gameObject()->GetComponent<engine::Button>()) out.push_back(b);
    return out;
  }
  static engine::Button* ButtonLabelled(popups::InGamePopup* popup, const std::string& label) {
    for (auto* b : ShownButtons(popup))
      if (b->gameObject()->GetComponentInChildren<engine::TextLabel>(true)->text == label) return b;
    return nullptr;
  }
  // The popups that are open (not being destroyed).
  std::vector<popups::InGamePopup*> OpenPopups() {
    std::vector<popups::InGamePopup*> out;
    for (auto* p : Engine().scene().FindObjectsOfType<popups::InGamePopup>())
      if (p->gameObject()->activeSelf()) out.push_back(p);
    return out;
  }
};

}  // namespace consoletest
