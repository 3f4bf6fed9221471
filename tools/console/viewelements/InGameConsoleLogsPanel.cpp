/*
 * Shows a long log list with only enough rows to cover the visible band. Build creates two scroll
 * views, subscribes to the console's events and lays out what was captured earlier. Scrolling and
 * count changes both end in UpdateScroll, which turns the content's offset into an index range and
 * lets CheckBottomWise and CheckTopWise swap rows with the pool at either end. Both rely on
 * _visibleLogs staying in ascending index order. A row's click event fills the details label
 * below.
 */
#include "tools/console/viewelements/InGameConsoleLogsPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectMask.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/extensions/ListExtensions.h"

namespace com::Quillop::InGameConsole::ViewElements {
namespace {

using Extensions::ListExtensions;
constexpr float kRowHeight = InGameConsoleLogItem::LOG_ITEM_HEIGHT;

engine::RectTransform* Element(engine::Transform* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// Anchored to the parent's top edge and stretched across, pivot at its top middle.
void AnchorTop(engine::RectTransform* rect, float height) {
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, height});
}

// A vertical scroll view with clipping over the part of the parent between the anchors, and
// its content, which catches drags with a fully transparent image.
engine::ScrollRect* ScrollView(engine::Transform* parent, const std::string& name, const std::string& contentName,
                               const engine::Vector2& anchorMin, const engine::Vector2& anchorMax) {
  auto* view = Element(parent, name);
  view->SetAnchors(anchorMin, anchorMax);
  view->SetOffsetMin({0, 0});
  view->SetOffsetMax({0, 0});
  view->gameObject()->AddComponent<engine::RectMask>();
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->vertical = true;
  auto* content = Element(view->transform(), contentName);
  content->gameObject()->AddComponent<engine::Image>()->color = engine::Color::Clear();
  scroll->content = content;
  return scroll;
}

}  // namespace

engine::Ref<InGameConsoleLogsPanel> InGameConsoleLogsPanel::_instance;

const engine::Color& InGameConsoleLogsPanel::ColorOf(ConsoleLogType type) {
  const auto index = static_cast<std::size_t>(type);
  // The enum's numeric value is the table index, so the table must keep the enum's order. A value
  // outside it, negative ones included once cast to an unsigned type, gets the Log colour.
  return _colorMapping[index < _colorMapping.size() ? index : static_cast<std::size_t>(ConsoleLogType::Log)];
}

InGameConsoleLogsPanel* InGameConsoleLogsPanel::Instance() { return _instance.Get(); }

InGameConsoleLogsPanel* InGameConsoleLogsPanel::InitializePanel(engine::Transform* parent) {
  if (_instance) return _instance.Get();
  auto* rect = Element(parent, "~LogsPanel");
  auto* panel = rect->gameObject()->AddComponent<InGameConsoleLogsPanel>();
  _instance = panel;
  panel->Build();
  return panel;
}

void InGameConsoleLogsPanel::Build() {
  auto* panel = gameObject();
  auto* rect = GetComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0.1f}, {1, 0.9f});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  panel->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.87f);

  // The list takes the panel's upper half and the details its lower half. With a parent 2000 high,
  // the panel spans 1600 and each view 800.
  _scrollRectLogItemsField = ScrollView(panel->transform(), "~LogItemsScrollRect", "~LogItemsScrollRectContent", {0, 0.5f}, {1, 1});
  _scrollRectLogDetailField = ScrollView(panel->transform(), "~LogDetailScrollRect", "~LogDetailsScrollRectContent", {0, 0}, {1, 0.5f});

  // Nothing here drops these subscriptions when the panel is hidden, so its rows keep following
  // the log.
  _connections += InGameConsole::LogCountChanged.Subscribe<&InGameConsoleLogsPanel::OnLogCountChanged>(this);
  _connections += InGameConsole::LogsShifted.Subscribe<&InGameConsoleLogsPanel::OnLogsShifted>(this);

  // Read after ScrollView has set the anchors, which determine this height. BandAt uses the stored
  // value for the band's lower end.
  _heightOfLogsView = _scrollRectLogItemsField->GetComponent<engine::RectTransform>()->rect().height;
  _logsContentRT = _scrollRectLogItemsField->content.Get();
  // With anchor and pivot at the top, the content's y is 0 at the start of the list and grows
  // while scrolling down, as BandAt expects.
  AnchorTop(_logsContentRT.Get(), _heightOfLogsView);

  // Details: a padding strip, then the label, stacked in a content that fits its height.
  auto* details = _scrollRectLogDetailField->content.Get();
  AnchorTop(details, 0);
  auto* stack = details->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  stack->padding = {25, 25, 0, 0};
  stack->childControlWidth = true;
  stack->childForceExpandWidth = true;
  // The stack takes its children's own heights, so the strip counts as 25 and the label as
  // whatever its fitter gives it.
  stack->childControlHeight = false;
  stack->childForceExpandHeight = false;
  details->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  Element(details->transform(), "~PaddingObject")->SetSizeDelta({0, 25});
  auto* textRect = Element(details->transform(), "~LogDetailText");
  auto* text = textRect->gameObject()->AddComponent<engine::TextLabel>();
  text->font = InGameConsoleLogItem::kFont;
  text->fontSize = kDetailsFontSize;
  text->raycastTarget = false;
  textRect->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  textRect->transform()->SetLocalScale(engine::Vector3(1.0f));
  _detailsText = text;
  _connections += InGameConsoleLogItem::LogItemClicked.Subscribe<&InGameConsoleLogsPanel::OnLogItemClicked>(this);

  panel->SetActive(false);
  _scrollRectLogItemsField->onValueChanged.AddListener<&InGameConsoleLogsPanel::UpdateScroll>(this);
  // Entries captured before the panel existed: a clamped list sends no scroll event, so lay
  // them out now.
  OnLogCountChanged();
}

void InGameConsoleLogsPanel::FitContentHeight() {
  if (!_logsContentRT || !_scrollRectLogItemsField) return;
  const float viewHeight = _scrollRectLogItemsField->GetComponent<engine::RectTransform>()->rect().height;
  const float rows = static_cast<float>(InGameConsole::LogCount()) * kRowHeight;
  // With a view of 800, 5 entries need 210 and the content stays at 800, while 100 entries make it
  // 4200.
  _logsContentRT->SetSizeWithCurrentAnchors(1, std::max(rows, viewHeight));
}

void InGameConsoleLogsPanel::OnLogCountChanged() {
  FitContentHeight();
  // New entries leave the offset unchanged, and an equal offset would run only the top-wise check,
  // which never adds rows after the last visible one.
  _forceCheck = true;
  UpdateScroll({0, 0});
}

void InGameConsoleLogsPanel::OnLogsShifted() {
  // A lowered limit shrinks the list: the rows past its end would keep stale entries.
  FitContentHeight();
  const int count = InGameConsole::LogCount();
  // Indexes ascend, so testing the back until one fits finds every row past the end.
  while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex >= count) {
    InGameConsoleLogItemPool::ToPool(_visibleLogs.back());
    _visibleLogs.pop_back();
  }
  UpdateVisibleLogs();
}

InGameConsoleLogsPanel::Range InGameConsoleLogsPanel::BandAt(float y) const {
  // With a view of 800, offset 420 gives ceil(356 / 42) = 9 and ceil(1284 / 42) = 31. The range
  // isn't clamped to the list: offset 0 gives -1 as the first index.
  return {static_cast<int>(std::ceil((y - VIEW_BOUNDS_TOLERANCE) / kRowHeight)),
          static_cast<int>(std::ceil((y + _heightOfLogsView + VIEW_BOUNDS_TOLERANCE) / kRowHeight))};
}

void InGameConsoleLogsPanel::UpdateScroll(const engine::Vector2&) {
  if (!_logsContentRT) return;
  // The event's argument is ignored; the offset comes from the content itself, so
  // OnLogCountChanged can pass zeros.
  const float y = _logsContentRT->anchoredPosition().y;
  const Range range = BandAt(y);
  if (_forceCheck) {
    CheckBottomWise(range);
    CheckTopWise(range);
    _forceCheck = false;
  } else if (y > _lastPosY) {
    CheckBottomWise(range);
  } else {
    CheckTopWise(range);
  }
  _lastPosY = y;
}

std::optional<int> InGameConsoleLogsPanel::FirstVisibleLogsIndex() const {
  if (_visibleLogs.empty()) return std::nullopt;
  return _visibleLogs.front()->CurrentLogIndex;
}

std::optional<int> InGameConsoleLogsPanel::LastVisibleLogsIndex() const {
  if (_visibleLogs.empty()) return std::nullopt;
  return _visibleLogs.back()->CurrentLogIndex;
}

void InGameConsoleLogsPanel::ShowRow(int index, bool atHead) {
  LogEntry entry;
  // Filters out band indexes that have no entry. It runs before a row is taken, so a miss leaves
  // the pool untouched.
  if (!InGameConsole::TryGetLogItem(index, entry)) return;
  auto row = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->transform());
  row->SetLogIndex(index);
  row->SetLog(entry, ColorOf(entry.Type));
  if (atHead)
    ListExtensions::InsertHead(_visibleLogs, std::move(row));
  else
    ListExtensions::EnqueueToList(_visibleLogs, std::move(row));
}

void InGameConsoleLogsPanel::CheckBottomWise(Range range) {
  while (!_visibleLogs.empty() && _visibleLogs.front()->CurrentLogIndex < range.first)
    InGameConsoleLogItemPool::ToPool(ListExtensions::DequeueFromList(_visibleLogs));
  const auto lastVisible = LastVisibleLogsIndex();
  // Moving from band 9..31 to 11..33 pools rows 9 and 10, then starts at max(11, 32) = 32 and adds
  // 32 and 33. After a jump past every row the list is empty and the whole band is filled.
  const int start = lastVisible ? std::max(range.first, *lastVisible + 1) : range.first;
  for (int i = start; i <= range.last; ++i) ShowRow(i, false);
}

void InGameConsoleLogsPanel::CheckTopWise(Range range) {
  while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex > range.last) {
    InGameConsoleLogItemPool::ToPool(_visibleLogs.back());
    _visibleLogs.pop_back();
  }
  const auto firstVisible = FirstVisibleLogsIndex();
  const int end = firstVisible ? std::min(range.last, *firstVisible - 1) : range.last;
  // Counts down because each row goes in at the head: returning from 11..33 to 9..31 inserts 10,
  // then 9, which keeps the order ascending.
  for (int i = end; i >= range.first; --i) ShowRow(i, true);
}

void InGameConsoleLogsPanel::UpdateVisibleLogs() {
  // Iterates over a copy of the shared pointers, so a change to _visibleLogs during the loop can't
  // invalidate it.
  const auto rows = _visibleLogs;
  for (const auto& row : rows) {
    LogEntry entry;
    // Place and stripe depend only on the index, which stays the same, so replacing the entry is
    // enough.
    if (InGameConsole::TryGetLogItem(row->CurrentLogIndex, entry)) row->SetLog(entry, ColorOf(entry.Type));
  }
}

void InGameConsoleLogsPanel::OnLogItemClicked(const LogEntry& entry) {
  auto* label = _detailsText.Get();
  if (!label) return;
  label->text = "<b>" + entry.Condition + "</b>\n" + "<size=32>" + entry.StackTrace + "</size>";
  label->color = ColorOf(entry.Type);
  auto* rect = label->GetComponent<engine::RectTransform>();
  // The label is laid out first because the stack around it sizes itself from the label's finished
  // height.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  if (auto* parent = rect->parentRect()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

}  // namespace com::Quillop::InGameConsole::ViewElements
