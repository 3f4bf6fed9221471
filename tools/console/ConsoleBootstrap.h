#pragma once
// The tester console's registrations in the start-up stages:
//   after code load:   the shipped tester list (unless one is registered already), the
//                      console's commands (RegisterCommands) and the popup template,
//                      then the SDK debug module's (Debugging::Register,
//                      Debugging::HandleMediationDebug);
//   after the scene:   the advertising-id reader (the attribution stand-in), then the start
//                      hook InGameConsole::InGameConsoleInit.
#include "platform/engine/Bootstrap.h"

namespace com::Quillop::InGameConsole {

struct ConsoleBootstrap {
  static void Register(engine::Bootstrap& bootstrap);
  // The "In Game Console" commands, in declaration order.
  static void RegisterCommands();
  // "InGameConsole/Config" as the build ships it, unless a configuration is registered.
  static void RegisterShippedConfig();
  // The reader slot filled with the attribution stand-in's advertising-id call.
  static void RegisterAdvertisingIdReader();
};

}  // namespace com::Quillop::InGameConsole
