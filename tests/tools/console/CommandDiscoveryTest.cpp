// Discovery of console commands: every registered static member with a console marker, filed
// by group in the order the markers name them, invalid registrations logged and left out.
#include "tests/tools/console/ConsoleFixture.h"
#include "tools/console/InGameConsoleBindAttributes.h"
#include "tools/console/viewelements/InGameConsoleCommandsPanel.h"

namespace consoletest {
namespace {

using com::quillop::sdk::utilities::MemberRegistry;
using igc::InGameConsoleBindAutoCallPropertyAttribute;
using igc::InGameConsoleBindFieldAttribute;
using igc::InGameConsoleBindMethodAttribute;
using igc::InGameConsoleBindPropertyAttribute;
using igc::ViewElements::InGameConsoleCommandsPanel;

void Nothing() {}
bool Flag() { return true; }
int g_number = 3;

// Builds a registration that lacks what its kind needs to be called. A field does get a getter, so
// it is turned down although it can be read.
MemberRegistry::StaticMemberInfo Broken(std::string name, MemberRegistry::StaticKind kind) {
  MemberRegistry::StaticMemberInfo member;
  member.name = std::move(name);
  member.kind = kind;
  if (kind == MemberRegistry::StaticKind::Field) member.get = [] { return com::quillop::sdk::utilities::Value(1); };
  return member;
}

// The cases are picked to collide: m2 carries the same marker twice, p1 has two different ones,
// "G1" and "g1" differ only in case, and "unmarked" has none and must not appear.
void RegisterFixtureModules() {
  MemberRegistry::RegisterStatics("Alpha", "TypeA")
      .Method<&Nothing>("m1", {}, InGameConsoleBindMethodAttribute("Call", "G1"))
      .Method<&Nothing>("m2", {}, InGameConsoleBindMethodAttribute("Twice", "G2"),
                        InGameConsoleBindMethodAttribute("Twice", "G2"))
      .Property<&Flag>("p1", InGameConsoleBindPropertyAttribute("Prop", "G1"),
                       InGameConsoleBindAutoCallPropertyAttribute("Auto none", "G1", false, false))
      .Property<&Flag>("p2", InGameConsoleBindAutoCallPropertyAttribute("Every frame", "g1", true, false))
      .Property<&Flag>("p3", InGameConsoleBindAutoCallPropertyAttribute("On show", "G3", true, true))
      .Field<&g_number>("f1", InGameConsoleBindFieldAttribute("Field", "FieldsOnly"))
      .Method<&Nothing>("unmarked", {});
  // The broken members stand before and between valid ones, so b1 and f2 are found only if a
  // rejected member does not end the scan of its type.
  MemberRegistry::RegisterStatics("Beta", "TypeB")
      .Member(Broken("bad", MemberRegistry::StaticKind::Method), InGameConsoleBindMethodAttribute("Bad", "G1"))
      .Method<&Nothing>("b1", {}, InGameConsoleBindMethodAttribute("Beta call", "G1"))
      .Member(Broken("badp", MemberRegistry::StaticKind::Property), InGameConsoleBindPropertyAttribute("BadP", "G1"))
      .Member(Broken("badf", MemberRegistry::StaticKind::Field), InGameConsoleBindFieldAttribute("BadF", "G1"))
      .Field<&g_number>("f2", InGameConsoleBindFieldAttribute("Beta field", "G1"));
}

// "group: label/mode/member" per record, groups in table order.
std::vector<std::string> Flattened() {
  std::vector<std::string> out;
  for (const auto& [group, records] : InGameConsoleCommandsPanel::CommandsDictionary())
    for (const auto& r : records) {
      // The group is stored twice, as the table's key and in the record, and the two must agree.
      EXPECT_EQ(r.Group, group);
      out.push_back(group + ": " + r.Label + "/" + std::to_string(r.UpdateMode) + "/" + r.Binding->name);
    }
  return out;
}

TEST_F(ConsoleFixture, CommandsAreFiledByKindThenRegistrationOrderWithInvalidOnesLogged) {
  ExpectErrors();
  RegisterFixtureModules();
  InGameConsoleCommandsPanel::Scan();
  // Methods of both modules come first, then properties, then fields, which is why Beta call
  // stands before Alpha's Prop. The auto-call flags show as the middle number: false, false gives
  // 0; true, false gives 2; true, true gives 1. Both markers of m2 yield a row.
  EXPECT_EQ(Flattened(), (std::vector<std::string>{
                             "G1: Call/0/m1",
                             "G1: Beta call/0/b1",
                             "G1: Prop/0/p1",
                             "G1: Auto none/0/p1",
                             "G1: Beta field/0/f2",
                             "G2: Twice/0/m2",
                             "G2: Twice/0/m2",
                             "g1: Every frame/2/p2",
                             "G3: On show/1/p3",
                             "FieldsOnly: Field/0/f1",
                         }));
  std::vector<std::string> groups;
  for (const auto& g : InGameConsoleCommandsPanel::CommandsDictionary()) groups.push_back(g.first);
  // A group takes its place when it is first named in that same order. FieldsOnly comes last
  // although Alpha registers it before anything of Beta, because fields are filed after methods
  // and properties.
  EXPECT_EQ(groups, (std::vector<std::string>{"G1", "G2", "g1", "G3", "FieldsOnly"}));
  // One line for each of bad, badp and badf; they are logged under the module's name, not the
  // member's.
  EXPECT_EQ(log.Count("Exception occured while trying to reach assembly: Beta"), 3u);
}

TEST_F(ConsoleFixture, TheScanRunsOnAWorkerAndHandsTheRowBuilderToTheMainThreadOnce) {
  // The modules must be registered before the console starts, because its set-up launches the scan
  // that has to see them. The three broken members make errors expected here too.
  RegisterFixtureModules();
  ExpectErrors();
  // The view's set-up starts the scan.
  StartAllowed();
  // The scan runs in real time, but the row builder it hands over runs in the main thread's
  // frames, so the wait has to run a frame at each try or it would never succeed.
  ASSERT_TRUE(WaitFor([this] {
    Frames(1);
    return InGameConsoleCommandsPanel::RowBuilderRuns() > 0;
  }));
  // Extra frames give a second hand-over the chance to show itself before the count is checked.
  Frames(5);
  EXPECT_EQ(InGameConsoleCommandsPanel::RowBuilderRuns(), 1);
  EXPECT_EQ(InGameConsoleCommandsPanel::CommandsDictionary().size(), 5u);
}

}  // namespace
}  // namespace consoletest
