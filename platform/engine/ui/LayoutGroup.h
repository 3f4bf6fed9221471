#pragma once
// Layout groups place their active children (top-left anchored) in a column, a row or a
// grid inside their own rect; the engine lays them out at the end of each frame, and
// ForceRebuildLayoutImmediate does it now.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
 public:
  ~LayoutGroup() override;
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void SetLayout() = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  LayoutGroup() { SetFrameCallbacks(CallbackNone); }
  std::vector<RectTransform*> LayoutChildren() const;
  // Places a child's top-left corner at (x, -y) from the group's top-left, in group units.
  void Place(RectTransform* child, float x, float y, const Vector2* size = nullptr) const;
  // Offset that aligns a block of the given size inside the padded rect.
  Vector2 AlignmentOffset(const Vector2& used) const;
  // Children one after another along an axis (0 a row, 1 a column).
  void LayOutLine(int axis, float spacing);

 private:
  bool _registered = false;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  void SetLayout() override;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  void SetLayout() override;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  void SetLayout() override;
};

class LayoutRebuilder {
 public:
  // Lays out the groups on this element and below it, parents first.
  static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
