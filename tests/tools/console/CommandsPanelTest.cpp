// The commands panel: its rows built a step a frame, their look and controls for each kind of
// member, values refreshed by mode, parse failures and failing members, and scrolling by
// drags that start on a button.
#include <atomic>
#include <cmath>
#include <cstdint>

#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "sdk/core/utilities/MemberValue.h"
#include "tests/tools/console/CommandsPanelFixture.h"
#include "tools/console/InGameConsoleBindAttributes.h"

namespace consoletest {

using com::quillop::sdk::utilities::MemberValue;
using panel::Block;
using panel::LevelOf;
using panel::Texts;

namespace {

// ---- the system's rows ----

// What a frame of the row builder added: "header G", "block L" or "controls L".
std::string StepSeen(std::size_t& children, std::size_t& controlled) {
  engine::Transform* content = panel::Content();
  const auto& kids = content->children();
  std::string step;
  // Only the newest child is named, and the caller's count jumps to the full size. Two rows added
  // in one frame would therefore yield a single step, and the list would come out shorter than
  // expected.
  if (kids.size() > children) {
    engine::GameObject* added = kids.back()->gameObject();
    // A group header is a bare "~text" object, and anything else is taken for a command's block.
    // Its first text is still the plain label here, because the "[METHOD]" or "[PROPERTY]" suffix
    // is not yet there when the block first appears.
    step = (added->name == "~text" ? "header " : "block ") + Texts(added).front();
    children = kids.size();
  }
  // A block starts with its label as sole child, so a second child means its controls have
  // arrived. The blocks are recounted each frame and compared with the caller's running total.
  std::size_t now = 0;
  for (auto* child : kids)
    if (child->gameObject()->name == "~commandPanelVContainer" && child->children().size() > 1) ++now;
  if (now > controlled) {
    // If one frame added both a block and controls, the step would read "block L + controls",
    // which equals no expected entry, so the comparison fails instead of hiding the doubled work.
    step += (step.empty() ? "" : " + ") + std::string("controls");
    controlled = now;
  }
  return step;
}

// Runs the builder one frame at a time, turns each frame's change into a word through StepSeen,
// and compares the sequence with one derived from CommandsDictionary. Both counters start at zero
// and are carried between calls, so each step reports only what is new.
TEST_F(CommandsPanelFixture, RowsAppearOneStepAFrameAHeaderPerGroupAndTwoStepsPerCommand) {
  AllowWithSystemCommands();
  ASSERT_NE(panel::BuildConsoleView(), nullptr);
  panelObject = InGameConsoleCommandsPanel::InitializePanel(igc::InGameConsoleViewManager::Instance()->transform());
  // The null parent shows that a second call goes straight to the existing panel and needs no
  // parent. The check on RowBuilderRuns at the end confirms that this call started no second
  // builder.
  EXPECT_EQ(InGameConsoleCommandsPanel::InitializePanel(nullptr), panelObject) << "built once";
  EXPECT_FALSE(panelObject->activeSelf()) << "built hidden";

  std::size_t children = 0, controlled = 0;
  ASSERT_TRUE(HandedOver());
  // Waits at most 300 frames for the first row and stops on the very frame it appears, so the
  // first recorded step holds the first header alone.
  for (int i = 0; i < 300 && panel::Content()->children().empty(); ++i) Frames(1);
  ASSERT_FALSE(panel::Content()->children().empty()) << "the row builder never started";
  std::vector<std::string> steps{StepSeen(children, controlled)};
  // The cap of 100 steps keeps a builder that never finishes from hanging the test. A full run
  // needs 48 steps: 47 that add something and the empty one at the end.
  while (!InGameConsoleCommandsPanel::RowsBuilt() && steps.size() < 100) {
    Frames(1);
    steps.push_back(StepSeen(children, controlled));
  }
  // The last step's wait: a frame that adds nothing before the builder ends.
  ASSERT_EQ(steps.back(), "");
  // The closing wait has no counterpart in the table, so it is dropped before the lists are
  // compared.
  steps.pop_back();

  std::vector<std::string> expected;
  for (const auto& [group, records] : InGameConsoleCommandsPanel::CommandsDictionary()) {
    expected.push_back("header " + group);
    for (const auto& r : records) {
      expected.push_back("block " + r.Label);
      // No label here, because StepSeen only sees that one more block has controls, not which one.
      // The order is still pinned, as this entry must directly follow its own block.
      expected.push_back("controls");
    }
  }
  // 19 commands at two steps each make 38, and 9 group headers bring it to 47. A change in the
  // number of system commands or groups changes this figure and the counts in the colour test
  // below.
  EXPECT_EQ(steps.size(), 47u);
  EXPECT_EQ(steps, expected) << "one step per frame, in the table's order";
  EXPECT_EQ(InGameConsoleCommandsPanel::RowBuilderRuns(), 1);
}

// Collects the background colours of the blocks alone, in content order, so that the index used
// for even and odd runs on through the headers instead of restarting in each group.
TEST_F(CommandsPanelFixture, CommandBlocksAlternateTheirColoursAcrossGroupHeaders) {
  StartWithSystemCommands();
  std::vector<engine::Color> colours;
  std::vector<std::string> kinds;
  for (engine::Transform* child : panel::Content()->children()) {
    kinds.push_back(child->gameObject()->name);
    if (child->gameObject()->name == "~commandPanelVContainer")
      colours.push_back(child->gameObject()->GetComponent<engine::Image>()->color);
  }
  ASSERT_EQ(colours.size(), 19u);
  // 28 children less 19 blocks leaves 9 headers, which agrees with the 47 steps counted in the
  // test above.
  ASSERT_EQ(kinds.size(), 28u);
  for (std::size_t i = 0; i < colours.size(); ++i)
    EXPECT_EQ(colours[i], i % 2 == 0 ? InGameConsoleCommandsPanel::_containerEvenBGColor
                                     : InGameConsoleCommandsPanel::_containerOddBGColor)
        << "block " << i;
  // "In Game Console" has three blocks, so "RESOLUTION" starts on the odd colour.
  EXPECT_EQ(Block("Incr Res")->GetComponent<engine::Image>()->color, InGameConsoleCommandsPanel::_containerOddBGColor);
}

TEST_F(CommandsPanelFixture, TheConsoleCommandsShowTheirKindsParameterRowsAndStartValues) {
  StartWithSystemCommands();
  Show();

  // A method of one integer parameter: the kind, one table row of name and empty input, "Call".
  auto* count = Block("Set Buffered Log Count");
  ASSERT_NE(count, nullptr);
  // The label itself holds the rich-text tags, whereas Texts returns the same line without them,
  // as the comparison a few lines down shows.
  EXPECT_EQ(count->GetComponentInChildren<engine::TextLabel>()->text,
            "Set Buffered Log Count <i><b>[METHOD]</b></i>");
  EXPECT_EQ(panel::ChildNames(count),
            (std::vector<std::string>{"~text", "~commandPanelGContainer", "~commandPanelHContainer"}));
  EXPECT_EQ(Texts(count), (std::vector<std::string>{"Set Buffered Log Count [METHOD]", "maxTrackedLogCount:", "", "Call"}));
  auto* field = panel::Find<engine::InputField>("Set Buffered Log Count");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(field->characterValidation, engine::InputField::CharacterValidation::Integer);
  auto* table = count->transform()->Find("~commandPanelGContainer");
  EXPECT_EQ(table->children().size(), 2u) << "one row of two cells";
  // One row of 96 plus a fixed 30 gives 126. The five-row table further down adds 5 between
  // neighbouring rows: 480 + 20 + 30 = 530.
  EXPECT_NEAR(table->gameObject()->GetComponent<engine::RectTransform>()->rect().height, 96 + 30, 0.01);
  // "Call" with the input empty calls nothing and logs the failure at exception level.
  ExpectErrors();
  // Many blocks have a button reading "Call", so the second text says whose button is meant.
  touches.TapText("Call", "Set Buffered Log Count");
  EXPECT_EQ(LevelOf(log, "Set Buffered Log Count: cannot read \"\" as Int32 for maxTrackedLogCount"),
            engine::LogType::Exception);
  // The count is unchanged, which shows that the empty input stopped the call and was not taken as
  // 0.
  EXPECT_EQ(igc::InGameConsole::MaxTrackedLogCount(), 200);

  // Five flags: five rows of a name and a "False" toggle, cyan on grey.
  auto* types = Block("Set Tracking Log Types");
  EXPECT_EQ(Texts(types), (std::vector<std::string>{"Set Tracking Log Types [METHOD]", "trackError:", "False", "trackAssert:",
                                                    "False", "trackWarning:", "False", "trackLog:", "False",
                                                    "trackException:", "False", "Call"}));
  auto* typesTable = types->transform()->Find("~commandPanelGContainer");
  EXPECT_EQ(typesTable->children().size(), 10u);
  EXPECT_NEAR(typesTable->gameObject()->GetComponent<engine::RectTransform>()->rect().height, 5 * 96 + 4 * 5 + 30, 0.01);
  auto* toggle = panel::Find<engine::Button>("Set Tracking Log Types");
  EXPECT_EQ(toggle->GetComponent<engine::Image>()->color, InGameConsoleCommandsPanel::_boolToggleBGColor);
  EXPECT_EQ(toggle->GetComponentInChildren<engine::TextLabel>()->color, InGameConsoleCommandsPanel::_boolToggleTextColor);
  // Cells are stored row by row, name first and editor second, so cells 0 and 1 are the two halves
  // of the first row. The checks below want them level, equally wide and not overlapping.
  auto cells = typesTable->children();
  const auto first = cells[0]->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
  const auto second = cells[1]->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_NEAR(first.y, second.y, 0.01) << "name and editor share a row";
  EXPECT_NEAR(first.width, second.width, 0.01);
  EXPECT_LT(first.x + first.width, second.x + 0.01f);

  // A property of mode 0: the getter row and the setter row with the setter's "value".
  auto* stop = Block("Stop Tracking After An Exception");
  EXPECT_EQ(Texts(stop), (std::vector<std::string>{"Stop Tracking After An Exception [PROPERTY]",
                                                   "get result: *Not Called Yet*", "Call Getter", "Call Setter", "value:",
                                                   "False"}));
  EXPECT_EQ(panel::ChildNames(stop),
            (std::vector<std::string>{"~text", "~commandPanelHContainer", "~commandPanelHContainer"}));
  auto* callGetter = panel::Find<engine::Button>("Stop Tracking After An Exception");
  EXPECT_EQ(callGetter->GetComponentInChildren<engine::TextLabel>()->color, InGameConsoleCommandsPanel::_callButtonColor);

  // An auto-call property refreshed on showing: one value text, no kind, no buttons.
  auto* version = Block("Version");
  EXPECT_EQ(Texts(version), (std::vector<std::string>{"Version", Debugging::AppVersion()}));
  EXPECT_EQ(version->GetComponentsInChildren<engine::Button>(true).size(), 0u);
  // A read-only property gets no setter row; a method without parameters an empty table.
  EXPECT_EQ(Texts(Block("CurrentResolution")),
            (std::vector<std::string>{"CurrentResolution [PROPERTY]", "get result: *Not Called Yet*", "Call Getter"}));
  EXPECT_EQ(Texts(Block("Incr Res")), (std::vector<std::string>{"Incr Res [METHOD]", "Call"}));
  // An enumeration parameter: a drop-down of the names in value order, on its first name.
  auto* level = panel::Find<engine::Dropdown>("Firebase Log Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->options.size(), 6u);
  EXPECT_EQ(level->captionText->text, "Verbose");
  EXPECT_EQ(level->listCanvas.Get(), igc::InGameConsoleViewManager::Canvas());
  EXPECT_EQ(level->listSortingOrder, 32767);
}

// Checks the layout in two stages, first straight after activation and then after one frame.
// SetActive is called directly so that the first stage is seen before any frame has passed.
TEST_F(CommandsPanelFixture, ThePanelFillsTheBandAboveTheLowestTenthAndPadsItsContent) {
  StartWithSystemCommands();
  auto* p = InGameConsoleCommandsPanel::Instance();
  // Built hidden: a container lays itself out the moment it is shown, the whole content by
  // the end of that frame.
  panelObject->SetActive(true);
  auto* table = Block("Set Tracking Log Types")->transform()->Find("~commandPanelGContainer");
  // The table must already have its final height of 530 here, with no frame run since the panel
  // became active.
  EXPECT_NEAR(table->gameObject()->GetComponent<engine::RectTransform>()->rect().height, 5 * 96 + 4 * 5 + 30, 0.01);
  Frames(1);
  // 1080 × 1920 against 2436 × 1125 at half and half: about 1241.6 × 2207.3 canvas units.
  EXPECT_NEAR(p->_heightOfCommandsView, 2207.3f * 0.9f, 0.5f);
  auto* column = p->_commandsContentRT->GetComponent<engine::VerticalLayoutGroup>();
  // The padding is rounded down to a whole unit: about 1986.5 × 0.075 = 148.99, which becomes 148.
  EXPECT_EQ(column->padding.top, std::floor(p->_heightOfCommandsView * 0.075f));
  const auto r = panelObject->GetComponent<engine::RectTransform>()->ScreenRect();
  // Screen y grows upwards, so the panel's lower edge lies at a tenth of 1920, which is 192, and
  // the remaining 1728 pixels are its height.
  EXPECT_NEAR(r.y, 192, 0.5);
  EXPECT_NEAR(r.height, 1728, 0.5);
  EXPECT_NEAR(r.width, 1080, 0.5);
  EXPECT_GT(p->_commandsContentRT->rect().height, 1.5f * p->_heightOfCommandsView) << "the rows outgrow one screen";
  EXPECT_EQ(panelObject->GetComponent<engine::Image>()->color, engine::Color(0, 0, 0, 0.87f));
}

// ---- values refreshed by mode ----

int g_frameReads = 0;
int g_showReads = 0;
// Each read returns a new number, so the text on the panel also tells how many times the getter
// has run. Reading it from a test would itself change the count, which is why the tests look at
// the variable.
int FrameCounter() { return ++g_frameReads; }
int ShowCounter() { return ++g_showReads; }

// The two flags choose when a value is read: the first asks for a read each frame while the panel
// is shown, the second for one read each time it is shown.
void RegisterRefreshed() {
  MemberRegistry::RegisterStatics("Fixture", "Refreshed")
      .Property<&FrameCounter>("FrameCounter", igc::InGameConsoleBindAutoCallPropertyAttribute("Frames", "Refreshed", true, false))
      .Property<&ShowCounter>("ShowCounter", igc::InGameConsoleBindAutoCallPropertyAttribute("Shows", "Refreshed", false, true));
}

TEST_F(CommandsPanelFixture, RefreshedValuesFollowTheirModeOnlyWhileThePanelIsShown) {
  // The counters are globals that outlive a test, so they are cleared before the panel can read
  // them.
  g_frameReads = g_showReads = 0;
  StartWith(&RegisterRefreshed);
  auto* frames = panel::Find<engine::TextLabel>("Frames", 1);
  // Index 0 is the block's own label, so index 1 is the text that holds the value.
  auto* shows = panel::Find<engine::TextLabel>("Shows", 1);
  EXPECT_EQ(frames->text, "") << "empty until the first refresh";
  EXPECT_EQ(shows->text, "");
  Frames(10);
  EXPECT_EQ(g_frameReads, 0) << "hidden: not read";
  EXPECT_EQ(g_showReads, 0);

  Show();
  Frames(4);
  EXPECT_EQ(g_showReads, 1);
  EXPECT_EQ(shows->text, "1");
  // Show lets one refresh happen and the four frames after it add one each, which makes 5. The
  // value read on showing stays at 1 over the same frames.
  EXPECT_EQ(g_frameReads, 5) << "once a frame while shown";
  EXPECT_EQ(frames->text, "5");
  Show(false);
  Frames(10);
  EXPECT_EQ(g_frameReads, 5);
  // Hiding stops the reads but leaves the last text in place.
  EXPECT_EQ(frames->text, "5");
  Show();
  EXPECT_EQ(g_showReads, 2);
  EXPECT_EQ(shows->text, "2");
  // The second Show adds one more frame read, taking the value from 5 to 6.
  EXPECT_EQ(Texts(Block("Frames")), (std::vector<std::string>{"Frames", "6"})) << "no kind, no buttons";
}

// ---- fields of every type ----

enum class Fruit { Apple = 0, Pear = 5, Plum = 9 };
// Has no entry in the enumeration table and no matching input, so its row shows what the panel
// does with a type it cannot edit.
struct Opaque {};

bool g_flag = false;
std::uint32_t g_u32 = 7;
std::int32_t g_i32 = -3;
// 2 to the power 40 is 1099511627776, too large for 32 bits, so a value cut short on its way to
// the input would be noticed.
std::int64_t g_i64 = 1ll << 40;
std::uint64_t g_u64 = 12;
float g_float = 0.25f;
double g_double = 2;
long double g_decimal = 1;
std::string g_text = "hello";
Fruit g_fruit = Fruit::Pear;
Opaque g_opaque;

void RegisterFields() {
  // The values 0, 5 and 9 leave gaps, so an entry's position differs from its value: Pear is entry
  // 1 but has value 5. Mixing the two up would show in the drop-down checks.
  MemberValue::RegisterEnum<Fruit>("Fruit", {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}});
  using F = igc::InGameConsoleBindFieldAttribute;
  MemberRegistry::RegisterStatics("Fixture", "Fields")
      .Field<&g_flag>("g_flag", F("Flag", "Fields"))
      .Field<&g_u32>("g_u32", F("U32", "Fields"))
      .Field<&g_i32>("g_i32", F("I32", "Fields"))
      .Field<&g_i64>("g_i64", F("I64", "Fields"))
      .Field<&g_u64>("g_u64", F("U64", "Fields"))
      .Field<&g_float>("g_float", F("Float", "Fields"))
      .Field<&g_double>("g_double", F("Double", "Fields"))
      .Field<&g_decimal>("g_decimal", F("Decimal", "Fields"))
      .Field<&g_text>("g_text", F("Text", "Fields"))
      .Field<&g_fruit>("g_fruit", F("Fruit", "Fields"))
      .Field<&g_opaque>("g_opaque", F("Opaque", "Fields"));
}

// Takes each field through the same round: the input starts with the field's value, text is typed,
// and "Set" writes it back. The flag and the enumeration follow separately, because they use a
// toggle and a drop-down instead of an input.
TEST_F(CommandsPanelFixture, FieldRowsFetchAndSetEveryTypeThroughTheirControls) {
  StartWith(&RegisterFields);
  Show();
  using V = engine::InputField::CharacterValidation;
  struct Case {
    std::string label;
    V check;
    std::string start;  // the input's text when built
    std::string typed;
    // Reads the global directly, so the check does not depend on the panel's own idea of the
    // value.
    std::function<bool()> written;
  };
  // The typed numbers press on the limits: 4000000000 does not fit a signed 32-bit integer, and
  // 18446744073709551615 is the largest unsigned 64-bit one. Fractions such as 1.5 and 2.75 are
  // exact in binary, so plain equality works. A comma is read as the decimal sign in the Float and
  // Decimal fields, but stays an ordinary character in Text.
  const std::vector<Case> cases = {
      {"U32", V::Integer, "7", "4000000000", [] { return g_u32 == 4000000000u; }},
      {"I32", V::Integer, "-3", "-12", [] { return g_i32 == -12; }},
      {"I64", V::Integer, "1099511627776", "-5000000000", [] { return g_i64 == -5000000000ll; }},
      {"U64", V::Integer, "12", "18446744073709551615", [] { return g_u64 == 18446744073709551615ull; }},
      {"Float", V::Decimal, "0.25", "1,5", [] { return g_float == 1.5f; }},
      {"Double", V::Decimal, "2", "0.125", [] { return g_double == 0.125; }},
      {"Decimal", V::Decimal, "1", "2,75", [] { return g_decimal == 2.75L; }},
      {"Text", V::None, "hello", "a b,c", [] { return g_text == "a b,c"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto* input = panel::Find<engine::InputField>(c.label);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(Texts(Block(c.label)).front(), c.label + " [FIELD]");
    EXPECT_EQ(input->characterValidation, c.check);
    EXPECT_EQ(input->text(), c.start);
    touches.TypeInto(input, c.typed);
    // The input must keep the typed text whole, which shows that its validation dropped no
    // character before "Set" is tapped.
    EXPECT_EQ(input->text(), c.typed);
    touches.TapText("Set", c.label);
    EXPECT_TRUE(c.written());
  }
  // "Fetch" puts the field's current value into the input.
  g_i32 = 99;
  // The variable was changed behind the panel's back while the input still held "-12" from the
  // loop, so "99" can only come from a new read.
  touches.TapText("Fetch", "I32");
  EXPECT_EQ(panel::Find<engine::InputField>("I32")->text(), "99");

  // A flag: the toggle starts at the field's value, a tap flips it, "Set" writes it.
  EXPECT_EQ(Texts(Block("Flag")), (std::vector<std::string>{"Flag [FIELD]", "Fetch", "False", "Set"}));
  touches.TapText("False", "Flag");
  touches.TapText("Set", "Flag");
  EXPECT_TRUE(g_flag);
  // The toggle still reads "True" at this point, so "Fetch" has a real difference to bring over.
  g_flag = false;
  touches.TapText("Fetch", "Flag");
  EXPECT_EQ(Texts(Block("Flag"))[2], "False");

  // An enumeration: the names in value order, on the field's value; "Fetch" selects, "Set" writes.
  auto* fruit = panel::Find<engine::Dropdown>("Fruit");
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->captionText->text, "Pear");
  g_fruit = Fruit::Plum;
  touches.TapText("Fetch", "Fruit");
  EXPECT_EQ(fruit->captionText->text, "Plum");
  touches.TapText("Plum", "Fruit");  // opens the list above the console
  ASSERT_TRUE(fruit->IsExpanded());
  // The open list hangs under the console view itself and not under the block, so it is not part
  // of the scrolling content.
  EXPECT_EQ(fruit->list()->transform()->parent(), igc::InGameConsoleViewManager::Instance()->transform());
  EXPECT_EQ(fruit->list()->GetComponent<engine::Canvas>()->sortingOrder, 32767);
  EXPECT_NE(fruit->list()->transform()->Find("~commandPanelDropdownContent"), nullptr);
  touches.TapText("Apple");
  EXPECT_FALSE(fruit->IsExpanded());
  touches.TapText("Set", "Fruit");
  EXPECT_EQ(g_fruit, Fruit::Apple);

  // A type without an editor: the label alone.
  EXPECT_EQ(Texts(Block("Opaque")), (std::vector<std::string>{"Opaque"}));
  EXPECT_EQ(panel::ChildNames(Block("Opaque")).size(), 1u);
}

// ---- failures ----

int g_calls = 0;
float g_lastFloat = 0;
void TakeFloat(float value) {
  ++g_calls;
  g_lastFloat = value;
}
// Ignores its argument, since the tests only need to know whether the call happened.
void TakeCount(std::int32_t) { ++g_calls; }
void Throws() {
  // Counted before the throw, so the tests can tell a call that failed from one that was never
  // made.
  ++g_calls;
  throw std::runtime_error("member failed");
}
// Starts on Apple, so finding Plum afterwards proves that the parameter's default reached the
// call.
Fruit g_pick = Fruit::Apple;
void Pick(Fruit fruit) { g_pick = fruit; }

void RegisterFailing() {
  MemberValue::RegisterEnum<Fruit>("Fruit", {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}});
  using M = igc::InGameConsoleBindMethodAttribute;
  MemberRegistry::RegisterStatics("Fixture", "Failing")
      .Method<&TakeFloat>("TakeFloat", {{"amount"}}, M("Take Float", "Failing"))
      .Method<&TakeCount>("TakeCount", {{"count"}}, M("Take Count", "Failing"))
      .Method<&Throws>("Throws", {}, M("Throws", "Failing"))
      .Method<&Pick>("Pick", {{"fruit", MemberValue::From(Fruit::Plum)}}, M("Pick", "Failing"));
}

class FailingCommands : public CommandsPanelFixture {
 protected:
  // The failing fixture's commands shown; with the stop flag off, capture outlives a failure.
  void StartShown(bool stopAfterAnException) {
    // The tests of this class cause error logs on purpose, so they are announced before anything
    // can fail.
    ExpectErrors();
    g_calls = 0;
    StartWith(&RegisterFailing);
    if (!stopAfterAnException) igc::InGameConsoleConfig::SetStopAfterAnyException(false);
    Show();
  }
};

TEST_F(FailingCommands, AParseFailureCallsNothingLogsAnExceptionNamingTheCommandAndStopsCapture) {
  StartShown(true);
  // Atomic because the waiting loop below reads it while another thread may raise the event.
  std::atomic<int> exceptions{0};
  // Declared after the counter that its handler captures, so it is destroyed first.
  engine::ScopedConnections c;
  c += igc::InGameConsole::ExceptionOccured.Subscribe([&exceptions] { ++exceptions; });
  // Capture has to be running at this point, otherwise finding it detached later would prove
  // nothing.
  ASSERT_TRUE(igc::InGameConsole::IsActivelyTracking());

  // A float parameter takes "." only: "1,5" is not read as 1.5.
  touches.TypeInto(panel::Find<engine::InputField>("Take Float"), "1,5");
  touches.TapText("Call", "Take Float");
  EXPECT_EQ(g_calls, 0) << "nothing is called";
  EXPECT_EQ(LevelOf(log, "Take Float: cannot read \"1,5\" as Float for amount"), engine::LogType::Exception);
  EXPECT_TRUE(WaitFor([&] { return exceptions == 1; }));
  // The stop flag ends capture with the failure as the last line kept.
  const std::string failure = "Take Float: cannot read \"1,5\" as Float for amount";
  // Lines are appended by the capture thread, so the test waits for the failure to arrive before
  // it looks at the state.
  EXPECT_TRUE(WaitFor([&] { return LastCondition() == failure; }));
  EXPECT_FALSE(igc::InGameConsole::IsAttached());
  engine::Debug::Log("after the failure");
  Frames(3);
  // The line logged after the failure went uncaptured, so the failure is still the last entry.
  EXPECT_EQ(LastCondition(), failure);
}

TEST_F(FailingCommands, AnEmptyIntegerAndAFloatTypedWithAPointParseAsTheyShould) {
  StartShown(false);
  touches.TapText("Call", "Take Count");
  EXPECT_EQ(g_calls, 0);
  EXPECT_TRUE(log.Contains("Take Count: cannot read \"\" as Int32 for count"));
  touches.TypeInto(panel::Find<engine::InputField>("Take Float"), "1.5");
  touches.TapText("Call", "Take Float");
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(g_lastFloat, 1.5f);
  // Refused as typed: letters never reach a decimal input.
  touches.TypeInto(panel::Find<engine::InputField>("Take Float"), "2a");
  // Typing replaces the earlier "1.5" instead of adding to it, and the letter is dropped, which
  // leaves "2".
  EXPECT_EQ(panel::Find<engine::InputField>("Take Float")->text(), "2");
  // An enumeration's default is its start entry.
  EXPECT_EQ(panel::Find<engine::Dropdown>("Pick")->captionText->text, "Plum");
  // The drop-down is left untouched, so the call runs with the entry it was built with.
  touches.TapText("Call", "Pick");
  EXPECT_EQ(g_pick, Fruit::Plum);
}

// Taps the throwing command twice and then a different one. The shared counter goes 1, 2, 3, so a
// button or panel left dead by the exception would show as a missing count.
TEST_F(FailingCommands, AnExceptionFromACalledMemberIsLoggedAndThePanelStaysUsable) {
  StartShown(false);
  touches.TapText("Call", "Throws");
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(LevelOf(log, "member failed"), engine::LogType::Exception);
  touches.TapText("Call", "Throws");
  EXPECT_EQ(g_calls, 2) << "the same button works again";
  touches.TypeInto(panel::Find<engine::InputField>("Take Count"), "3");
  touches.TapText("Call", "Take Count");
  EXPECT_EQ(g_calls, 3) << "and so do the others";
}

// ---- scrolling ----

TEST_F(CommandsPanelFixture, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
  StartWithSystemCommands();
  Show();
  auto* p = InGameConsoleCommandsPanel::Instance();
  auto* button = panel::Find<engine::Button>("Set Tracking Log Types");  // the first toggle
  // An extra listener counts clicks beside the toggle's own, so both the event and its effect on
  // the text can be checked.
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  const auto at = button->GetComponent<engine::RectTransform>()->ScreenRect().center();
  // Taken before the drag, because the check afterwards is on the distance moved and not on a
  // fixed position.
  const float before = p->_commandsContentRT->anchoredPosition().y;
  engine::TouchScript::Get().Drag(at, {0, 400}, 0.3f);
  touches.Run();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Texts(Block("Set Tracking Log Types"))[2], "False") << "the toggle kept its value";
  EXPECT_GT(p->_commandsContentRT->anchoredPosition().y, before + 100) << "the content moved up";
  // A tap on it still clicks.
  touches.TapText("False", "trackError:");
  // The total is exactly 1, so the earlier drag added no late click. Five toggles read "False",
  // which is why the tap names the one beside "trackError:".
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace consoletest
