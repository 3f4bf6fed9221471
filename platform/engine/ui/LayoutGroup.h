#pragma once
// Layout groups place their active children (top-left anchored) in a column, a row or a
// grid inside their own rect; the engine lays them out at the end of each frame, and
// ForceRebuildLayoutImmediate does it now.
//
// A row or column that controls its children's width (or height) sizes them from their
// layout sizes (see LayoutUtility): between minimum and preferred when room is short, the
// surplus shared by flexible size; otherwise a child keeps its own size. Force-expand makes
// every child at least flexible 1 on that axis, so the children share the surplus (a child
// whose size is not controlled keeps its size, aligned in its share).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/LayoutElement.h"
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
  // The group's own layout sizes on an axis (0 width, 1 height), from its children.
  virtual LayoutUtility::Sizes CalculateSizes(int axis) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  LayoutGroup() { SetFrameCallbacks(CallbackNone); }
  std::vector<RectTransform*> LayoutChildren() const;
  // Places a child's top-left corner at (x, -y) from the group's top-left, in group units.
  void Place(RectTransform* child, float x, float y, const Vector2* size = nullptr) const;
  // Offset that aligns a block of the given size inside the padded rect.
  Vector2 AlignmentOffset(const Vector2& used) const;
  float PaddingOn(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }

 private:
  bool _registered = false;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

 protected:
  // A child's sizes on an axis as this group sees them.
  LayoutUtility::Sizes ChildSizes(RectTransform* child, int axis) const;
  LayoutUtility::Sizes LineSizes(int lineAxis, int axis) const;
  // Children one after another along an axis (0 a row, 1 a column).
  void LayOutLine(int lineAxis);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void SetLayout() override;
  LayoutUtility::Sizes CalculateSizes(int axis) const override { return LineSizes(1, axis); }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void SetLayout() override;
  LayoutUtility::Sizes CalculateSizes(int axis) const override { return LineSizes(0, axis); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  void SetLayout() override;
  // Width: the columns the constraint gives (a flexible grid prefers a square); height: the
  // rows at the current width.
  LayoutUtility::Sizes CalculateSizes(int axis) const override;

 private:
  int ColumnsAtCurrentWidth(int count) const;
};

class LayoutRebuilder {
 public:
  // Fits the content size fitters on this element and below it (children first), then lays
  // out the groups there (parents first).
  static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
