#include "tools/console/viewelements/InGameConsoleCommandsPanel.h"

#include <algorithm>
#include <any>
#include <atomic>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleBindAttributes.h"

namespace com::Quillop::InGameConsole::ViewElements {
namespace {

using com::quillop::sdk::utilities::MemberRegistry;
using Member = MemberRegistry::StaticMemberInfo;

CommandsTable& Table() {
  static CommandsTable table;
  return table;
}

std::atomic<int> g_rowBuilderRuns{0};

struct Match {
  const Member* member;
  std::int32_t updateMode;
  std::string group;
  std::string label;
};

template <class Marker>
void Collect(const Member& member, std::vector<Match>& out) {
  for (const auto& any : member.markers) {
    if (const auto* marker = std::any_cast<Marker>(&any)) {
      std::int32_t mode = 0;
      if constexpr (std::is_same_v<Marker, InGameConsoleBindAutoCallPropertyAttribute>)
        mode = marker->UpdateOnEnable() ? 1 : marker->UpdateOnUpdate() ? 2 : 0;
      out.push_back({&member, mode, marker->Group(), marker->Label()});
    }
  }
}

void File(CommandsTable& table, const std::vector<Match>& matches) {
  for (const auto& m : matches) {
    auto group = std::find_if(table.begin(), table.end(), [&](const auto& g) { return g.first == m.group; });
    if (group == table.end()) group = table.insert(table.end(), {m.group, {}});
    group->second.push_back({m.updateMode, m.group, m.label, m.member});
  }
}

}  // namespace

engine::GameObject* InGameConsoleCommandsPanel::InitializePanel(engine::Transform* parent) {
  static engine::Ref<engine::GameObject> panel;
  if (panel) return panel.Get();
  panel = engine::GameObject::Create("~CommandsPanel", parent);
  panel->SetActive(false);
  GatherBindingInfo();
  return panel.Get();
}

void InGameConsoleCommandsPanel::GatherBindingInfo() {
  engine::WorkerThreads::Start([] {
    Scan();
    InGameConsole::RunRoutineOnMainThread(&InitializeCommandItemsField);
  });
}

void InGameConsoleCommandsPanel::Scan() {
  std::vector<Match> methods, properties, autoCalls, fields;
  std::vector<std::string> errors;
  for (const auto* type : MemberRegistry::StaticTypes()) {
    const auto reach = [&](const Member& member) {
      if (member.Valid()) return true;
      errors.push_back(kReachError + type->module);
      return false;
    };
    for (const auto& m : type->methods)
      if (reach(m)) Collect<InGameConsoleBindMethodAttribute>(m, methods);
    for (const auto& p : type->properties) {
      if (!reach(p)) continue;
      Collect<InGameConsoleBindPropertyAttribute>(p, properties);
      Collect<InGameConsoleBindAutoCallPropertyAttribute>(p, autoCalls);
    }
    for (const auto& f : type->fields)
      if (reach(f)) Collect<InGameConsoleBindFieldAttribute>(f, fields);
  }
  auto& table = Table();
  for (const auto* list : {&methods, &properties, &autoCalls, &fields}) File(table, *list);
  for (const auto& e : errors) engine::Debug::LogError(e);
}

const CommandsTable& InGameConsoleCommandsPanel::CommandsDictionary() { return Table(); }

engine::Routine InGameConsoleCommandsPanel::InitializeCommandItemsField() {
  ++g_rowBuilderRuns;
  co_await engine::Wait::NextFrame();
}

int InGameConsoleCommandsPanel::RowBuilderRuns() { return g_rowBuilderRuns.load(); }

void InGameConsoleCommandsPanel::ResetForTests() {
  Table().clear();
  g_rowBuilderRuns = 0;
}

}  // namespace com::Quillop::InGameConsole::ViewElements
