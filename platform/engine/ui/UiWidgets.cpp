// Canvas, canvas group, graphics and the UI registry.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {

Canvas::Canvas() {
  SetFrameCallbacks(CallbackNone);
  // The destructor bumps too, so RectTransform hears of a canvas both coming and going;
  // CanvasGroup and RectMask follow the same pattern.
  RectTransform::BumpStructure();
}
Canvas::~Canvas() { RectTransform::BumpStructure(); }
void Canvas::Awake() { gameObject()->GetOrAddComponent<RectTransform>(); }
void Canvas::ForceUpdateCanvases() {
  if (UiSystem* ui = UiSystem::Get()) ui->RebuildLayouts();
}

CanvasGroup::CanvasGroup() {
  SetFrameCallbacks(CallbackNone);
  RectTransform::BumpStructure();
}
CanvasGroup::~CanvasGroup() { RectTransform::BumpStructure(); }

RectMask::RectMask() {
  SetFrameCallbacks(CallbackNone);
  RectTransform::BumpStructure();
}
RectMask::~RectMask() { RectTransform::BumpStructure(); }
void RectMask::OnEnable() { gameObject()->GetOrAddComponent<RectTransform>(); }

Graphic::Graphic() { SetFrameCallbacks(CallbackNone); }
Graphic::~Graphic() {
  // The registry holds raw pointers, so a graphic still registered must take itself out before it
  // dies. An index of -1 means OnDisable has already done so.
  if (_registryIndex >= 0 && Engine::Exists())
    if (UiSystem* ui = Engine::Instance().FindSystem<UiSystem>()) ui->Unregister(this);
}

RectTransform* Graphic::rectTransform() {
  // Looked up once and then kept; the component is added if the object has none.
  if (!_rect) _rect = gameObject()->GetOrAddComponent<RectTransform>();
  return _rect;
}

void Graphic::Awake() { rectTransform(); }
void Graphic::OnEnable() {
  rectTransform();
  if (UiSystem* ui = UiSystem::Get()) ui->Register(this);
}
void Graphic::OnDisable() {
  if (UiSystem* ui = UiSystem::Get()) ui->Unregister(this);
}

const std::string& Image::spriteName() const {
  // Static, so the returned reference stays valid when there is no sprite.
  static const std::string none;
  return sprite ? sprite->name : none;
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// ---- registry ----

UiSystem* UiSystem::Get() { return Engine::Exists() ? &Engine::Instance().System<UiSystem>() : nullptr; }

void UiSystem::Register(Graphic* g) {
  // An index of 0 or more marks a registered graphic, so a second call adds no duplicate.
  if (g->_registryIndex >= 0) return;
  // Compacts only when holes are many and fill over half the list: 40 holes in 70 slots compact to
  // 30 entries, 40 in 100 stay. The order is kept and each moved graphic gets its new index.
  if (_holes > 32 && _holes * 2 > _graphics.size()) {
    std::size_t out = 0;
    for (Graphic* x : _graphics)
      if (x) {
        x->_registryIndex = static_cast<int>(out);
        _graphics[out++] = x;
      }
    _graphics.resize(out);
    _holes = 0;
  }
  g->_registryIndex = static_cast<int>(_graphics.size());
  _graphics.push_back(g);
}

void UiSystem::Unregister(Graphic* g) {
  if (g->_registryIndex < 0) return;
  // The slot is emptied, not erased, because erasing would shift later graphics away from their
  // stored indexes.
  _graphics[static_cast<std::size_t>(g->_registryIndex)] = nullptr;
  g->_registryIndex = -1;
  ++_holes;
}

void UiSystem::Register(LayoutGroup* group) {
  if (std::find(_groups.begin(), _groups.end(), group) == _groups.end()) _groups.push_back(group);
}

void UiSystem::Unregister(LayoutGroup* group) { std::erase(_groups, group); }

void UiSystem::Register(ContentSizeFitter* fitter) {
  if (std::find(_fitters.begin(), _fitters.end(), fitter) == _fitters.end()) _fitters.push_back(fitter);
}

void UiSystem::Unregister(ContentSizeFitter* fitter) { std::erase(_fitters, fitter); }

void UiSystem::OnEndOfFrame() { RebuildLayouts(); }

namespace {
// A snapshot of the parts by depth, shallow first.
template <class T>
std::vector<std::pair<int, Ref<T>>> ByDepth(const std::vector<T*>& parts) {
  std::vector<std::pair<int, Ref<T>>> order;
  for (T* part : parts) {
    // The part's own transform counts, so a part on a root object has depth 1 and one on its child
    // depth 2.
    int d = 0;
    for (Transform* t = part->transform(); t; t = t->parent()) ++d;
    order.emplace_back(d, Ref<T>(part));
  }
  // Stable, so parts of equal depth keep their registration order.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return order;
}
}  // namespace

void UiSystem::RebuildLayouts() {
  if (!_fitters.empty()) {
    auto fitters = ByDepth(_fitters);
    // Walked backwards for deepest first, so a parent is fitted after its children have their
    // sizes. The snapshot is separate from _fitters, so Fit may change the registry, and a Ref
    // that comes back null is skipped.
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it)
      if (ContentSizeFitter* f = it->second.Get(); f && f->isActiveAndEnabled()) f->Fit();
  }
  if (_groups.empty()) return;
  // Shallow first, as a parent group can set the rects its child groups then lay out in.
  for (auto& [d, ref] : ByDepth(_groups))
    if (LayoutGroup* g = ref.Get(); g && g->isActiveAndEnabled()) g->SetLayout();
}

}  // namespace engine
