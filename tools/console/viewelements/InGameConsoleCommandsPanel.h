#pragma once
// The console's commands page. Discovery: every registered static member that carries a
// console marker becomes a command record, grouped by its group text; the scan runs on a
// worker thread and hands the row builder to the main thread. The panel: a scroll view of
// rows built a little per frame (a header per group; per command a coloured block with its
// label and the controls of its kind: parameter editors and "Call" for a method, getter and
// setter rows for a property, "Fetch" and "Set" for a field).
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/TextAnchor.h"
#include "sdk/core/utilities/MemberRegistry.h"

namespace engine {
class Button;
class Dropdown;
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace engine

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

class InGameConsoleCommandsPanel : public engine::Behaviour {
 public:
  using Value = com::quillop::sdk::utilities::Value;
  using ParameterInfo = com::quillop::sdk::utilities::MemberRegistry::ParameterInfo;
  // The current value of one editor as a value of its parameter's type (no value for a type
  // without an editor); throws ParseFailure when the editor's text does not parse.
  using ValueReader = std::function<Value()>;

  // An editor's text that is not a value of its type.
  class ParseFailure : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static constexpr const char* kReachError = "Exception occured while trying to reach assembly: ";
  static constexpr float kRowHeight = 96;

  static constexpr engine::Color _containerOddBGColor{0.4f, 0.2f, 0.7f, 1};
  static constexpr engine::Color _containerEvenBGColor{0.4f, 0.4f, 0.7f, 1};
  static constexpr engine::Color _fetchButtonColor{1, 0.4f, 0.4f, 1};
  static constexpr engine::Color _setButtonColor{0, 0, 1, 1};
  static constexpr engine::Color _callButtonColor{1, 0.5f, 1, 1};
  static constexpr engine::Color _boolToggleTextColor{0, 1, 1, 1};
  static constexpr engine::Color _boolToggleBGColor{0.5f, 0.5f, 0.5f, 1};

  // ---- set-up ----
  // Builds the panel once under `parent` (hidden) and starts the command discovery; a later
  // call returns the existing panel. The view registers it as its commands panel.
  static engine::GameObject* InitializePanel(engine::Transform* parent);
  // The panel of this run; null before InitializePanel.
  static InGameConsoleCommandsPanel* Instance();

  // ---- discovery ----
  // Starts the scan on a worker thread and returns at once.
  static void GatherBindingInfo();
  // The scan itself: fills the table from the registered members (all methods' matches, then
  // properties', then auto-call properties', then fields'); an invalid registration is logged
  // with its module's name and left out.
  static void Scan();
  // A copy of the table the last scan published (complete once the row builder is handed over).
  static CommandsTable CommandsDictionary();

  // ---- rows ----
  // The row builder handed to the main thread after the scan: a header per group, a block
  // per command, one step per frame (one frame per header, two per command).
  static engine::Routine InitializeCommandItemsField();
  // Times the row builder has started in this run, and whether one has built every row.
  static int RowBuilderRuns();
  static bool RowsBuilt();
  // Adds the name label (when the parameter has a name) and the editor of one parameter to
  // `container`; `label` names the command in parse-failure lines.
  static ValueReader HandleParameterField(const ParameterInfo& parameter, engine::Transform* container,
                                          const std::string& label);

  // ---- element builders (each places its element under `parent` at scale 1) ----
  static engine::TextLabel* CreateText(engine::Transform* parent, std::optional<engine::Color> color = std::nullopt,
                                       bool richText = false, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                       bool bestFit = false);
  static engine::TextLabel* CreateStretchText(engine::Transform* parent, std::optional<engine::Color> color = std::nullopt,
                                              bool richText = false,
                                              engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                              bool bestFit = false);
  static engine::Button* CreateButton(engine::Transform* parent, const std::string& text,
                                      std::optional<engine::Color> labelColor = std::nullopt,
                                      std::optional<engine::Color> backgroundColor = std::nullopt);
  static engine::InputField* CreateInputField(
      engine::Transform* parent, std::optional<engine::Color> textColor = std::nullopt,
      std::optional<engine::Color> backgroundColor = std::nullopt,
      engine::InputField::CharacterValidation check = engine::InputField::CharacterValidation::None);
  static engine::Dropdown* CreateDropdown(engine::Transform* parent, const std::vector<std::string>& entries,
                                          std::optional<engine::Color> captionColor = std::nullopt,
                                          std::optional<engine::Color> backgroundColor = std::nullopt,
                                          std::optional<engine::Color> entryTextColor = std::nullopt,
                                          std::optional<engine::Color> entryBackgroundColor = std::nullopt,
                                          std::optional<engine::Color> selectedEntryBackgroundColor = std::nullopt);
  static engine::RectTransform* CreateHorizontalContainerLayoutGroup(
      engine::Transform* parent, float rowHeight, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
      std::optional<engine::Color> background = std::nullopt);
  static engine::RectTransform* CreateVerticalContainerLayoutGroup(
      engine::Transform* parent, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
      std::optional<engine::Color> background = std::nullopt);
  static engine::RectTransform* CreateTableContainerLayoutGroup(
      engine::Transform* parent, float rowHeight, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
      std::optional<engine::Color> background = std::nullopt, engine::Vector2 spacing = engine::Vector2(0.0f));

  // Raised each time the panel is shown / once a frame while it is shown.
  static engine::OwnedEvent<InGameConsoleCommandsPanel> _onUpdate;
  static engine::OwnedEvent<InGameConsoleCommandsPanel> _onEnable;

  // The scroll view, its content and the view's height when built.
  engine::Ref<engine::ScrollRect> _scrollCommandItemsField;
  engine::Ref<engine::RectTransform> _commandsContentRT;
  float _heightOfCommandsView = 0;

  void OnEnable() override;
  void Update() override;

  static void ResetForTests();

 private:
  // One command's block: its label, then its controls (a step of its own).
  static engine::TextLabel* AddCommandBlock(engine::Transform* content, const CommandData& command, int blockIndex);
  static void AddCommandControls(engine::Transform* block, engine::TextLabel* label, const CommandData& command);
  static void AddMethodControls(engine::Transform* block, engine::TextLabel* label, const CommandData& command);
  static void AddPropertyControls(engine::Transform* block, engine::TextLabel* label, const CommandData& command);
  static void AddFieldControls(engine::Transform* block, engine::TextLabel* label, const CommandData& command);
};

}  // namespace com::Quillop::InGameConsole::ViewElements
