/*
 * Measures UI elements, places the children of layout groups in rows, columns or grids, and
 * resizes elements to fit their content. Measuring goes up the tree: GetSizes asks a group, which
 * builds its sizes from those of its children. Placing goes down: a group reads its own current
 * rect and writes anchors, size and position into its direct children. Groups and fitters register
 * with the UiSystem when enabled. Measured sizes are not stored, so each pass works from the rects
 * as they stand.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {
namespace {
// The enum runs row by row, three to a row, so the remainder gives the column and the quotient the
// row: MiddleRight is 5, giving x 2/2 = 1 and y 1/2 = 0.5.
Vector2 AlignFactor(TextAnchor a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) / 2.0f, static_cast<float>(i / 3) / 2.0f};  // x: left..right, y: top..bottom
}
}  // namespace

// ---- layout sizes ----

LayoutUtility::Sizes LayoutUtility::GetSizes(RectTransform* rect, int axis) {
  Sizes s;
  if (!rect) return s;
  GameObject* go = rect->gameObject();
  if (auto* group = go->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
    s = group->CalculateSizes(axis);
  else if (auto* label = go->GetComponent<TextLabel>(); label && label->isActiveAndEnabled())
    s.preferred = label->PreferredSize()[axis];
  // Applied last, so sizes set by hand replace the measured ones one by one, while a negative
  // value leaves the measured one standing.
  if (auto* e = go->GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
    float min = axis == 0 ? e->minWidth : e->minHeight;
    float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
  }
  // A minimum of 50 with a preferred size of 30 gives 50 for both. The std::clamp in LayOutLine
  // needs this order.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

// ---- groups ----

LayoutGroup::~LayoutGroup() {
  // OnDisable clears the flag, so this acts only for a group destroyed while still registered, and
  // only while an engine exists.
  if (_registered && Engine::Exists())
    if (UiSystem* ui = Engine::Instance().FindSystem<UiSystem>()) ui->Unregister(this);
}

void LayoutGroup::OnEnable() {
  // AlignmentOffset, LayOutLine and ColumnsAtCurrentWidth use this component without a null check.
  gameObject()->GetOrAddComponent<RectTransform>();
  if (UiSystem* ui = UiSystem::Get()) {
    ui->Register(this);
    _registered = true;
  }
}

void LayoutGroup::OnDisable() {
  if (UiSystem* ui = UiSystem::Get()) ui->Unregister(this);
  _registered = false;
}

// Sibling order is layout order. Children without a RectTransform are left out, and only a child's
// own active flag counts, not its parents'.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

// With both anchors on the parent's top-left corner, the size delta is the actual size and the
// anchored position runs from that corner to the pivot. A 100 by 40 child with a centred pivot at
// x 10, y 20 gets (10 + 50, -(20 + 20)) = (60, -40).
void LayoutGroup::Place(RectTransform* child, float x, float y, const Vector2* size) const {
  child->SetAnchors(Vector2(0, 1), Vector2(0, 1));
  if (size) child->SetSizeDelta(*size);
  Vector2 s = child->sizeDelta();
  Vector2 pivot = child->pivot();
  child->SetAnchoredPosition({x + pivot.x * s.x, -(y + (1 - pivot.y) * s.y)});
}

Vector2 LayoutGroup::AlignmentOffset(const Vector2& used) const {
  Rect r = GetComponent<RectTransform>()->rect();
  Vector2 avail(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
  Vector2 f = AlignFactor(childAlignment);
  // Clamped at 0, so a block too big for the padded rect starts at its top-left and overflows
  // right and down.
  return {std::max(0.0f, avail.x - used.x) * f.x, std::max(0.0f, avail.y - used.y) * f.y};
}

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  LayoutUtility::Sizes s;
  if (control) {
    s = LayoutUtility::GetSizes(child, axis);
  } else {
    // Equal minimum and preferred sizes keep a child that is not controlled from shrinking when
    // room is short.
    s.min = s.preferred = child->sizeDelta()[axis];
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutUtility::Sizes HorizontalOrVerticalLayoutGroup::LineSizes(int lineAxis, int axis) const {
  LayoutUtility::Sizes total;
  auto children = LayoutChildren();
  for (RectTransform* c : children) {
    LayoutUtility::Sizes s = ChildSizes(c, axis);
    if (axis == lineAxis) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  if (axis == lineAxis && !children.empty()) {
    total.min += spacing * static_cast<float>(children.size() - 1);
    total.preferred += spacing * static_cast<float>(children.size() - 1);
  }
  total.min += PaddingOn(axis);
  total.preferred = std::max(total.min, total.preferred + PaddingOn(axis));
  return total;
}

void HorizontalOrVerticalLayoutGroup::LayOutLine(int lineAxis) {
  // Positions and sizes are measured from the group's top-left corner, y downwards.
  auto children = LayoutChildren();
  if (children.empty()) return;
  const Vector2 rectSize = GetComponent<RectTransform>()->rect().size();
  const Vector2 factor = AlignFactor(childAlignment);
  const Vector2 start(padding.left, padding.top);
  std::vector<Vector2> at(children.size(), Vector2(0.0f)), size(children.size(), Vector2(0.0f));
  for (int axis = 0; axis < 2; ++axis) {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float inner = rectSize[axis] - PaddingOn(axis);
    if (axis == lineAxis) {
      LayoutUtility::Sizes total = LineSizes(lineAxis, axis);
      // The totals include padding and spacing, so they are compared with the full rect, not with
      // the inner room.
      const float surplus = rectSize[axis] - total.preferred;
      float along = start[axis], perFlexible = 0;
      if (surplus > 0) {
        // Without flexible children the whole line shifts by the alignment. Otherwise a surplus of
        // 60 over flexible sizes 1 and 2 adds 20 and 40.
        if (total.flexible <= 0) along += surplus * factor[axis];
        else perFlexible = surplus / total.flexible;
      }
      // Short of room, every child shrinks from its preferred towards its minimum size.
      float toPreferred = total.preferred > total.min ? std::clamp((rectSize[axis] - total.min) / (total.preferred - total.min), 0.0f, 1.0f) : 1.0f;
      // Two children of minimum 50 and preferred 100 in a row 150 wide, without padding or
      // spacing: toPreferred is (150 - 100) / (200 - 100) = 0.5, so each gets 75. Below the total
      // minimum it is 0, and the line overflows.
      for (std::size_t i = 0; i < children.size(); ++i) {
        LayoutUtility::Sizes s = ChildSizes(children[i], axis);
        float share = s.min + (s.preferred - s.min) * toPreferred + s.flexible * perFlexible;
        float own = control ? share : children[i]->sizeDelta()[axis];
        size[i][axis] = own;
        at[i][axis] = along + (share - own) * factor[axis];
        along += share + spacing;
      }
    } else {
      for (std::size_t i = 0; i < children.size(); ++i) {
        LayoutUtility::Sizes s = ChildSizes(children[i], axis);
        // A flexible child fills the inner room, another stops at its preferred size, and neither
        // goes below its minimum. With 200 inside, minimum 50 and preferred 120, that is 200 or
        // 120.
        float room = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
        float own = control ? room : children[i]->sizeDelta()[axis];
        size[i][axis] = own;
        at[i][axis] = start[axis] + std::max(0.0f, inner - own) * factor[axis];
      }
    }
  }
  for (std::size_t i = 0; i < children.size(); ++i) Place(children[i], at[i].x, at[i].y, &size[i]);
}

void VerticalLayoutGroup::SetLayout() { LayOutLine(1); }
void HorizontalLayoutGroup::SetLayout() { LayOutLine(0); }

int GridLayoutGroup::ColumnsAtCurrentWidth(int n) const {
  Rect r = GetComponent<RectTransform>()->rect();
  float availW = r.width - padding.left - padding.right;
  int columns = 1;
  int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount: columns = count; break;
    case Constraint::FixedRowCount: columns = (n + count - 1) / count; break;
    case Constraint::Flexible: {
      float step = cellSize.x + spacing.x;
      // A row has one gap fewer than it has columns, so one gap is added before dividing: (320 +
      // 10) / 110 gives 3 columns of 100 with gaps of 10.
      columns = step > 0 ? static_cast<int>(std::floor((availW + spacing.x) / step)) : n;
      break;
    }
  }
  // At least 1 even without children, because the callers divide by it.
  return std::clamp(columns, 1, std::max(1, n));
}

LayoutUtility::Sizes GridLayoutGroup::CalculateSizes(int axis) const {
  LayoutUtility::Sizes s;
  int n = static_cast<int>(LayoutChildren().size());
  int count = std::max(1, constraintCount);
  auto span = [&](int cells) {
    return cells <= 0 ? 0.0f : static_cast<float>(cells) * cellSize[axis] + static_cast<float>(cells - 1) * spacing[axis];
  };
  if (axis == 0) {
    int minColumns = 1, columns = 1;
    switch (constraint) {
      case Constraint::FixedColumnCount: minColumns = columns = count; break;
      case Constraint::FixedRowCount: minColumns = columns = (n + count - 1) / count; break;
      case Constraint::Flexible: columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))); break;
    }
    if (n == 0) minColumns = columns = 0;
    s.min = PaddingOn(0) + span(minColumns);
    s.preferred = PaddingOn(0) + span(columns);
  } else {
    int columns = ColumnsAtCurrentWidth(n);
    int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    s.min = s.preferred = PaddingOn(1) + span(rows);
  }
  return s;
}

void GridLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = ColumnsAtCurrentWidth(n);
  int rows = (n + columns - 1) / columns;
  Vector2 used(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
  Vector2 off = AlignmentOffset(used);
  // Cells fill row by row: with 4 columns, child 5 lands in column 1 of row 1. A last row that is
  // not full still starts at the common left edge.
  for (int i = 0; i < n; ++i) {
    float x = padding.left + off.x + static_cast<float>(i % columns) * (cellSize.x + spacing.x);
    float y = padding.top + off.y + static_cast<float>(i / columns) * (cellSize.y + spacing.y);
    Place(children[static_cast<std::size_t>(i)], x, y, &cellSize);
  }
}

// ---- content size fitter ----

ContentSizeFitter::~ContentSizeFitter() {
  if (_registered && Engine::Exists())
    if (UiSystem* ui = Engine::Instance().FindSystem<UiSystem>()) ui->Unregister(this);
}

void ContentSizeFitter::OnEnable() {
  gameObject()->GetOrAddComponent<RectTransform>();
  if (UiSystem* ui = UiSystem::Get()) {
    ui->Register(this);
    _registered = true;
  }
}

void ContentSizeFitter::OnDisable() {
  if (UiSystem* ui = UiSystem::Get()) ui->Unregister(this);
  _registered = false;
}

void ContentSizeFitter::Fit() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // Width goes first because the height of a flexible grid depends on the width just set.
  for (int axis = 0; axis < 2; ++axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) continue;
    LayoutUtility::Sizes s = LayoutUtility::GetSizes(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  auto fitters = root->gameObject()->GetComponentsInChildren<ContentSizeFitter>();
  // Reversed, so that inner elements have their fitted size before an outer one measures them.
  for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
    if ((*it)->isActiveAndEnabled()) (*it)->Fit();
  // Laying out a group can resize the groups inside it, and those read their own rect when their
  // turn comes.
  for (LayoutGroup* g : root->gameObject()->GetComponentsInChildren<LayoutGroup>())
    if (g->isActiveAndEnabled()) g->SetLayout();
}

}  // namespace engine
