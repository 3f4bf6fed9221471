#pragma once
// The commands table: every registered static member that carries a console marker, as a
// command record grouped by its group text. The scan runs on a worker thread and hands the
// row builder to the main thread.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "sdk/core/utilities/MemberRegistry.h"

namespace com::Quillop::InGameConsole::ViewElements {

struct CommandData {
  // 0: shown on demand, 1: refreshed each time the panel is shown, 2: refreshed every frame.
  std::int32_t UpdateMode = 0;
  std::string Group;
  std::string Label;
  const com::quillop::sdk::utilities::MemberRegistry::StaticMemberInfo* Binding = nullptr;
};

// Groups in the order a marked member first names them; exact text comparison.
using CommandsTable = std::vector<std::pair<std::string, std::vector<CommandData>>>;

class InGameConsoleCommandsPanel {
 public:
  static constexpr const char* kReachError = "Exception occured while trying to reach assembly: ";

  // Builds the panel once under `parent` (hidden) and starts the command discovery; a later
  // call returns the existing panel. The view registers it as its commands panel.
  static engine::GameObject* InitializePanel(engine::Transform* parent);
  // Starts the scan on a worker thread and returns at once.
  static void GatherBindingInfo();
  // The scan itself: fills the table from the registered members (all methods' matches, then
  // properties', then auto-call properties', then fields'); an invalid registration is logged
  // with its module's name and left out.
  static void Scan();
  // The table; complete once the row builder has been handed over.
  static const CommandsTable& CommandsDictionary();
  // The row builder handed to the main thread after the scan (built by the console's screens).
  static engine::Routine InitializeCommandItemsField();
  // Times the row builder has run in this run.
  static int RowBuilderRuns();
  static void ResetForTests();
};

}  // namespace com::Quillop::InGameConsole::ViewElements
