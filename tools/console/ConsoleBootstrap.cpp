/*
 * Adds callbacks to two start-up stages that prepare a debug console and then start it. Before the
 * scene, the list of allowed digests goes into the resources and static members of
 * InGameConsoleConfig are bound to labelled commands. After the scene, the console gets its source
 * for the advertising id and is started; it then asks that source for the id and looks up its
 * digest in the list.
 */
#include "tools/console/ConsoleBootstrap.h"

#include "platform/engine/Assets.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "sdk/core/utilities/MemberRegistry.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleBindAttributes.h"
#include "tools/console/InGameConsoleConfig.h"
#include "tools/console/ingamepopups/InGamePopups.h"
#include "tools/console/internal/Debugging.h"

namespace com::Quillop::InGameConsole {

using com::quillop::sdk::utilities::MemberRegistry;

namespace {

// The build's list of tester devices: the SHA-256 of each allowed advertising id (the README
// names the one test id listed here).
constexpr const char* kShippedConfig =
    R"({"_hashedIDFAs": ["a2ee2336d25cb0d41cac5db3c6db81ad36709e8c4a657878d4b569cdb5df728e"]})";

}  // namespace

// A text already registered is kept whole; the two lists are not merged.
void ConsoleBootstrap::RegisterShippedConfig() {
  if (!engine::Resources::LoadText(InGameConsoleConfig::kResourcePath))
    engine::Resources::RegisterText(InGameConsoleConfig::kResourcePath, kShippedConfig);
}

// The braced names label the parameters by position, so they must follow the order of the C++
// signature: swapping two of the five flags would still compile but mislabel the toggles.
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
    RegisterShippedConfig();
    RegisterCommands();
    com::quillop::ingamepopups::InGamePopups::RegisterTemplate();
  });
  bootstrap.Add(engine::StartupStage::AfterAssembliesLoaded, "Debugging", [] {
    com::quillop::sdk::Internal::Debugging::Register();
    com::quillop::sdk::Internal::Debugging::HandleMediationDebug();
  });
  bootstrap.Add(engine::StartupStage::AfterSceneLoad, "InGameConsole", [] {
    // Must come before the start: without a reader the console takes the id as empty and refuses,
    // and a later answer is ignored.
    RegisterAdvertisingIdReader();
    InGameConsole::InGameConsoleInit();
  });
}

}  // namespace com::Quillop::InGameConsole
