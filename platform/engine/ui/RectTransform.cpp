/*
 * Derives an element's screen rect, inherited canvas state and mask clipping by recursion through
 * its parents up to a root canvas. ComputeLayout does this work and the rect queries read its
 * result. Component links are cached until the shared structure epoch or the transform's version
 * changes; layouts are reused only while a batch is open. The setters do not touch the layout
 * stamp, so an element already computed in an open batch keeps its old layout until the batch
 * ends.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectMask.h"

namespace engine {
namespace {
std::uint64_t g_structureEpoch = 1;
std::uint64_t g_batchStamp = 0;  // 0: no batch open
// Raised before use, so a batch never gets stamp 0 and a layout kept from an earlier batch does
// not match a later one.
std::uint64_t g_nextStamp = 1;
}  // namespace

RectTransform::RectTransform() { BumpStructure(); }
// Without this bump, other elements could go on using a cached _parent that points to this one.
RectTransform::~RectTransform() { BumpStructure(); }

void RectTransform::BumpStructure() { ++g_structureEpoch; }
void RectTransform::BeginBatch() { g_batchStamp = ++g_nextStamp; }
void RectTransform::EndBatch() { g_batchStamp = 0; }

void RectTransform::SetOffsetMin(const Vector2& v) {
  // Read first, because the fields it is derived from change below. From size 100 at position 0
  // with a centred pivot, setting -30 gives size 80 and position 10, so the other offset stays 50.
  Vector2 max = offsetMax();
  _sizeDelta = max - v;
  _anchoredPosition = v + _sizeDelta * _pivot;
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  Vector2 min = offsetMin();
  _sizeDelta = v - min;
  _anchoredPosition = min + _sizeDelta * _pivot;
}

void RectTransform::Stretch() {
  _anchorMin = Vector2(0.0f);
  _anchorMax = Vector2(1.0f);
  _anchoredPosition = Vector2(0.0f);
  _sizeDelta = Vector2(0.0f);
}

void RectTransform::RefreshLinks() const {
  std::uint64_t version = transform()->version();
  if (_linkEpoch == g_structureEpoch && _linkVersion == version) return;
  _linkEpoch = g_structureEpoch;
  _linkVersion = version;
  Transform* p = transform()->parent();
  // Only the direct parent object counts: one without a RectTransform cuts the chain to the
  // canvas.
  _parent = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
  _canvasHere = gameObject()->GetComponent<Canvas>();
  _groupHere = gameObject()->GetComponent<CanvasGroup>();
  _scalerHere = gameObject()->GetComponent<CanvasScaler>();
  _maskHere = gameObject()->GetComponent<RectMask>();
}

bool RectTransform::Layout::Shows(const Vector2& p) const {
  if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
  return !clipped || (p.x >= clipMin.x && p.x <= clipMax.x && p.y >= clipMin.y && p.y <= clipMax.y);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  RectTransform* parent = parentRect();
  float parentSize = parent ? parent->rect().size()[axis] : 0.0f;
  Vector2 delta = _sizeDelta;
  // The anchors already give part of the size: anchors 0..1 in a parent 300 wide need a delta of
  // -100 for a size of 200. The pivot point stays where it is.
  delta[axis] = size - (_anchorMax[axis] - _anchorMin[axis]) * parentSize;
  _sizeDelta = delta;
}

RectTransform* RectTransform::parentRect() const {
  RefreshLinks();
  return _parent;
}

const RectTransform::Layout& RectTransform::ComputeLayout() const {
  if (g_batchStamp != 0 && _layoutStamp == g_batchStamp) return _layout;
  RefreshLinks();
  Layout out;
  const Layout* parent = _parent ? &_parent->ComputeLayout() : nullptr;
  if (parent) {
    out = *parent;
    out.onCanvas = parent->onCanvas;
  }
  if (_canvasHere) {
    out.canvas = _canvasHere;
    out.visible = (!parent || parent->visible) && _canvasHere->enabled();
  }
  if (_groupHere && _groupHere->isActiveAndEnabled()) {
    out.alpha *= _groupHere->alpha;
    if (!_groupHere->blocksRaycasts) out.blocksRaycasts = false;
    if (!_groupHere->interactable) out.interactable = false;
  }
  Vector3 s3 = transform()->localScale();
  Vector2 scale(s3.x, s3.y);
  if (_canvasHere && (!parent || !parent->onCanvas)) {
    // A root canvas covers the screen.
    out.rootCanvas = _canvasHere;
    out.onCanvas = true;
    out.min = Vector2(0.0f);
    out.max = Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    float factor = _scalerHere && _scalerHere->isActiveAndEnabled() ? _scalerHere->ScaleFactor() : 1.0f;
    out.unit = Vector2(factor);
    out.clipped = false;
  } else if (parent && parent->onCanvas) {
    Vector2 psize = parent->max - parent->min;
    Vector2 aMin = parent->min + _anchorMin * psize;
    Vector2 aMax = parent->min + _anchorMax * psize;
    // In a parent spanning 0..1000 pixels with unit 2, an element with centred anchors and pivot,
    // size 100, position 10 and scale 1 has its pivot point at 520 and spans 420..620.
    Vector2 size = (aMax - aMin) + _sizeDelta * parent->unit;
    Vector2 pivotPoint = aMin + (aMax - aMin) * _pivot + _anchoredPosition * parent->unit;
    Vector2 scaled = size * scale;
    out.min = pivotPoint - _pivot * scaled;
    out.max = out.min + scaled;
    // A negative scale swaps the corners, but Shows and the clipping need min below max.
    if (out.max.x < out.min.x) std::swap(out.min.x, out.max.x);
    if (out.max.y < out.min.y) std::swap(out.min.y, out.max.y);
    out.unit = parent->unit * scale;
    if (_maskHere && _maskHere->isActiveAndEnabled()) {
      Vector2 lo = out.clipped ? glm::max(out.clipMin, out.min) : out.min;
      Vector2 hi = out.clipped ? glm::min(out.clipMax, out.max) : out.max;
      out.clipped = true;
      out.clipMin = lo;
      // Masks that do not overlap leave an empty clip instead of an inverted one.
      out.clipMax = glm::max(lo, hi);
    }
  } else {
    out = Layout{};
    out.onCanvas = false;
  }
  _layout = out;
  _layoutStamp = g_batchStamp;
  return _layout;
}

Rect RectTransform::ScreenRect() const {
  const Layout& l = ComputeLayout();
  if (!l.onCanvas) return {};
  return {l.min.x, l.min.y, l.max.x - l.min.x, l.max.y - l.min.y};
}

Rect RectTransform::VisibleScreenRect() const {
  const Layout& l = ComputeLayout();
  if (!l.onCanvas) return {};
  Vector2 lo = l.min, hi = l.max;
  if (l.clipped) {
    lo = glm::max(lo, l.clipMin);
    hi = glm::min(hi, l.clipMax);
  }
  hi = glm::max(lo, hi);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::PixelScale() const { return ComputeLayout().unit; }
bool RectTransform::IsOnCanvas() const { return ComputeLayout().onCanvas; }

Rect RectTransform::rect() const {
  const Layout& l = ComputeLayout();
  Vector2 size = _sizeDelta;
  // Below a root canvas the size comes from the anchors and the parent, so the element's own scale
  // does not enter. A root canvas divides its pixels by its unit: 1920 at factor 2 gives 960. Off
  // a canvas the plain size delta stands.
  if (l.onCanvas && _parent && !(l.rootCanvas == _canvasHere && _canvasHere)) {
    const Layout& p = _parent->ComputeLayout();
    // The unit keeps the sign of a negative scale and is 0 at scale 0, hence the absolute value
    // and the floor.
    Vector2 psize = (p.max - p.min) / glm::max(glm::abs(p.unit), Vector2(1e-6f));
    size = (_anchorMax - _anchorMin) * psize + _sizeDelta;
  } else if (l.onCanvas) {
    size = (l.max - l.min) / glm::max(glm::abs(l.unit), Vector2(1e-6f));
  }
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
