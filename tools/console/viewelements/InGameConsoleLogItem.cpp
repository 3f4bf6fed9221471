/*
 * Builds one list row once and lets it be refilled any number of times. The constructor leaves the
 * row inactive; SetLogIndex then gives it its place and stripe, SetLog its text, and Enable and
 * Disable switch its object on and off. The component keeps its own copy of the entry, so a click
 * passes on what the row shows through one static event shared by all rows. Once the component is
 * gone, these calls leave the engine objects alone.
 */
#include "tools/console/viewelements/InGameConsoleLogItem.h"

#include "platform/engine/GameObject.h"

namespace com::Quillop::InGameConsole::ViewElements {

engine::OwnedEvent<InGameConsoleLogItem, const LogEntry&> InGameConsoleLogItem::LogItemClicked;

void InGameConsoleLogItem::InGameConsoleLogItemBehaviour::OnPointerClick(const engine::PointerEventData&) {
  InGameConsoleLogItem::LogItemClicked.Raise(_log);
}

InGameConsoleLogItem::InGameConsoleLogItem(engine::Transform* parent) {
  auto* row = engine::GameObject::Create("~LogItem", parent);
  auto* rect = row->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, LOG_ITEM_HEIGHT});
  auto* behaviour = row->AddComponent<InGameConsoleLogItemBehaviour>();
  behaviour->RowRectangle = rect;

  auto* bg = engine::GameObject::Create("~LogItemBG", row->transform());
  bg->AddComponent<engine::RectTransform>()->Stretch();
  behaviour->BackgroundImage = bg->AddComponent<engine::Image>();

  auto* text = engine::GameObject::Create("~LogItemText", row->transform());
  text->AddComponent<engine::RectTransform>()->Stretch();
  auto* label = text->AddComponent<engine::TextLabel>();
  label->font = kFont;
  label->fontSize = 32;
  label->alignment = engine::TextAnchor::MiddleLeft;
  // Keeps the label out of hit testing, so a tap lands on the background image behind it.
  label->raycastTarget = false;
  behaviour->LogText = label;

  _behaviour = behaviour;
  row->SetActive(false);
}

void InGameConsoleLogItem::SetLogIndex(std::int32_t index) {
  CurrentLogIndex = index;
  if (!_behaviour) return;
  if (auto* rect = _behaviour->RowRectangle.Get()) {
    // The anchor is the content's top edge and y grows upwards, so index 3 sits at -126 with a
    // height of 42.
    rect->SetAnchoredPosition({0, -LOG_ITEM_HEIGHT * static_cast<float>(index)});
    rect->SetSizeWithCurrentAnchors(1, LOG_ITEM_HEIGHT);
  }
  if (auto* bg = _behaviour->BackgroundImage.Get()) bg->color = index % 2 != 0 ? _bgColorOdd : _bgColorEven;
}

void InGameConsoleLogItem::SetLog(const LogEntry& entry, const engine::Color& colour) {
  if (!_behaviour) return;
  _behaviour->_log = entry;
  if (auto* label = _behaviour->LogText.Get()) {
    label->text = entry.Condition;
    label->color = colour;
    label->bold = entry.Type == ConsoleLogType::Exception || entry.Type == ConsoleLogType::Assert;
  }
}

void InGameConsoleLogItem::Enable() {
  if (!_behaviour) return;
  auto* row = _behaviour->gameObject();
  row->SetActive(true);
  row->transform()->SetLocalScale(engine::Vector3(1.0f));
}

void InGameConsoleLogItem::Disable() {
  if (_behaviour) _behaviour->gameObject()->SetActive(false);
}

}  // namespace com::Quillop::InGameConsole::ViewElements
