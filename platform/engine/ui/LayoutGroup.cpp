#include "platform/engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {
namespace {
Vector2 AlignFactor(TextAnchor a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) / 2.0f, static_cast<float>(i / 3) / 2.0f};  // x: left..right, y: top..bottom
}
}  // namespace

LayoutGroup::~LayoutGroup() {
  if (_registered && Engine::Exists())
    if (UiSystem* ui = Engine::Instance().FindSystem<UiSystem>()) ui->Unregister(this);
}

void LayoutGroup::OnEnable() {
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

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform()->children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    if (auto* rt = go->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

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
  return {std::max(0.0f, avail.x - used.x) * f.x, std::max(0.0f, avail.y - used.y) * f.y};
}

void LayoutGroup::LayOutLine(int axis, float spacing) {
  // axis 0: a row (left to right), 1: a column (top down); the other axis aligns each child.
  const int cross = 1 - axis;
  auto children = LayoutChildren();
  Vector2 used(0.0f);
  for (auto* c : children) {
    used[axis] += c->sizeDelta()[axis];
    used[cross] = std::max(used[cross], c->sizeDelta()[cross]);
  }
  if (!children.empty()) used[axis] += spacing * static_cast<float>(children.size() - 1);
  Vector2 off = AlignmentOffset(used);
  Rect r = GetComponent<RectTransform>()->rect();
  Vector2 avail(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
  Vector2 start(padding.left, padding.top);
  float along = start[axis] + off[axis];
  float factor = AlignFactor(childAlignment)[cross];
  for (auto* c : children) {
    Vector2 at(0.0f);
    at[axis] = along;
    at[cross] = start[cross] + std::max(0.0f, avail[cross] - c->sizeDelta()[cross]) * factor;
    Place(c, at.x, at.y);
    along += c->sizeDelta()[axis] + spacing;
  }
}

void VerticalLayoutGroup::SetLayout() { LayOutLine(1, spacing); }
void HorizontalLayoutGroup::SetLayout() { LayOutLine(0, spacing); }

void GridLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  Rect r = GetComponent<RectTransform>()->rect();
  float availW = r.width - padding.left - padding.right;
  int columns = 1;
  int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount: columns = count; break;
    case Constraint::FixedRowCount: columns = (n + count - 1) / count; break;
    case Constraint::Flexible: {
      float step = cellSize.x + spacing.x;
      columns = step > 0 ? static_cast<int>(std::floor((availW + spacing.x) / step)) : n;
      break;
    }
  }
  columns = std::clamp(columns, 1, n);
  int rows = (n + columns - 1) / columns;
  Vector2 used(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
  Vector2 off = AlignmentOffset(used);
  for (int i = 0; i < n; ++i) {
    float x = padding.left + off.x + static_cast<float>(i % columns) * (cellSize.x + spacing.x);
    float y = padding.top + off.y + static_cast<float>(i / columns) * (cellSize.y + spacing.y);
    Place(children[static_cast<std::size_t>(i)], x, y, &cellSize);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root) return;
  for (LayoutGroup* g : root->gameObject()->GetComponentsInChildren<LayoutGroup>())
    if (g->isActiveAndEnabled()) g->SetLayout();
}

}  // namespace engine
