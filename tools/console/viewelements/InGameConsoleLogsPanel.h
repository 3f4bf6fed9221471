#pragma once
// The console's logs panel: the captured list as a scrolling column of fixed-height rows
// that exist only for the visible band (plus a tolerance above and below), pooled and reused
// as the list scrolls, and below it the details of the row last tapped.
#include <array>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/TextLabel.h"
#include "tools/console/ConsoleLogType.h"
#include "tools/console/viewelements/InGameConsoleLogItemPool.h"

namespace com::Quillop::InGameConsole::ViewElements {

class InGameConsoleLogsPanel : public engine::Behaviour {
 public:
  using Row = InGameConsoleLogItemPool::Row;
  // The first and last log index of the band to show.
  struct Range {
    int first = 0;
    int last = 0;
  };

  static constexpr float VIEW_BOUNDS_TOLERANCE = 64;
  static constexpr float kDetailsFontSize = 75;
  // Text colour by ConsoleLogType.
  static constexpr std::array<engine::Color, 5> _colorMapping{{
      {1, 0, 0, 1},       // Error
      {1, 0.1f, 0.7f, 1},  // Assert
      {1, 0.5f, 0.3f, 1},  // Warning
      {1, 1, 1, 1},       // Log
      {1, 0, 1, 1},       // Exception
  }};
  static const engine::Color& ColorOf(ConsoleLogType type);

  InGameConsoleLogsPanel() { SetFrameCallbacks(engine::CallbackNone); }

  // Builds the panel (hidden) under parent once; a later call returns the existing panel.
  static InGameConsoleLogsPanel* InitializePanel(engine::Transform* parent);
  static InGameConsoleLogsPanel* Instance();

  // The list's scroll listener: rows for the band at the content's current offset.
  void UpdateScroll(const engine::Vector2& position);
  // LogsShifted: every visible row shows the entry now at its index.
  void UpdateVisibleLogs();
  // The list moved up: pools the rows above the band, adds the rows below.
  void CheckBottomWise(Range range);
  // The list moved down: pools the rows below the band, adds the rows above.
  void CheckTopWise(Range range);
  // The band for a content offset (0 at the top, growing as the list scrolls down).
  Range BandAt(float offset) const;

  std::optional<int> FirstVisibleLogsIndex() const;
  std::optional<int> LastVisibleLogsIndex() const;
  const std::vector<Row>& VisibleLogs() const { return _visibleLogs; }
  engine::ScrollRect* LogItemsScrollRect() const { return _scrollRectLogItemsField.Get(); }
  engine::ScrollRect* LogDetailScrollRect() const { return _scrollRectLogDetailField.Get(); }
  engine::RectTransform* LogsContent() const { return _logsContentRT.Get(); }
  engine::TextLabel* DetailsText() const { return _detailsText.Get(); }
  float HeightOfLogsView() const { return _heightOfLogsView; }

 private:
  void Build();
  // LogCountChanged: the content as high as the list, and the band laid out anew.
  void OnLogCountChanged();
  void OnLogsShifted();
  void OnLogItemClicked(const LogEntry& entry);
  // The content's height: the list's rows, at least the view's height.
  void FitContentHeight();
  void ShowRow(int index, bool atHead);

  engine::Ref<engine::ScrollRect> _scrollRectLogItemsField;
  engine::Ref<engine::ScrollRect> _scrollRectLogDetailField;
  engine::Ref<engine::RectTransform> _logsContentRT;
  float _heightOfLogsView = 0;
  float _lastPosY = 0;
  bool _forceCheck = false;
  std::vector<Row> _visibleLogs;
  engine::Ref<engine::TextLabel> _detailsText;
  engine::ScopedConnections _connections;

  static engine::Ref<InGameConsoleLogsPanel> _instance;
};

}  // namespace com::Quillop::InGameConsole::ViewElements
