/*
 * Builds the console's command list from the members registered with binding markers.
 * InitializePanel creates the inactive panel and starts a worker that scans the registry and
 * publishes a table of groups; a main-thread routine then turns a copy of that table into rows, a
 * little per frame. Each row's kind decides its controls, whose buttons read the editors and call
 * the member inside RunTap. The worker and the main thread share only the published table, under
 * its mutex, and two atomic counters. Everything that may run after an element was destroyed holds
 * a Ref and tests it first.
 */
#include "tools/console/viewelements/InGameConsoleCommandsPanel.h"

#include <algorithm>
#include <any>
#include <atomic>
#include <memory>
#include <mutex>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/TextLabel.h"
#include "sdk/core/utilities/MemberValue.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleBindAttributes.h"
#include "tools/console/InGameConsoleViewManager.h"
#include "tools/console/viewelements/utils/OnEnableCallback.h"
#include "tools/console/viewelements/utils/SelectOnTap.h"

namespace com::Quillop::InGameConsole::ViewElements {
namespace {

using com::quillop::sdk::utilities::EnumValue;
using com::quillop::sdk::utilities::MemberRegistry;
using com::quillop::sdk::utilities::MemberValue;
using com::quillop::sdk::utilities::ValueType;
using com::quillop::sdk::utilities::ValueTypeInfo;
using Member = MemberRegistry::StaticMemberInfo;
using Value = InGameConsoleCommandsPanel::Value;
using Validation = engine::InputField::CharacterValidation;

constexpr const char* kFont = "Arial.ttf";
constexpr float kFontSize = 48;
// Shown by on-demand properties until the getter button is first tapped, so an unread value isn't
// mistaken for an empty one.
constexpr const char* kNotCalledYet = "get result: *Not Called Yet*";
const engine::Color kDropdownBlue = engine::Color::Blue();
const engine::Color kEntryGrey{0.5f, 0.5f, 0.5f, 1};

// The table as the last scan published it, whole: a scan fills its own and swaps it in, so a
// second scan (or one on another thread) neither doubles nor tears what readers copy.
struct PublishedTable {
  std::mutex mutex;
  CommandsTable table;
};

PublishedTable& Published() {
  // A function-local static is set up once, on first use, even if the worker and the main thread
  // arrive together.
  static PublishedTable published;
  return published;
}

// Returns a copy made under the lock, so a caller can walk it at leisure, over several frames too,
// while another scan publishes.
CommandsTable Table() {
  auto& p = Published();
  std::lock_guard lock(p.mutex);
  return p.table;
}

// Counts the starts of the row builder, including runs that stop early because the panel is gone.
std::atomic<int> g_rowBuilderRuns{0};
// Set only when a run has reached the end of the table.
std::atomic<bool> g_rowsBuilt{false};
engine::Ref<InGameConsoleCommandsPanel> g_instance;

struct Match {
  // Points into the registry's own member lists. The published records and the buttons' callbacks
  // keep the same pointer, so those lists must stay in place for as long as rows exist.
  const Member* member;
  // 0 means read on demand, 1 refreshed when the panel is enabled, 2 refreshed in every Update.
  std::int32_t updateMode;
  std::string group;
  std::string label;
};

// Adds one match per marker of this type, so a member that carries two is listed twice. Only the
// auto-call marker is asked for an update mode; the others stay at 0. If it asks for both kinds of
// refresh, the one on enable wins.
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

// Groups appear in the order in which they are first met, and records keep their order within the
// group. A group fed from several lists is one entry: "RESOLUTION" holds its two methods first and
// then its property.
void File(CommandsTable& table, const std::vector<Match>& matches) {
  for (const auto& m : matches) {
    auto group = std::find_if(table.begin(), table.end(), [&](const auto& g) { return g.first == m.group; });
    // insert returns an iterator to the new group, so the push below works the same for old and
    // new groups.
    if (group == table.end()) group = table.insert(table.end(), {m.group, {}});
    group->second.push_back({m.updateMode, m.group, m.label, m.member});
  }
}

// ---- small helpers of the builders ----

engine::RectTransform* NewElement(const char* name, engine::Transform* parent) {
  auto* go = engine::GameObject::Create(name, parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  go->transform()->SetLocalScale(engine::Vector3(1.0f));
  return rt;
}

// Anchored to the parent's top edge and stretched across, pivot at its top middle.
void TopBand(engine::RectTransform* rt, float height) {
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetAnchoredPosition({0, 0});
  // With the anchors at both sides, a width delta of 0 means exactly the parent's width.
  rt->SetSizeDelta({0, height});
}

engine::Image* Background(engine::RectTransform* rt, std::optional<engine::Color> color, engine::Color fallback) {
  auto* image = rt->gameObject()->AddComponent<engine::Image>();
  image->color = color.value_or(fallback);
  return image;
}

// The container rebuilds its own layout at once each time it is shown.
void RebuildWhenShown(engine::RectTransform* rt) {
  // A weak reference, because the callback sits on the object itself and must not act on a
  // transform that is gone.
  engine::Ref<engine::RectTransform> self = rt;
  rt->gameObject()->AddComponent<Utils::OnEnableCallback>()->SetCallback([self] {
    if (self) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(self.Get());
  });
}

// An axis that isn't asked for keeps the fitter's default, so its size is left to the anchors or
// to a parent layout.
void FitToPreferred(engine::GameObject* go, bool width, bool height) {
  auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
  if (width) fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  if (height) fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
}

// Children padded by 15 and sized to their preferred sizes: a button or caption sized to its label.
void PadAndFit(engine::GameObject* go) {
  auto* group = go->AddComponent<engine::HorizontalLayoutGroup>();
  group->padding = {15, 15, 15, 15};
  group->childControlWidth = group->childControlHeight = true;
  group->childAlignment = engine::TextAnchor::MiddleCenter;
  FitToPreferred(go, true, true);
}

engine::TextLabel* Label(engine::RectTransform* rt, engine::Color color, bool richText, engine::TextAnchor alignment,
                         bool bestFit) {
  auto* label = rt->gameObject()->AddComponent<engine::TextLabel>();
  label->font = kFont;
  label->fontSize = kFontSize;
  label->color = color;
  label->supportRichText = richText;
  label->alignment = alignment;
  label->resizeTextForBestFit = bestFit;
  // Best fit lets the text size range from 0 to 300 instead of staying at the fixed font size.
  if (bestFit) label->resizeTextMinSize = 0, label->resizeTextMaxSize = 300;
  return label;
}

engine::TextLabel* LabelOf(engine::Component* element) {
  return element ? element->gameObject()->GetComponentInChildren<engine::TextLabel>(true) : nullptr;
}

// Serves the parse failure messages. An enumeration is called by its registered name, which tells
// the tester more than the kind would.
std::string TypeName(const ValueTypeInfo& type) {
  switch (type.type) {
    case ValueType::Bool: return "Bool";
    case ValueType::UInt32: return "UInt32";
    case ValueType::Int32: return "Int32";
    case ValueType::Int64: return "Int64";
    case ValueType::UInt64: return "UInt64";
    case ValueType::Float: return "Float";
    case ValueType::Double: return "Double";
    case ValueType::Decimal: return "Decimal";
    case ValueType::Text: return "Text";
    case ValueType::Enumeration: return type.enumeration ? type.enumeration->name : "enumeration";
    case ValueType::Other: break;
  }
  return "other";
}

// Together with IsDecimal this picks the character check of an input field; what fits neither,
// such as text, accepts any character.
bool IsInteger(ValueType t) {
  return t == ValueType::UInt32 || t == ValueType::Int32 || t == ValueType::Int64 || t == ValueType::UInt64;
}
bool IsDecimal(ValueType t) { return t == ValueType::Float || t == ValueType::Double || t == ValueType::Decimal; }

// The text as a value of the type, or a failure that names the command, the parameter and
// the text.
Value ParseOrFail(const ValueTypeInfo& type, const std::string& text, const std::string& label,
                  const std::string& parameter) {
  // The exception is meant to leave through the button's callback, where RunTap catches it before
  // the member is called.
  if (auto value = MemberValue::Parse(type, text)) return *value;
  throw InGameConsoleCommandsPanel::ParseFailure(label + ": cannot read \"" + text + "\" as " + TypeName(type) +
                                                 " for " + parameter);
}

// A tap's work: a parse failure or an exception from the member is logged at exception
// level and ends the tap; the panel stays as it was.
template <class F>
void RunTap(F&& work) {
  // Catches everything, so an exception from a game's own member can't escape into the engine's
  // click handling.
  try {
    work();
  } catch (...) {
    engine::Debug::LogCurrentException();
  }
}

// A member's value as shown: its text form, "null" for nothing.
std::string Fetch(const Member& member) { return MemberValue::Text(member.get()); }

// A true/false button: shows its flag, a tap flips it.
struct ToggleState {
  // The flag itself lives here, not in the button, and the row's Set or Call action reads it from
  // here.
  bool value = false;
  engine::Ref<engine::TextLabel> label;
  void Show() {
    if (label) label->text = value ? "True" : "False";
  }
};

// The state is shared between the tap listener and the caller's callbacks, and lives as long as
// one of them does. The button starts with an empty text, which Show fills in at once.
std::shared_ptr<ToggleState> CreateToggle(engine::Transform* parent, bool start) {
  auto state = std::make_shared<ToggleState>();
  state->value = start;
  auto* button = InGameConsoleCommandsPanel::CreateButton(parent, "", InGameConsoleCommandsPanel::_boolToggleTextColor,
                                                          InGameConsoleCommandsPanel::_boolToggleBGColor);
  state->label = LabelOf(button);
  state->Show();
  button->onClick.AddListener([state] {
    state->value = !state->value;
    state->Show();
  });
  return state;
}

std::vector<std::string> EnumNames(const ValueTypeInfo& type) {
  // Keeps the registered order, so the first registered name is the first entry. A type without
  // enumeration data gives an empty list.
  std::vector<std::string> names;
  if (type.enumeration)
    for (const auto& [name, value] : type.enumeration->entries) names.push_back(name);
  return names;
}

// Selects the entry that shows the text; false when none does.
bool SelectEntry(engine::Dropdown* dropdown, const std::string& text) {
  // The first entry with exactly this text is taken; without a match the selection stays as it
  // was.
  for (std::size_t i = 0; i < dropdown->options.size(); ++i)
    if (dropdown->options[i].text == text) {
      dropdown->SetValue(static_cast<int>(i));
      return true;
    }
  return false;
}

std::string ShownEntry(const engine::Ref<engine::Dropdown>& dropdown) {
  // A destroyed or empty list gives an empty text, which the callers pass on to ParseOrFail.
  if (!dropdown || dropdown->options.empty()) return "";
  return dropdown->options[static_cast<std::size_t>(dropdown->value())].text;
}

// Two columns whose cells share the table's width (less the spacing across).
class TableLayoutGroup : public engine::GridLayoutGroup {
 public:
  void SetLayout() override {
    // The cell width has to be set before the base class places the cells. A table 1000 wide with
    // no side padding and no spacing across gets cells of 500. The lower bound of 0 covers a table
    // narrower than its padding and spacing.
    const float width = GetComponent<engine::RectTransform>()->rect().width - padding.left - padding.right;
    cellSize.x = std::max(0.0f, (width - spacing.x) / 2);
    GridLayoutGroup::SetLayout();
  }
};

}  // namespace

// Static, so that auto-call rows can attach their refresh without a panel pointer; the panel's
// Update and OnEnable raise the two events.
engine::OwnedEvent<InGameConsoleCommandsPanel> InGameConsoleCommandsPanel::_onUpdate;
engine::OwnedEvent<InGameConsoleCommandsPanel> InGameConsoleCommandsPanel::_onEnable;

// ---- set-up ----

engine::GameObject* InGameConsoleCommandsPanel::InitializePanel(engine::Transform* parent) {
  // One panel at a time: a further call returns the existing one and ignores the parent it was
  // given.
  if (g_instance) return g_instance->gameObject();
  auto* panelRt = NewElement("~CommandsPanel", parent);
  auto* go = panelRt->gameObject();
  auto* panel = go->AddComponent<InGameConsoleCommandsPanel>();
  // Has to be known before the scan starts, since the row builder finds the panel through Instance
  // and gives up without it.
  g_instance = panel;
  // The band from 10 % of the canvas height to the top edge, across the whole width.
  panelRt->SetAnchors({0, 0.1f}, {1, 1});
  panelRt->SetOffsetMin({0, 0});
  panelRt->SetOffsetMax({0, 0});
  Background(panelRt, engine::Color(0, 0, 0, 0.87f), {});

  auto* viewRt = NewElement("~CommandItemsScrollRect", go->transform());
  viewRt->Stretch();
  auto* scroll = viewRt->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  viewRt->gameObject()->AddComponent<engine::RectMask>();
  auto* contentRt = NewElement("~CommandItemsScrollRectContent", viewRt->transform());
  Background(contentRt, engine::Color::Clear(), {});  // catches drags between the rows
  scroll->content = contentRt;
  panel->_scrollCommandItemsField = scroll;
  panel->_commandsContentRT = contentRt;
  // Read after Stretch, when the view has taken the panel's size.
  panel->_heightOfCommandsView = viewRt->rect().height;
  // The list is laid out again each time the view is enabled, because rows may have been added
  // while the panel was hidden.
  engine::Ref<engine::RectTransform> content = contentRt;
  viewRt->gameObject()->AddComponent<Utils::OnEnableCallback>()->SetCallback([content] {
    if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.Get());
  });

  TopBand(contentRt, panel->_heightOfCommandsView);
  auto* column = contentRt->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  // 7.5 % of the view's height, cut to whole units: 1010 gives 75.75 and so 75.
  column->padding.top = static_cast<float>(static_cast<int>(panel->_heightOfCommandsView * 0.075f));
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandWidth = true;
  column->childForceExpandHeight = false;
  // From here on the content's height follows its rows, which makes the list scroll; the band
  // height set above is just the start value.
  FitToPreferred(contentRt->gameObject(), false, true);

  // The panel starts hidden. Rows are still built, because the routine is run by the console and
  // not by the panel's own object.
  go->SetActive(false);
  // Comes last: the rows need the content transform stored above.
  GatherBindingInfo();
  return go;
}

InGameConsoleCommandsPanel* InGameConsoleCommandsPanel::Instance() { return g_instance.Get(); }

void InGameConsoleCommandsPanel::OnEnable() { _onEnable.Raise(); }
void InGameConsoleCommandsPanel::Update() { _onUpdate.Raise(); }

// ---- discovery ----

void InGameConsoleCommandsPanel::GatherBindingInfo() {
  // Only the scan runs on the worker. Elements are created on the main thread, and the routine is
  // queued after Scan has returned, so it finds the table published.
  engine::WorkerThreads::Start([] {
    Scan();
    InGameConsole::RunRoutineOnMainThread(&InitializeCommandItemsField);
  });
}

void InGameConsoleCommandsPanel::Scan() {
  // One list per marker kind, so that the groups can be filled in a fixed order whatever the order
  // of the registered types.
  std::vector<Match> methods, properties, autoCalls, fields;
  std::vector<std::string> errors;
  for (const auto* type : MemberRegistry::StaticTypes()) {
    // A member that isn't valid is skipped and noted with its module's name, and the scan goes on
    // with the next.
    const auto reach = [&](const Member& member) {
      if (member.Valid()) return true;
      errors.push_back(kReachError + type->module);
      return false;
    };
    for (const auto& m : type->methods)
      if (reach(m)) Collect<InGameConsoleBindMethodAttribute>(m, methods);
    // A property is looked up for both kinds of marker, so one that carries both gets two rows.
    for (const auto& p : type->properties) {
      if (!reach(p)) continue;
      Collect<InGameConsoleBindPropertyAttribute>(p, properties);
      Collect<InGameConsoleBindAutoCallPropertyAttribute>(p, autoCalls);
    }
    for (const auto& f : type->fields)
      if (reach(f)) Collect<InGameConsoleBindFieldAttribute>(f, fields);
  }
  CommandsTable table;
  // This order decides the panel's layout: methods, properties, auto-call properties, fields. A
  // group that holds only auto-call properties therefore comes after all groups that methods or
  // plain properties opened.
  for (const auto* list : {&methods, &properties, &autoCalls, &fields}) File(table, *list);
  {
    // The table was built without the lock, which is held just for the swap, so readers wait
    // briefly and see either the old table or the new one.
    auto& p = Published();
    std::lock_guard lock(p.mutex);
    p.table = std::move(table);
  }
  // Logged after the lock has been released, one line per skipped member.
  for (const auto& e : errors) engine::Debug::LogError(e);
}

CommandsTable InGameConsoleCommandsPanel::CommandsDictionary() { return Table(); }

// ---- the row builder ----

engine::Routine InGameConsoleCommandsPanel::InitializeCommandItemsField() {
  ++g_rowBuilderRuns;
  // The copy lives in the routine's own frame, so the references to groups and records below stay
  // valid across the waits even if a new scan publishes.
  const CommandsTable table = Table();
  // Runs on across the groups, so the alternating backgrounds don't restart under each header.
  int blockCounter = 0;
  for (const auto& [group, records] : table) {
    // Looked up again after each wait, because the panel may have been destroyed in the meantime;
    // the routine then ends and RowsBuilt stays false.
    InGameConsoleCommandsPanel* panel = Instance();
    if (!panel || !panel->_commandsContentRT) co_return;
    engine::TextLabel* header = CreateText(panel->_commandsContentRT->transform(), engine::Color::White(), false,
                                           engine::TextAnchor::MiddleCenter);
    header->text = group;
    // The waits spread the work to avoid one long frame. A group of three commands takes 1 + 3 * 2
    // = 7 of them: one for the header and two per command.
    co_await engine::Wait::NextFrame();

    for (const CommandData& command : records) {
      panel = Instance();
      if (!panel || !panel->_commandsContentRT) co_return;
      // Held as a Ref across the wait below, so a block that was removed in that frame is noticed.
      engine::Ref<engine::TextLabel> label = AddCommandBlock(panel->_commandsContentRT->transform(), command, blockCounter++);
      co_await engine::Wait::NextFrame();
      if (!label) co_return;
      // The label's parent is the block that AddCommandBlock made, which is how the controls land
      // in it.
      AddCommandControls(label->transform()->parent(), label.Get(), command);
      co_await engine::Wait::NextFrame();
    }
  }
  g_rowsBuilt = true;
}

int InGameConsoleCommandsPanel::RowBuilderRuns() { return g_rowBuilderRuns.load(); }
bool InGameConsoleCommandsPanel::RowsBuilt() { return g_rowsBuilt.load(); }

engine::TextLabel* InGameConsoleCommandsPanel::AddCommandBlock(engine::Transform* content, const CommandData& command,
                                                               int blockIndex) {
  auto* block = CreateVerticalContainerLayoutGroup(content, engine::TextAnchor::MiddleLeft,
                                                   blockIndex % 2 == 0 ? _containerEvenBGColor : _containerOddBGColor);
  // Rich text is on because the control builders add the kind of member to this label in tags.
  engine::TextLabel* label = CreateText(block->transform(), engine::Color::White(), true, engine::TextAnchor::MiddleCenter);
  label->text = command.Label;
  return label;
}

void InGameConsoleCommandsPanel::AddCommandControls(engine::Transform* block, engine::TextLabel* label,
                                                    const CommandData& command) {
  // A record without a member keeps its label and gets no controls.
  if (!command.Binding) return;
  switch (command.Binding->kind) {
    case MemberRegistry::StaticKind::Method: AddMethodControls(block, label, command); break;
    case MemberRegistry::StaticKind::Property: AddPropertyControls(block, label, command); break;
    case MemberRegistry::StaticKind::Field: AddFieldControls(block, label, command); break;
  }
}

void InGameConsoleCommandsPanel::AddMethodControls(engine::Transform* block, engine::TextLabel* label,
                                                   const CommandData& command) {
  // Puts the parameters in a two-column table, name beside editor, and collects one reader per
  // parameter. The Call button keeps copies of the readers, which refer to the editors.
  label->text += " <i><b>[METHOD]</b></i>";
  auto* table = CreateTableContainerLayoutGroup(block, kRowHeight, engine::TextAnchor::MiddleCenter, std::nullopt, {0, 5});
  std::vector<ValueReader> readers;
  for (const auto& parameter : command.Binding->parameters)
    readers.push_back(HandleParameterField(parameter, table->transform(), command.Label));
  auto* row = CreateHorizontalContainerLayoutGroup(block, kRowHeight, engine::TextAnchor::MiddleCenter);
  const Member* member = command.Binding;
  CreateButton(row->transform(), "Call", _callButtonColor)->onClick.AddListener([member, readers] {
    RunTap([&] {
      // All editors are read before the call, in parameter order. If one can't be parsed, the
      // exception ends the tap and the method isn't invoked with half its arguments.
      std::vector<Value> values;
      for (const auto& read : readers) values.push_back(read());
      member->invoke(values);
    });
  });
}

void InGameConsoleCommandsPanel::AddPropertyControls(engine::Transform* block, engine::TextLabel* label,
                                                     const CommandData& command) {
  const Member* member = command.Binding;
  // Getter and setter are handled separately, so a property with just one of them gets just that
  // row.
  if (member->get) {
    auto* row = CreateHorizontalContainerLayoutGroup(block, kRowHeight, engine::TextAnchor::MiddleLeft);
    engine::TextLabel* value = CreateText(row->transform(), engine::Color::White(), false, engine::TextAnchor::MiddleCenter);
    engine::Ref<engine::TextLabel> shown = value;
    // Shared by both automatic modes. If the getter throws, the failure is logged and the old text
    // stays.
    const auto refresh = [member, shown] {
      RunTap([&] {
        if (shown) shown->text = Fetch(*member);
      });
    };
    // In the automatic modes the value is blank until the event is next raised. The label is
    // passed along as the subscription's owner.
    if (command.UpdateMode == 1) {
      _onEnable.Subscribe(refresh, value);
    } else if (command.UpdateMode == 2) {
      _onUpdate.Subscribe(refresh, value);
    } else {
      label->text += " <i><b>[PROPERTY]</b></i>";
      value->text = kNotCalledYet;
      CreateButton(row->transform(), "Call Getter", _callButtonColor)->onClick.AddListener([member, shown] {
        RunTap([&] {
          // Fetched before the label is touched, so a getter that throws leaves the last shown
          // result in place.
          const std::string text = Fetch(*member);
          if (shown) shown->text = "get result: " + text;
        });
      });
    }
  }
  // Automatic rows are display only. The setter's first parameter describes the value to enter, so
  // without one there is nothing to build an editor from.
  if (member->set && command.UpdateMode == 0 && !member->parameters.empty()) {
    auto* row = CreateHorizontalContainerLayoutGroup(block, kRowHeight, engine::TextAnchor::MiddleLeft);
    // Created before the editor, so that it stands to its left in the row.
    auto* button = CreateButton(row->transform(), "Call Setter", _callButtonColor);
    ValueReader read = HandleParameterField(member->parameters.front(), row->transform(), command.Label);
    button->onClick.AddListener([member, read] { RunTap([&] { member->set(read()); }); });
  }
}

void InGameConsoleCommandsPanel::AddFieldControls(engine::Transform* block, engine::TextLabel* label,
                                                  const CommandData& command) {
  const Member* member = command.Binding;
  const ValueTypeInfo type = member->valueType;
  // A value of an unsupported type can be neither shown nor entered, so such a field has just its
  // label.
  if (type.type == ValueType::Other) return;
  label->text += " <i><b>[FIELD]</b></i>";
  auto* row = CreateHorizontalContainerLayoutGroup(block, kRowHeight, engine::TextAnchor::MiddleLeft);
  auto* fetch = CreateButton(row->transform(), "Fetch", _fetchButtonColor);
  Value start;
  // Run as a tap, so a getter that throws while the rows are built is logged and the row still
  // appears, with a default start value.
  RunTap([&] { start = member->get(); });
  const std::string name = member->name, commandLabel = command.Label;

  if (type.type == ValueType::Bool) {
    // If the start value isn't a bool, the pointer is null and the toggle starts at false.
    const bool* flag = std::get_if<bool>(&start);
    auto toggle = CreateToggle(row->transform(), flag && *flag);
    fetch->onClick.AddListener([member, toggle] {
      RunTap([&] {
        const Value v = member->get();
        // Fetch drops what the tester had toggled and shows the member's own value; Set goes the
        // other way.
        if (const bool* b = std::get_if<bool>(&v)) toggle->value = *b;
        toggle->Show();
      });
    });
    CreateButton(row->transform(), "Set", _setButtonColor)->onClick.AddListener([member, toggle] {
      RunTap([&] { member->set(Value(toggle->value)); });
    });
    return;
  }
  if (type.type == ValueType::Enumeration) {
    engine::Ref<engine::Dropdown> dropdown = CreateDropdown(row->transform(), EnumNames(type));
    // The entry is found by the value's text form, so the names in the list must match what
    // MemberValue::Text gives.
    SelectEntry(dropdown.Get(), MemberValue::Text(start));
    fetch->onClick.AddListener([member, dropdown] {
      RunTap([&] {
        const std::string text = Fetch(*member);
        if (dropdown) SelectEntry(dropdown.Get(), text);
      });
    });
    CreateButton(row->transform(), "Set", _setButtonColor)->onClick.AddListener([member, dropdown, type, name, commandLabel] {
      // Turns the chosen name back into a value of the enumeration before it reaches the setter.
      RunTap([&] { member->set(ParseOrFail(type, ShownEntry(dropdown), commandLabel, name)); });
    });
    return;
  }
  // The check only limits which characters can be typed. Whether the text is a value of the type
  // is decided by ParseOrFail on Set.
  const Validation check = IsInteger(type.type) ? Validation::Integer : IsDecimal(type.type) ? Validation::Decimal : Validation::None;
  engine::Ref<engine::InputField> input = CreateInputField(row->transform(), std::nullopt, std::nullopt, check);
  input->SetText(MemberValue::Text(start));
  fetch->onClick.AddListener([member, input] {
    RunTap([&] {
      const std::string text = Fetch(*member);
      if (input) input->SetText(text);
    });
  });
  CreateButton(row->transform(), "Set", _setButtonColor)->onClick.AddListener([member, input, type, name, commandLabel] {
    RunTap([&] {
      std::string text = input ? input->text() : std::string();
      // Accepts a decimal comma: "1,5" is parsed as "1.5".
      if (IsDecimal(type.type)) std::replace(text.begin(), text.end(), ',', '.');
      member->set(ParseOrFail(type, text, commandLabel, name));
    });
  });
}

// ---- parameter editors ----

InGameConsoleCommandsPanel::ValueReader InGameConsoleCommandsPanel::HandleParameterField(const ParameterInfo& parameter,
                                                                                         engine::Transform* container,
                                                                                         const std::string& label) {
  // The caption goes in ahead of the editor and so takes the left cell of the method table; a
  // nameless parameter gets none.
  if (!parameter.name.empty())
    CreateStretchText(container, engine::Color::White(), false, engine::TextAnchor::MiddleCenter)->text = parameter.name + ":";
  // Copied, because the returned reader runs at a later tap. The default value is needed only
  // while the editor is built, so a reference is enough.
  const ValueTypeInfo type = parameter.type;
  const std::string name = parameter.name;
  const std::optional<Value>& given = parameter.defaultValue;

  if (type.type == ValueType::Bool) {
    const bool* flag = given ? std::get_if<bool>(&*given) : nullptr;
    auto toggle = CreateToggle(container, flag && *flag);
    // The reader looks at the shared state when it is called, so it returns the flag as last
    // toggled.
    return [toggle] { return Value(toggle->value); };
  }
  if (type.type == ValueType::Enumeration) {
    const std::vector<std::string> names = EnumNames(type);
    engine::Ref<engine::Dropdown> dropdown = CreateDropdown(container, names);
    if (given) SelectEntry(dropdown.Get(), MemberValue::Text(*given));
    return [dropdown, type, name, label] { return ParseOrFail(type, ShownEntry(dropdown), label, name); };
  }
  // No editor is made for an unsupported type; the reader supplies a default-constructed Value, so
  // the argument count still matches.
  if (type.type == ValueType::Other) return [] { return Value(); };

  const Validation check = IsInteger(type.type) ? Validation::Integer : IsDecimal(type.type) ? Validation::Decimal : Validation::None;
  engine::Ref<engine::InputField> input = CreateInputField(container, std::nullopt, std::nullopt, check);
  if (given) input->SetText(MemberValue::Text(*given));
  // Text is taken as typed, without parsing, so an empty field is a valid empty string.
  if (type.type == ValueType::Text) return [input] { return Value(input ? input->text() : std::string()); };
  return [input, type, name, label] { return ParseOrFail(type, input ? input->text() : std::string(), label, name); };
}

// ---- element builders ----

engine::TextLabel* InGameConsoleCommandsPanel::CreateText(engine::Transform* parent, std::optional<engine::Color> color,
                                                          bool richText, engine::TextAnchor alignment, bool bestFit) {
  // Sized to its own text in both directions; CreateStretchText instead fills its parent and
  // defaults to black.
  auto* rt = NewElement("~text", parent);
  auto* label = Label(rt, color.value_or(engine::Color::White()), richText, alignment, bestFit);
  FitToPreferred(rt->gameObject(), true, true);
  return label;
}

engine::TextLabel* InGameConsoleCommandsPanel::CreateStretchText(engine::Transform* parent,
                                                                 std::optional<engine::Color> color, bool richText,
                                                                 engine::TextAnchor alignment, bool bestFit) {
  auto* rt = NewElement("~innerText", parent);
  rt->Stretch();
  return Label(rt, color.value_or(engine::Color::Black()), richText, alignment, bestFit);
}

engine::Button* InGameConsoleCommandsPanel::CreateButton(engine::Transform* parent, const std::string& text,
                                                         std::optional<engine::Color> labelColor,
                                                         std::optional<engine::Color> backgroundColor) {
  auto* rt = NewElement("~commandPanelButton", parent);
  Background(rt, backgroundColor, engine::Color::White());
  auto* button = rt->gameObject()->AddComponent<engine::Button>();
  // The button takes its size from its label: the layout group reports the label's preferred size
  // plus 15 on each side, and the fitter applies it.
  PadAndFit(rt->gameObject());
  CreateStretchText(rt->transform(), labelColor, false, engine::TextAnchor::MiddleCenter)->text = text;
  return button;
}

engine::InputField* InGameConsoleCommandsPanel::CreateInputField(engine::Transform* parent,
                                                                 std::optional<engine::Color> textColor,
                                                                 std::optional<engine::Color> backgroundColor,
                                                                 engine::InputField::CharacterValidation check) {
  auto* rt = NewElement("~commandPanelInputField", parent);
  Background(rt, backgroundColor, engine::Color::Blue());
  auto* input = rt->gameObject()->AddComponent<engine::InputField>();
  input->characterValidation = check;
  rt->gameObject()->AddComponent<Utils::SelectOnTap>();
  // Lets the field take the width that the row's buttons leave over.
  rt->gameObject()->AddComponent<engine::LayoutElement>()->flexibleWidth = 1;
  engine::Ref<engine::TextLabel> shown =
      CreateStretchText(rt->transform(), textColor.value_or(engine::Color::White()), false, engine::TextAnchor::MiddleCenter);
  // What the user sees is a separate label that copies each change of the field, so text set by
  // code must raise the same event to become visible.
  input->onValueChanged.AddListener([shown](std::string text) {
    if (shown) shown->text = std::move(text);
  }, shown.Get());
  return input;
}

engine::Dropdown* InGameConsoleCommandsPanel::CreateDropdown(engine::Transform* parent, const std::vector<std::string>& entries,
                                                             std::optional<engine::Color> captionColor,
                                                             std::optional<engine::Color> backgroundColor,
                                                             std::optional<engine::Color> entryTextColor,
                                                             std::optional<engine::Color> entryBackgroundColor,
                                                             std::optional<engine::Color> selectedEntryBackgroundColor) {
  auto* rt = NewElement("~commandPanelDropdown", parent);
  Background(rt, backgroundColor, kDropdownBlue);
  auto* dropdown = rt->gameObject()->AddComponent<engine::Dropdown>();
  PadAndFit(rt->gameObject());
  dropdown->captionText = CreateStretchText(rt->transform(), captionColor.value_or(engine::Color::White()), false,
                                            engine::TextAnchor::MiddleCenter);
  // Names, colours and font size are set as data here because this function creates only the
  // closed control, not its list.
  dropdown->look.listName = "~commandPanelDropdownSRect";
  dropdown->look.contentName = "~commandPanelDropdownContent";
  dropdown->look.itemName = "~commandPanelDropdownItem";
  dropdown->look.itemBackgroundName = "~commandPanelDropdownItemBG";
  dropdown->look.itemSelectedBackgroundName = "~commandPanelDropdownItemBGSelected";
  dropdown->look.itemTextName = "~commandPanelDropdownItemText";
  dropdown->look.itemTextColor = entryTextColor.value_or(kDropdownBlue);
  dropdown->look.itemBackgroundColor = entryBackgroundColor.value_or(engine::Color::White());
  dropdown->look.itemSelectedBackgroundColor = selectedEntryBackgroundColor.value_or(kEntryGrey);
  dropdown->look.itemFontSize = kFontSize;
  // The open list belongs to the console's canvas and not to the row, and its sorting order is one
  // above that of the events window's blocker.
  dropdown->listCanvas = InGameConsoleViewManager::Canvas();
  dropdown->listSortingOrder = 32767;
  dropdown->AddOptions(entries);
  return dropdown;
}

engine::RectTransform* InGameConsoleCommandsPanel::CreateHorizontalContainerLayoutGroup(engine::Transform* parent,
                                                                                       float rowHeight,
                                                                                       engine::TextAnchor alignment,
                                                                                       std::optional<engine::Color> background) {
  auto* rt = NewElement("~commandPanelHContainer", parent);
  // Spans the parent's width along its bottom edge with a fixed height; the enclosing vertical
  // container then places it.
  rt->SetAnchors({0, 0}, {1, 0});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, rowHeight});
  Background(rt, background, engine::Color::Clear());
  auto* row = rt->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 25;
  row->padding = {25, 25, 15, 15};
  row->childAlignment = alignment;
  row->childControlWidth = row->childControlHeight = true;
  row->childForceExpandWidth = row->childForceExpandHeight = true;
  RebuildWhenShown(rt);
  return rt;
}

engine::RectTransform* InGameConsoleCommandsPanel::CreateVerticalContainerLayoutGroup(engine::Transform* parent,
                                                                                     engine::TextAnchor alignment,
                                                                                     std::optional<engine::Color> background) {
  auto* rt = NewElement("~commandPanelVContainer", parent);
  Background(rt, background, engine::Color::Clear());
  auto* column = rt->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 25;
  column->padding = {25, 25, 15, 15};
  column->childAlignment = alignment;
  // The container sets its children's width but not their height: rows keep the height they were
  // given, and the table keeps the one its fitter works out.
  column->childControlWidth = true;
  column->childControlHeight = false;
  RebuildWhenShown(rt);
  return rt;
}

engine::RectTransform* InGameConsoleCommandsPanel::CreateTableContainerLayoutGroup(engine::Transform* parent, float rowHeight,
                                                                                  engine::TextAnchor alignment,
                                                                                  std::optional<engine::Color> background,
                                                                                  engine::Vector2 spacing) {
  auto* rt = NewElement("~commandPanelGContainer", parent);
  Background(rt, background, engine::Color::Clear());
  auto* grid = rt->gameObject()->AddComponent<TableLayoutGroup>();
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  // The width of 0 is a placeholder that TableLayoutGroup replaces with half the table's width at
  // each layout.
  grid->cellSize = {0, rowHeight};
  grid->spacing = spacing;
  grid->padding = {0, 0, 15, 15};
  grid->childAlignment = alignment;
  // The cells share whatever width the block gives the table.
  auto* element = rt->gameObject()->AddComponent<engine::LayoutElement>();
  // Without a minimum or preferred width of its own the table can't push the block wider, and the
  // flexible width lets it fill what is there.
  element->minWidth = element->preferredWidth = 0;
  element->flexibleWidth = 1;
  // Only the height is fitted, so it grows with the number of parameter rows.
  FitToPreferred(rt->gameObject(), false, true);
  RebuildWhenShown(rt);
  return rt;
}

void InGameConsoleCommandsPanel::ResetForTests() {
  {
    auto& p = Published();
    std::lock_guard lock(p.mutex);
    p.table.clear();
  }
  g_rowBuilderRuns = 0;
  g_rowsBuilt = false;
  // Forgets the panel without destroying it, so the next InitializePanel builds a new one.
  g_instance = nullptr;
}

}  // namespace com::Quillop::InGameConsole::ViewElements
