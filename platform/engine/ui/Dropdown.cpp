/*
 * Keeps a chosen index within the options, shows its text on the caption and opens a scrolling
 * list of entries to choose from. Show finds a canvas, builds the list's objects when there are
 * none under it, then has FillList place and fill them. Hide only deactivates the list, so the
 * next opening reuses it. A click on an entry goes back through its owner to Choose, which sets
 * the value and closes the list.
 */
#include "platform/engine/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/TextLabel.h"

namespace engine {
namespace {
RectTransform* StretchedChild(const std::string& name, Transform* parent) {
  auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->Stretch();
  return rt;
}
// Anchored to the parent's top edge and stretched across, pivot at the top middle.
void TopBand(RectTransform* rt, float y, float height) {
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetAnchoredPosition({0, y});
  rt->SetSizeDelta({0, height});
}
}  // namespace

void Dropdown::SetValueWithoutNotify(int value) {
  // Never below 0, so the clamp has a valid range without options and the value becomes 0.
  int last = std::max(0, static_cast<int>(options.size()) - 1);
  _value = std::clamp(value, 0, last);
  RefreshShownValue();
  // An open list is filled again so that the selected background moves to the new entry.
  if (IsExpanded()) FillList();
}

void Dropdown::SetValue(int value) {
  int before = _value;
  SetValueWithoutNotify(value);
  // Compared after clamping: with three options and a value of 2, SetValue(9) ends at 2 again and
  // nobody is notified.
  if (_value != before) onValueChanged.Invoke(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  _value = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (TextLabel* caption = captionText.Get())
    caption->text = _value >= 0 && _value < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(_value)].text : "";
}

// The list's own active flag is the open state; a list that was never built, or is gone, counts as
// closed.
bool Dropdown::IsExpanded() const {
  GameObject* l = _list.Get();
  return l && l->activeSelf();
}

void Dropdown::Show() {
  if (!IsInteractable() || IsExpanded()) return;
  Canvas* under = listCanvas.Get();
  if (!under)
    if (auto* rt = GetComponent<RectTransform>()) under = rt->ComputeLayout().rootCanvas;
  if (!under) {
    Debug::LogError("Dropdown '" + gameObject()->name + "': not under a canvas; the list does not open");
    return;
  }
  // The list is kept between openings but belongs to one canvas; when the canvas to open under has
  // changed, the old list is destroyed and a new one built there.
  if (!_list || _list->transform()->parent() != under->transform()) {
    if (_list) Destroy(_list);
    BuildList(under);
  }
  // Set on each opening, so a changed listSortingOrder also reaches a list built earlier.
  _list->GetComponent<Canvas>()->sortingOrder = listSortingOrder;
  _list->SetActive(true);
  FillList();
}

void Dropdown::Hide() {
  if (GameObject* l = _list.Get()) l->SetActive(false);
}

void Dropdown::BuildList(Canvas* under) {
  auto* go = GameObject::Create(look.listName, under->transform());
  go->AddComponent<RectTransform>();
  go->AddComponent<Canvas>();
  auto* scroll = go->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  RectTransform* content = StretchedChild(look.contentName, go->transform());
  content->gameObject()->AddComponent<Image>()->color = Color::Clear();  // catches drags between entries
  scroll->content = content;
  _list = go;
  _content = content->gameObject();
  // The old entries lay under the previous list's content; FillList must create new ones under
  // this content.
  _items.clear();
}

void Dropdown::FillList() {
  GameObject* listObject = _list.Get();
  GameObject* contentObject = _content.Get();
  auto* own = GetComponent<RectTransform>();
  if (!listObject || !contentObject || !own) return;
  // Placed in the list canvas's parent units, from the dropdown's screen rect.
  auto* listRt = listObject->GetComponent<RectTransform>();
  RectTransform* parent = listRt->parentRect();
  Rect p = parent ? parent->ScreenRect() : Rect{};
  Vector2 unit = parent ? parent->PixelScale() : Vector2(1.0f);
  // A divisor for turning pixels into the parent's units: the sign of a mirrored scale is dropped,
  // and a zero scale cannot cause a division by zero.
  unit = glm::max(glm::abs(unit), Vector2(1e-6f));
  Rect d = own->ScreenRect();
  const float itemHeight = look.itemHeight > 0 ? look.itemHeight : d.height / unit.y;
  const int n = static_cast<int>(options.size());
  const float room = (d.y - p.y) / unit.y;  // below the dropdown
  // As tall as all entries, limited to the room below, yet at least one entry high. Ten entries of
  // 40 with 250 units of room give 250, and the rest is scrolled to; with only 10 units of room
  // the height is 40.
  const float height = std::min(itemHeight * static_cast<float>(n), std::max(itemHeight, room));
  listRt->SetAnchors({0, 0}, {0, 0});
  listRt->SetPivot({0, 1});
  // With the anchors at the parent's lower left corner and the pivot at the list's top left, this
  // puts the list's top edge on the dropdown's bottom edge.
  listRt->SetAnchoredPosition({(d.x - p.x) / unit.x, (d.y - p.y) / unit.y});
  listRt->SetSizeDelta({d.width / unit.x, height});

  auto* content = contentObject->GetComponent<RectTransform>();
  TopBand(content, 0, itemHeight * static_cast<float>(n));
  for (int i = 0; i < n; ++i) {
    // Entries are created only where the pool has none, or where the one it had is gone; the
    // others are reused.
    if (i >= static_cast<int>(_items.size()) || !_items[static_cast<std::size_t>(i)]) {
      auto* item = GameObject::Create(look.itemName, content->transform());
      item->AddComponent<RectTransform>();
      item->AddComponent<DropdownItem>();
      StretchedChild(look.itemBackgroundName, item->transform())->gameObject()->AddComponent<Image>();
      StretchedChild(look.itemSelectedBackgroundName, item->transform())->gameObject()->AddComponent<Image>();
      auto* label = StretchedChild(look.itemTextName, item->transform())->gameObject()->AddComponent<TextLabel>();
      label->alignment = TextAnchor::MiddleCenter;
      if (i < static_cast<int>(_items.size())) _items[static_cast<std::size_t>(i)] = item;
      else _items.emplace_back(item);
    }
    GameObject* item = _items[static_cast<std::size_t>(i)].Get();
    item->SetActive(true);
    // Entries stack downwards from the content's top: at a height of 40 the third one (index 2)
    // sits at -80.
    TopBand(item->GetComponent<RectTransform>(), -itemHeight * static_cast<float>(i), itemHeight);
    auto* entry = item->GetComponent<DropdownItem>();
    // Everything from here is written on each fill, for reused entries too, so changes to the
    // options, the look or the value show.
    entry->owner = this;
    entry->index = i;
    Transform* t = item->transform();
    t->Find(look.itemBackgroundName)->gameObject()->GetComponent<Image>()->color = look.itemBackgroundColor;
    GameObject* selected = t->Find(look.itemSelectedBackgroundName)->gameObject();
    selected->GetComponent<Image>()->color = look.itemSelectedBackgroundColor;
    selected->SetActive(i == _value);
    auto* label = t->Find(look.itemTextName)->gameObject()->GetComponent<TextLabel>();
    label->text = options[static_cast<std::size_t>(i)].text;
    label->color = look.itemTextColor;
    label->fontSize = look.itemFontSize;
  }
  // Entries left over from a longer option list are hidden, not destroyed, and serve again when
  // the options grow.
  for (std::size_t i = static_cast<std::size_t>(n); i < _items.size(); ++i)
    if (GameObject* extra = _items[i].Get()) extra->SetActive(false);
}

void Dropdown::Choose(int index) {
  // The value is set while the list is still open, so onValueChanged listeners run before it
  // closes.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsExpanded()) Hide();
  else Show();
}

// The list lies under the canvas, not under the dropdown, so it has to be closed explicitly here,
// and destroyed explicitly in OnDestroy.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::OnDestroy() {
  if (_list) Destroy(_list);
}

void DropdownItem::OnPointerClick(const PointerEventData&) {
  if (Dropdown* d = owner.Get()) d->Choose(index);
}

}  // namespace engine
