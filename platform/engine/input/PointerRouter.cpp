/*
 * Turns fed finger events into the frame's touches and routes each touch to handlers on the
 * objects under it. OnInput first takes the typed text and the queue, then routes each touch as a
 * press, move or release. Each of these hit-tests the screen, updates the hovered objects and
 * calls handlers on the record kept per finger. Handlers may destroy or disable objects, so
 * targets are held as Ref and read again after calls. The static Input and EventSystem functions
 * at the end forward to the running router and return empty results when there is none.
 */
#include "platform/engine/input/PointerRouter.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Guard.h"
#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiSystem.h"

namespace engine {
namespace {

// Handlers of type H on the object that are active and enabled.
template <class H>
std::vector<std::pair<Ref<Behaviour>, H*>> HandlersOn(GameObject* object, bool requireActive = true) {
  // The list is a snapshot, so a handler that adds or removes components does not disturb the loop
  // in Execute. With requireActive false only the component's own enabled flag counts, which lets
  // an inactive object still receive its release.
  std::vector<std::pair<Ref<Behaviour>, H*>> out;
  if (!object) return out;
  for (const auto& c : object->components()) {
    auto* h = dynamic_cast<H*>(c.get());
    if (!h) continue;
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b) continue;
    if (requireActive ? !b->isActiveAndEnabled() : !b->enabled()) continue;
    out.emplace_back(Ref<Behaviour>(b), h);
  }
  return out;
}

template <class H>
bool HasHandler(GameObject* object) {
  if (!object) return false;
  for (const auto& c : object->components())
    if (dynamic_cast<H*>(c.get()))
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) return true;
  return false;
}

// The object itself or its nearest ancestor with a live handler of type H.
template <class H>
GameObject* FindHandlerObject(GameObject* start) {
  for (GameObject* o = start; o; o = o->parentObject())
    if (HasHandler<H>(o)) return o;
  return nullptr;
}

// Sends to the handlers of type H on exactly this object; false when it has none.
template <class H, class F>
bool Execute(GameObject* object, F&& call, bool requireActive = true) {
  auto handlers = HandlersOn<H>(object, requireActive);
  for (auto& [ref, handler] : handlers) {
    // Checked again just before each call, because an earlier handler in the list may have
    // destroyed or disabled this one.
    if (!ref) continue;
    Behaviour* b = ref.Get();
    if (requireActive ? !b->isActiveAndEnabled() : !b->enabled()) continue;
    H* h = handler;  // a named variable: clang 14 cannot capture a structured binding
    Guarded([&] { call(*h); });
  }
  // True when handlers were found at the start, even if some were then skipped.
  return !handlers.empty();
}

// Root-first sibling indices: later in this order is drawn later, so on top.
std::vector<int> HierarchyPath(Transform* t) {
  std::vector<int> path;
  for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

bool Above(Graphic* a, Graphic* b) {
  const auto& la = a->rectTransform()->ComputeLayout();
  const auto& lb = b->rectTransform()->ComputeLayout();
  int sa = la.canvas ? la.canvas->sortingOrder : 0;
  int sb = lb.canvas ? lb.canvas->sortingOrder : 0;
  // Canvas sorting order decides first. On a tie the hierarchy paths do: {0, 2} is above {0, 1,
  // 5}, and a child {0, 1, 5} is above its parent {0, 1}, since a prefix sorts first.
  if (sa != sb) return sa > sb;
  auto pa = HierarchyPath(a->transform()), pb = HierarchyPath(b->transform());
  return std::lexicographical_compare(pb.begin(), pb.end(), pa.begin(), pa.end());
}

}  // namespace

PointerRouter* PointerRouter::Get() { return Engine::Exists() ? &Engine::Instance().System<PointerRouter>() : nullptr; }

// ---- hit tests ----

RaycastResult PointerRouter::RaycastScreenElements(const Vector2& point) const {
  RaycastResult result;
  UiSystem* ui = UiSystem::Get();
  if (!ui) return result;
  Graphic* best = nullptr;
  // The batch spans every ComputeLayout of the loop, those made inside Above included. The loop
  // has no early return, so EndBatch is reached on the normal path.
  RectTransform::BeginBatch();
  for (Graphic* g : ui->graphics()) {
    if (!g || !g->raycastTarget) continue;
    const auto& l = g->rectTransform()->ComputeLayout();
    if (!l.onCanvas || !l.visible || !l.blocksRaycasts) continue;
    if (l.unit.x == 0 || l.unit.y == 0) continue;
    if (!l.Shows(point)) continue;
    if (!best || Above(g, best)) best = g;
  }
  RectTransform::EndBatch();
  if (best) {
    result.gameObject = best->gameObject();
    result.worldPosition = Vector3(point, 0.0f);
    result.screenPosition = point;
    result.isScreenElement = true;
  }
  return result;
}

RaycastResult PointerRouter::Raycast(const Vector2& point) const {
  // A screen element wins over any collider, whatever the distance. A picker, when set, replaces
  // the camera search instead of adding to it.
  RaycastResult r = RaycastScreenElements(point);
  if (r.isValid()) return r;
  auto hit = _picker ? _picker(point) : PickColliderThroughCameras(point);
  if (hit && hit->isValid()) {
    hit->screenPosition = point;
    return *hit;
  }
  RaycastResult none;
  // A miss still carries the point that was tested.
  none.screenPosition = point;
  return none;
}

// ---- touches ----

void PointerRouter::Feed(int kind, int finger, const Vector2& position) { _pending.push_back({kind, finger, position}); }

// Reads the queue so that a finger changes phase at most once per frame; the rest waits in later,
// in order. The kinds are 0 press, 1 move, 2 release and 3 cancel. A press, a move and a release
// fed together thus show as Began, Moved and Ended over three frames.
void PointerRouter::ReadTouches() {
  // An ended or cancelled touch stays listed for the frame that reports it and is dropped here on
  // the next one.
  std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0.0f);
  }
  std::vector<int> handled;
  std::deque<Pending> later;
  while (!_pending.empty()) {
    Pending p = _pending.front();
    _pending.pop_front();
    if (std::find(handled.begin(), handled.end(), p.finger) != handled.end()) {
      // This finger has had its event this frame; consecutive moves merge.
      auto t = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& x) { return x.fingerId == p.finger; });
      // A move may merge only when nothing of this finger is already waiting; otherwise it would
      // overtake, say, a release and a new press queued before it. Merged deltas add up: from x 0,
      // moves to 10 and then 15 give a delta of 15.
      bool merge = p.kind == 1 && t != _touches.end() && t->phase == TouchPhase::Moved &&
                   std::none_of(later.begin(), later.end(), [&](const Pending& q) { return q.finger == p.finger; });
      if (merge) {
        t->deltaPosition += p.position - t->position;
        t->position = p.position;
      } else {
        later.push_back(p);
      }
      continue;
    }
    auto ignored = std::find(_ignoredFingers.begin(), _ignoredFingers.end(), p.finger);
    // A finger refused at its press stays ignored until its own release or cancel, even if the
    // first finger lifts meanwhile.
    if (ignored != _ignoredFingers.end()) {
      if (p.kind >= 2) _ignoredFingers.erase(ignored);
      continue;
    }
    auto t = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& x) { return x.fingerId == p.finger; });
    if (p.kind == 0) {
      if (t != _touches.end()) p.kind = 1;  // already down: a move
      else if (!Application::multiTouchEnabled() && !_touches.empty()) {
        _ignoredFingers.push_back(p.finger);
        continue;
      } else {
        Touch touch;
        touch.fingerId = p.finger;
        touch.position = p.position;
        touch.phase = TouchPhase::Began;
        _touches.push_back(touch);
        handled.push_back(p.finger);
        continue;
      }
    }
    if (t == _touches.end()) continue;  // a move or release of a finger that is not down
    if (p.kind == 1) {
      // A move to the same place does not use up the finger's event for this frame, so a release
      // behind it is still read now.
      if (p.position == t->position) continue;
      t->deltaPosition = p.position - t->position;
      t->position = p.position;
      t->phase = TouchPhase::Moved;
    } else {
      // Releases and cancels are fed with a zero position, so the touch keeps the last one it had.
      t->phase = p.kind == 2 ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    handled.push_back(p.finger);
  }
  _pending = std::move(later);
  // Kept after the last finger lifts, so mousePosition goes on giving the last known place.
  if (!_touches.empty()) _lastPosition = _touches.front().position;
}

bool PointerRouter::HasPendingTouches(int fingerId) const {
  // After the input step, what is left here are events put off to a later frame.
  return std::any_of(_pending.begin(), _pending.end(), [&](const Pending& p) { return p.finger == fingerId; });
}

void PointerRouter::OnInput() {
  // Text fed by handlers during this step goes to the next frame, because the pending text is
  // taken before any routing.
  _frameText = std::move(_pendingText);
  _pendingText.clear();
  ReadTouches();
  // Routing walks a copy, so the loop does not depend on _touches staying unchanged while handlers
  // run.
  auto touches = _touches;
  for (const Touch& t : touches) Guarded([&] { Route(t); });
}

void PointerRouter::Route(const Touch& touch) {
  // The record is made at the finger's first touch and not removed at release, so the queries
  // below still answer afterwards.
  PointerEventData& data = _pointers[touch.fingerId];
  data.pointerId = touch.fingerId;
  switch (touch.phase) {
    case TouchPhase::Began: Press(data, touch); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: Move(data, touch); break;
    case TouchPhase::Ended: Release(data, touch, false); break;
    case TouchPhase::Canceled: Release(data, touch, true); break;
  }
}

void PointerRouter::Press(PointerEventData& data, const Touch& touch) {
  data.position = touch.position;
  data.delta = Vector2(0.0f);
  data.pressPosition = touch.position;
  data.eligibleForClick = true;
  data.dragging = false;
  RaycastResult hit = Raycast(touch.position);
  data.pointerCurrentRaycast = hit;
  data.pointerPressRaycast = hit;
  GameObject* object = hit.gameObject.Get();
  // Enter handlers run before the press is recorded or OnPointerDown is sent.
  UpdateHover(data, object);
  object = hit.gameObject.Get();  // an enter handler may have destroyed it

  GameObject* pressed = FindHandlerObject<IPointerDownHandler>(object);
  // An object that only handles clicks still has to be recorded as pressed, or Release would find
  // no press to turn into a click. A nearer down handler takes precedence: if a child handles down
  // and its parent handles clicks, the child is pressed and the parent gets no click.
  if (!pressed) pressed = FindHandlerObject<IPointerClickHandler>(object);
  data.SetPointerPress(pressed);
  data.rawPointerPress = object;
  data.pointerDrag = FindHandlerObject<IDragHandler>(object);
  _lastDrag[touch.fingerId] = touch.position;
  if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void PointerRouter::Move(PointerEventData& data, const Touch& touch) {
  data.position = touch.position;
  // Tested for stationary touches too, so hover follows objects that move or vanish under a still
  // finger. Drags need a real move.
  RaycastResult hit = Raycast(touch.position);
  data.pointerCurrentRaycast = hit;
  UpdateHover(data, hit.gameObject.Get());
  if (touch.phase != TouchPhase::Moved) return;
  GameObject* dragTarget = data.pointerDrag.Get();
  if (!dragTarget) return;
  Vector2& last = _lastDrag[touch.fingerId];
  if (!data.dragging) {
    // Distance is measured from the press, not the previous frame, so slow movement adds up. Were
    // the threshold 10, a press at x 100 moved to 104 and then 112 would start dragging at 112
    // with a delta of 12.
    if (Vec::Magnitude(Vector3(touch.position - data.pressPosition, 0.0f)) < kDragThreshold) return;
    data.dragging = true;
    data.delta = touch.position - data.pressPosition;
    Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // When the pressed object is itself the drag target the press goes on, and a release over it
    // still clicks.
    if (GameObject* pressed = data.pointerPress(); pressed && pressed != dragTarget) {
      // Dragging something else ends the press without a click.
      Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); }, false);
      data.eligibleForClick = false;
      data.SetPointerPress(nullptr);
      data.rawPointerPress = nullptr;
    }
  } else {
    // Merged moves can end where they began and still have the phase Moved; no drag is sent for
    // them.
    if (touch.position == last) return;
    data.delta = touch.position - last;
  }
  last = touch.position;
  // Read again, since the begin-drag or pointer-up handler may have destroyed the target. The
  // first drag follows the begin in the same frame, with the same delta.
  if (GameObject* target = data.pointerDrag.Get())
    Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

// The order is up, click, end of drag, then exits. The record is cleared only after the first
// three, so those handlers still see the drag state and what was pressed. A cancel sends
// everything but the click.
void PointerRouter::Release(PointerEventData& data, const Touch& touch, bool canceled) {
  data.position = touch.position;
  data.delta = Vector2(0.0f);
  RaycastResult hit = Raycast(touch.position);
  data.pointerCurrentRaycast = hit;
  GameObject* pressed = data.pointerPress();
  if (pressed) {
    // The release reaches the pressed object even when it was deactivated meanwhile.
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); }, false);
    GameObject* over = hit.gameObject.Get();
    // A click needs the release to lead to the same click handler as the press: sliding from a
    // button's icon to its label still counts if both are children without a click handler of
    // their own.
    GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(over);
    // The up handler may have destroyed the pressed object, so it is read again before the click.
    pressed = data.pointerPress();
    if (!canceled && pressed && data.eligibleForClick && clickTarget == pressed)
      Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging)
    if (GameObject* target = data.pointerDrag.Get())
      Execute<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.eligibleForClick = false;
  data.dragging = false;
  // Clearing the press moves the object to lastPress, which is how LastPressedObject finds it
  // after the release.
  data.SetPointerPress(nullptr);
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  UpdateHover(data, nullptr);  // the finger has left the screen
}

void PointerRouter::UpdateHover(PointerEventData& data, GameObject* now) {
  // The objects entered by this finger, ancestors included, root first. Moving from button A to
  // button B in panel P under root R turns R, P, A into R, P, B: only A gets an exit and only B an
  // enter.
  auto& hovered = _hovered[data.pointerId];
  GameObject* before = data.pointerEnter.Get();
  // When the object under the finger was destroyed, both sides are null while its ancestors are
  // still listed; going on then gives them their exits.
  if (before == now && (now || hovered.empty())) return;
  // The lowest common ancestor stays hovered.
  GameObject* common = nullptr;
  // Walking up from the old object, the first one also found above the new object is the lowest
  // common ancestor. It stays null when they share none, and then both whole chains change.
  for (GameObject* a = before; a && !common; a = a->parentObject())
    for (GameObject* b = now; b; b = b->parentObject())
      if (a == b) {
        common = a;
        break;
      }
  if (!now) {
    // The list is copied and cleared before the calls, so handlers already see nothing hovered.
    // Exits go from the innermost object outwards.
    auto leaving = hovered;
    hovered.clear();
    data.pointerEnter = nullptr;
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it)
      if (GameObject* o = it->Get()) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    return;
  }
  // Both chains are gathered as Refs before any handler runs, because a handler may destroy an
  // object whose turn is still to come.
  std::vector<Ref<GameObject>> exits, enters;
  for (GameObject* o = before; o && o != common; o = o->parentObject()) exits.emplace_back(o);
  for (GameObject* o = now; o && o != common; o = o->parentObject()) enters.emplace_back(o);
  std::erase_if(hovered, [&](const Ref<GameObject>& r) {
    return !r || std::find(exits.begin(), exits.end(), r) != exits.end();
  });
  data.pointerEnter = now;
  for (auto& r : exits)
    if (GameObject* o = r.Get()) Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  // Stored root first, though the enter calls below go from the innermost object outwards.
  for (auto it = enters.rbegin(); it != enters.rend(); ++it) hovered.push_back(*it);
  for (auto& r : enters)
    if (GameObject* o = r.Get()) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// ---- selection and simulated clicks ----

bool PointerRouter::SimulateClick(GameObject* object, int pointerId) {
  GameObject* target = FindHandlerObject<IPointerClickHandler>(object);
  // A null object ends here as well, so it can be used freely below.
  if (!target) return false;
  // A local record is used, so the real finger's press, drag and hover are untouched. Only the
  // click is sent, with no down, up or enter around it.
  PointerEventData data;
  data.pointerId = pointerId;
  if (auto* rect = object->GetComponent<RectTransform>(); rect && rect->IsOnCanvas()) {
    // The centre of the object's screen rectangle: x 100 with width 40 gives 120. An object that
    // is not on a canvas keeps position zero.
    Rect r = rect->ScreenRect();
    data.position = data.pressPosition = Vector2(r.x + r.width / 2, r.y + r.height / 2);
  }
  data.pointerCurrentRaycast.gameObject = object;
  data.pointerCurrentRaycast.screenPosition = data.position;
  data.pointerCurrentRaycast.isScreenElement = object->GetComponent<RectTransform>() != nullptr;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  data.pointerEnter = object;
  data.rawPointerPress = object;
  // The press names the object that owns the handler, while the raycast and raw press name the
  // object clicked, as a tap on a child would.
  data.SetPointerPress(target);
  data.eligibleForClick = true;
  return Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

GameObject* EventSystem::currentSelectedGameObject() {
  PointerRouter* r = PointerRouter::Get();
  return r ? r->selected() : nullptr;
}
void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (auto* r = PointerRouter::Get()) r->SetSelected(selected);
}
bool EventSystem::SimulateClick(GameObject* object, int pointerId) {
  PointerRouter* r = PointerRouter::Get();
  return r && object && r->SimulateClick(object, pointerId);
}

// ---- queries ----

const PointerEventData* PointerRouter::PointerData(int finger) const {
  // Looked up with find, so asking about an unknown finger does not create a record for it.
  auto it = _pointers.find(finger);
  return it == _pointers.end() ? nullptr : &it->second;
}
GameObject* PointerRouter::ObjectUnderFinger(int finger) const {
  // The object hit itself, whether or not it has handlers; PressedObject gives the handler's owner
  // instead. The last hit remains readable after the release.
  auto* d = PointerData(finger);
  return d ? d->pointerCurrentRaycast.gameObject.Get() : nullptr;
}
GameObject* PointerRouter::PressRayObject(int finger) const {
  auto* d = PointerData(finger);
  return d ? d->pointerPressRaycast.gameObject.Get() : nullptr;
}
GameObject* PointerRouter::PressedObject(int finger) const {
  auto* d = PointerData(finger);
  return d ? d->pointerPress() : nullptr;
}
GameObject* PointerRouter::LastPressedObject(int finger) const {
  auto* d = PointerData(finger);
  return d ? d->lastPress() : nullptr;
}

// ---- Input ----

int Input::touchCount() {
  PointerRouter* r = PointerRouter::Get();
  return r ? static_cast<int>(r->touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
  // With no engine the count is 0, so this check also guards the Get below.
  if (index < 0 || index >= touchCount()) return {};
  return PointerRouter::Get()->touches()[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
  // A lasting empty list, since the function returns a reference even when there is no router.
  static const std::vector<Touch> none;
  PointerRouter* r = PointerRouter::Get();
  return r ? r->touches() : none;
}
Vector3 Input::mousePosition() {
  PointerRouter* r = PointerRouter::Get();
  return Vector3(r ? r->lastPointerPosition() : Vector2(0.0f), 0.0f);
}
bool Input::GetMouseButton(int button) {
  // Button 0 is the first touch; other buttons are never down. In the frame a touch begins both
  // this and GetMouseButtonDown are true; in the frame it ends only GetMouseButtonUp is.
  if (button != 0 || touchCount() == 0) return false;
  TouchPhase p = GetTouch(0).phase;
  return p != TouchPhase::Ended && p != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && touchCount() > 0 && GetTouch(0).phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
  if (button != 0 || touchCount() == 0) return false;
  TouchPhase p = GetTouch(0).phase;
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
void Input::FeedPress(int f, const Vector2& p) {
  // The kind numbers must match those ReadTouches tests, where 2 and above mean the finger has
  // left. Without an engine the event is dropped, not kept for later.
  if (auto* r = PointerRouter::Get()) r->Feed(0, f, p);
}
void Input::FeedMove(int f, const Vector2& p) {
  if (auto* r = PointerRouter::Get()) r->Feed(1, f, p);
}
void Input::FeedRelease(int f) {
  if (auto* r = PointerRouter::Get()) r->Feed(2, f, {});
}
void Input::FeedCancel(int f) {
  if (auto* r = PointerRouter::Get()) r->Feed(3, f, {});
}
const std::string& Input::inputString() {
  static const std::string none;
  PointerRouter* r = PointerRouter::Get();
  return r ? r->frameText() : none;
}
void Input::FeedText(const std::string& typed) {
  if (auto* r = PointerRouter::Get()) r->FeedText(typed);
}

}  // namespace engine
