#pragma once
// One row of the logs panel: a fixed-height strip under the list content that shows one
// captured entry's message in its type's colour. Rows are made by the pool and reused for
// other entries as the list scrolls; tapping one raises LogItemClicked with its entry.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"
#include "tools/console/ConsoleLogType.h"

namespace com::Quillop::InGameConsole::ViewElements {

class InGameConsoleLogItem {
 public:
  static constexpr float LOG_ITEM_HEIGHT = 42;
  static constexpr engine::Color _bgColorOdd{0, 0, 0, 1};
  static constexpr engine::Color _bgColorEven{0.1f, 0.1f, 0.1f, 1};
  static constexpr const char* kFont = "Arial.ttf";

  // The row's component: its label, rectangle and background, and the entry it shows.
  class InGameConsoleLogItemBehaviour : public engine::Behaviour, public engine::IPointerClickHandler {
   public:
    InGameConsoleLogItemBehaviour() { SetFrameCallbacks(engine::CallbackNone); }
    engine::Ref<engine::TextLabel> LogText;
    engine::Ref<engine::RectTransform> RowRectangle;
    engine::Ref<engine::Image> BackgroundImage;
    LogEntry _log;

    void OnPointerClick(const engine::PointerEventData& data) override;
  };

  // Builds a hidden row under the list content: "~LogItem" with "~LogItemBG" and
  // "~LogItemText" stretched over it, anchored to the content's top edge and stretched across.
  explicit InGameConsoleLogItem(engine::Transform* parent);

  std::int32_t CurrentLogIndex = 0;

  // Places the row at index × height below the content's top, with the index's background.
  void SetLogIndex(std::int32_t index);
  // Shows the entry's message in the colour, bold for exceptions and asserts.
  void SetLog(const LogEntry& entry, const engine::Color& colour);
  void Enable();
  void Disable();
  // The row's objects still exist (they go with the engine).
  bool Alive() const { return static_cast<bool>(_behaviour); }
  InGameConsoleLogItemBehaviour* Behaviour() const { return _behaviour.Get(); }

  // Raised on the main thread when a row is tapped, with the entry it shows.
  static engine::OwnedEvent<InGameConsoleLogItem, const LogEntry&> LogItemClicked;

 private:
  engine::Ref<InGameConsoleLogItemBehaviour> _behaviour;
};

}  // namespace com::Quillop::InGameConsole::ViewElements
