#include "tools/console/ConsoleBootstrap.h"

#include "platform/services/attribution/AttributionSdk.h"
#include "sdk/core/utilities/MemberRegistry.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleBindAttributes.h"
#include "tools/console/InGameConsoleConfig.h"
#include "tools/console/ingamepopups/InGamePopups.h"
#include "tools/console/internal/Debugging.h"

namespace com::Quillop::InGameConsole {

using com::quillop::sdk::utilities::MemberRegistry;

void ConsoleBootstrap::RegisterCommands() {
  constexpr const char* kGroup = "In Game Console";
  MemberRegistry::RegisterStatics("com.Quillop.InGameConsole", "InGameConsoleConfig")
      .Method<&InGameConsoleConfig::SetTrackingLogTypes>(
          "SetTrackingLogTypes",
          {{"trackError"}, {"trackAssert"}, {"trackWarning"}, {"trackLog"}, {"trackException"}},
          InGameConsoleBindMethodAttribute("Set Tracking Log Types", kGroup))
      .Method<&InGameConsoleConfig::SetMaxTrackedLogCount>("SetMaxTrackedLogCount", {{"maxTrackedLogCount"}},
                                                           InGameConsoleBindMethodAttribute("Set Buffered Log Count", kGroup))
      .Property<&InGameConsoleConfig::GetStopAfterAnyException, &InGameConsoleConfig::SetStopAfterAnyException>(
          "StopAfterAnyException", InGameConsoleBindPropertyAttribute("Stop Tracking After An Exception", kGroup));
}

void ConsoleBootstrap::RegisterAdvertisingIdReader() {
  InGameConsole::SetAdvertisingIdReader([](std::function<void(std::string)> done) {
    platform::services::AttributionSdk::Instance().GetAdvertisingId(std::move(done));
  });
}

void ConsoleBootstrap::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "InGameConsole", [] {
    RegisterCommands();
    com::quillop::ingamepopups::InGamePopups::RegisterTemplate();
  });
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "Debugging", [] {
    com::quillop::sdk::Internal::Debugging::Register();
    com::quillop::sdk::Internal::Debugging::HandleMediationDebug();
  });
  bootstrap.Add(engine::StartupStage::AfterSceneLoad, "InGameConsole", [] {
    RegisterAdvertisingIdReader();
    InGameConsole::InGameConsoleInit();
  });
}

}  // namespace com::Quillop::InGameConsole
