/*
 * Each finger has its own queue of steps, which the public calls and the text loader fill through
 * Add and which OnInput works off from the front each frame. Run feeds a step's touch to Input and
 * reports whether the step is done; an unfinished step stays in front and holds back the later
 * ones of its finger, but no other finger's. Steps that name an object or a text look it up only
 * when they run, then insert plain touches right behind themselves. OnInput has to run before the
 * router's input step, so that touches fed in a frame can be read in that same frame.
 */
#include "platform/engine/input/TouchScript.h"

#include <cmath>
#include <sstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Scene.h"
#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/TextLabel.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"

namespace engine {
namespace {

// Time for one scroll stroke of RunTapText; a longer way takes more strokes, not longer ones.
constexpr float kScrollDragSeconds = 0.1f;
constexpr float kScrollDragReach = 0.4f;  // of the view's size, so the finger stays inside it

std::string Trimmed(std::string text) {
  auto first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but white space ends here, since substr would throw on a start of npos.
  if (first == std::string::npos) return {};
  auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The label's text as shown; none for a label that is not enabled on an active object.
std::optional<std::string> Shown(GameObject* object) {
  // No value means no usable label, while an empty string means a label that shows nothing;
  // ShowsText and FindByText rely on the difference.
  auto* label = object->GetComponent<TextLabel>();
  if (!label || !label->isActiveAndEnabled()) return std::nullopt;
  return Trimmed(label->shownText());
}

// Compares the whole text, case included, with the object's own label first and then depth first
// with its descendants. The caller must pass the text already trimmed, because only the shown side
// is trimmed here. Inactive children are skipped with everything below them.
bool ShowsText(GameObject* object, const std::string& text) {
  if (auto shown = Shown(object); shown && *shown == text) return true;
  for (Transform* child : object->transform()->children())
    if (child->gameObject()->activeInHierarchy() && ShowsText(child->gameObject(), text)) return true;
  return false;
}

// An enabled click handler on a visible canvas element that takes raycasts.
bool TakesTouches(GameObject* object) {
  // Without a RectTransform the answer is no, so whatever FindByText returns has one; RunTapText
  // dereferences it without a check.
  auto* rt = object->GetComponent<RectTransform>();
  if (!rt) return false;
  const auto& l = rt->ComputeLayout();
  if (!l.onCanvas || !l.visible || !l.blocksRaycasts) return false;
  for (const auto& c : object->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(b))
      return true;
  return false;
}

// Reads a quoted text ("..." with \" and \\ inside); false when there is none.
bool ReadQuoted(std::istream& in, std::string& out) {
  in >> std::ws;
  // Only peeks, so a stream without a quoted text loses no more than its leading white space and
  // out stays unchanged.
  if (in.peek() != '"') return false;
  in.get();
  out.clear();
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    if (c == '"') return true;
    // A backslash makes the next character literal, whatever it is: \" gives a quote, and \n gives
    // the letter n, not a line break.
    if (c == '\\') {
      int next = in.get();
      if (next == std::char_traits<char>::eof()) return false;
      c = next;
    }
    out += static_cast<char>(c);
  }
  return false;  // not closed
}

// The comment's start: the first '#' outside quotes.
std::size_t CommentStart(const std::string& line) {
  // Inside quotes a backslash skips the character after it, so \" does not end the quoted part. In
  // taptext "No \"#1\"" # first, the # before 1 is kept and the one before "first" starts the
  // comment.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (quoted && line[i] == '\\') ++i;
    else if (line[i] == '"') quoted = !quoted;
    else if (!quoted && line[i] == '#') return i;
  }
  return std::string::npos;
}

}  // namespace

TouchScript& TouchScript::Get() {
  PointerRouter::Get();  // touches need the router
  return Engine::Instance().System<TouchScript>();
}

void TouchScript::Add(int finger, Step step) {
  // Zero stands for "as soon as fed". Steps from Load carry their own time, and inserted steps
  // carry over the time of the step they come from, which is already due.
  if (step.notBefore == 0) step.notBefore = Time::realtimeSinceStartup();
  _steps[finger].push_back(std::move(step));
  PointerRouter::Get();
}

void TouchScript::Press(int finger, const Vector2& p) { Add(finger, {Kind::Press, 0, p}); }
void TouchScript::Move(int finger, const Vector2& p) { Add(finger, {Kind::Move, 0, p}); }
void TouchScript::Release(int finger) { Add(finger, {Kind::Release}); }
void TouchScript::Cancel(int finger) { Add(finger, {Kind::Cancel}); }
// The way starts where the finger is when the step begins to run, not where it is at this call, so
// it joins on to the steps queued before it.
void TouchScript::MoveOver(int finger, const Vector2& to, float seconds) {
  Step s{Kind::MoveOver, 0, to};
  s.seconds = seconds;
  Add(finger, s);
}
// The seconds count from the first frame in which the step is at the front of its queue.
void TouchScript::Wait(int finger, float seconds) {
  Step s{Kind::Wait};
  s.seconds = seconds;
  Add(finger, s);
}
void TouchScript::Tap(const Vector2& p, int finger) {
  Press(finger, p);
  Release(finger);
}
// The second argument is an offset: from (540, 960) by (200, 0) ends at (740, 960).
void TouchScript::Drag(const Vector2& from, const Vector2& by, float seconds, int finger) {
  Press(finger, from);
  MoveOver(finger, from + by, seconds);
  Release(finger);
}
// The point is fixed now, at the call. An object that moves before the steps run is tapped at its
// old place, unlike with the tapobject command, which looks it up when it runs.
bool TouchScript::Tap(GameObject* object, int finger) {
  auto p = ScreenPointOf(object);
  if (!p) return false;
  Tap(*p, finger);
  return true;
}
bool TouchScript::Drag(GameObject* object, const Vector2& by, float seconds, int finger) {
  auto p = ScreenPointOf(object);
  if (!p) return false;
  Drag(*p, by, seconds, finger);
  return true;
}

// Only stores the texts; the search waits until RunTapText, so the element need not exist yet.
void TouchScript::TapText(const std::string& text, const std::string& after, int finger) {
  Step s{Kind::TapText};
  s.objectName = text;
  s.anchor = after;
  Add(finger, s);
}

void TouchScript::Type(const std::string& text, int finger) {
  Step s{Kind::Type};
  s.objectName = text;
  Add(finger, s);
}

// One walk over the scene does both searches: until a label contains the anchor, objects are
// tested only for that, afterwards only as targets. The object with the anchor label is therefore
// never the result itself. The text must match a whole label, the anchor only a part: "Call" does
// not find "Call now", but the anchor "Log Count" accepts "Set Buffered Log Count".
GameObject* TouchScript::FindByText(const std::string& text, const std::string& after) {
  if (!Engine::Exists()) return nullptr;
  const std::string wanted = Trimmed(text), anchor = Trimmed(after);
  bool anchorSeen = anchor.empty();
  GameObject* found = nullptr;
  RectTransform::BeginBatch();
  Engine::Instance().scene().ForEachObject(
      [&](GameObject* o) {
        // Leaves only the visit of this object; the walk goes on without effect, and EndBatch is
        // still reached.
        if (found) return;
        if (anchorSeen && TakesTouches(o) && ShowsText(o, wanted)) found = o;
        else if (!anchorSeen)
          if (auto shown = Shown(o); shown && shown->find(anchor) != std::string::npos) anchorSeen = true;
      },
      false);
  RectTransform::EndBatch();
  return found;
}

std::optional<Vector2> TouchScript::ScreenPointOf(GameObject* object) {
  if (!object) return std::nullopt;
  if (auto* rt = object->GetComponent<RectTransform>(); rt && rt->IsOnCanvas()) {
    const auto& l = rt->ComputeLayout();  // an element its masks hide is off screen
    // A rect that merely touches the clip edge has no visible area and counts as hidden.
    if (l.clipped && (l.max.x <= l.clipMin.x || l.min.x >= l.clipMax.x || l.max.y <= l.clipMin.y || l.min.y >= l.clipMax.y))
      return std::nullopt;
    return rt->VisibleScreenRect().center();
  }
  Vector3 world = object->transform()->position();
  // The collider's centre is preferred, as the object's position may lie outside its collider.
  if (auto* c = object->GetComponent<Collider>()) world = c->bounds().center;
  // The first camera in this order that has the point in front of it and within its pixel size
  // decides.
  for (PhysicsRaycaster* r : PhysicsRaycaster::ByDepth()) {
    Camera* cam = r->eventCamera();
    if (!cam) continue;
    Vector3 s = cam->WorldToScreenPoint(world);
    if (s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(cam->pixelWidth()) &&
        s.y <= static_cast<float>(cam->pixelHeight()))
      return Vector2(s.x, s.y);
  }
  return std::nullopt;
}

// Queues stay in the map after they run empty, so each one has to be looked at. Touches already
// fed may still be waiting in the router when this is true.
bool TouchScript::Idle() const {
  for (const auto& [finger, steps] : _steps)
    if (!steps.empty()) return false;
  return true;
}

void TouchScript::OnInput() {
  // One time for all fingers, so steps due together on different fingers run in the same frame.
  double now = Time::realtimeSinceStartup();
  for (auto& [finger, steps] : _steps) {
    // Touches not yet read by the router (it reads one per finger per frame, after this step).
    bool fed = PointerRouter::Get()->HasPendingTouches(finger);
    // Several steps of a finger can run in one frame: a tap feeds its press and its release
    // together, and the router then reads them one frame after the other.
    while (!steps.empty()) {
      Step& s = steps.front();
      // The small allowance keeps rounding in the sum of start and offset from delaying a step by
      // a frame.
      if (now + 1e-9 < s.notBefore) break;
      // A step that reads the screen waits until the touches before it have landed.
      if (fed && (s.kind == Kind::TapText || s.kind == Kind::Type)) break;
      fed = fed || s.kind == Kind::Press || s.kind == Kind::Move || s.kind == Kind::Release || s.kind == Kind::Cancel || s.kind == Kind::MoveOver;
      // The step keeps its progress (started, startTime, startPoint) in the queue and is run again
      // next frame.
      if (!Run(finger, s, now)) break;
      steps.pop_front();
    }
  }
}

// Steps that expand insert at begin() + 1, because OnInput removes the front one after a true
// result. Inserting there invalidates references into the deque, so s must not be used after the
// insert.
bool TouchScript::Run(int finger, Step& s, double now) {
  switch (s.kind) {
    case Kind::Press:
      // Asked before anything is recorded or fed, so a held press leaves no trace and can simply
      // be tried again.
      if (HeldBack(finger, s, now)) return false;
      _positions[finger] = s.point;
      Input::FeedPress(finger, s.point);
      return true;
    case Kind::Move:
      _positions[finger] = s.point;
      Input::FeedMove(finger, s.point);
      return true;
    case Kind::Release: Input::FeedRelease(finger); return true;
    case Kind::Cancel: Input::FeedCancel(finger); return true;
    case Kind::Wait:
      if (!s.started) {
        s.started = true;
        s.startTime = now;
      }
      return now + 1e-9 >= s.startTime + s.seconds;
    case Kind::MoveOver: {
      if (!s.started) {
        s.started = true;
        s.startTime = now;
        s.startPoint = _positions[finger];
        // A move without duration jumps to its end at once, which also keeps the division below
        // from meeting zero. Otherwise the first frame only notes the start and feeds nothing.
        return s.seconds <= 0 ? (Input::FeedMove(finger, s.point), _positions[finger] = s.point, true) : false;
      }
      float f = static_cast<float>((now - s.startTime) / s.seconds);
      // Ends the move when it is as good as there and clamps a late frame. From x 540 to 740 in
      // 0.4 s: after 0.1 s f is 0.25 and x 590; after 0.5 s f would be 1.25, becomes 1 and x is
      // 740.
      if (f > 1.0f - 1e-4f) f = 1.0f;
      Vector2 p = s.startPoint + (s.point - s.startPoint) * f;
      _positions[finger] = p;
      Input::FeedMove(finger, p);
      return f >= 1.0f;
    }
    // Done in every case: a second try after scrolling is a new step in the queue, not this one
    // kept waiting.
    case Kind::TapText: RunTapText(finger, s); return true;
    case Kind::Type: {
      InputField* field = nullptr;
      // The selected object counts only if its field has the focus; otherwise the first focused
      // field in the scene is taken.
      if (GameObject* selected = EventSystem::currentSelectedGameObject())
        if (auto* f = selected->GetComponent<InputField>(); f && f->isFocused()) field = f;
      if (!field)
        for (InputField* f : Engine::Instance().scene().FindObjectsOfType<InputField>())
          if (f->isFocused()) {
            field = f;
            break;
          }
      if (field) field->TypeText(s.objectName);
      else Input::FeedText(s.objectName);
      return true;
    }
    case Kind::TapObject:
    case Kind::DragObject: {
      GameObject* object = GameObject::Find(s.objectName);
      auto p = ScreenPointOf(object);
      // Also covers a name that finds nothing, as ScreenPointOf takes null. The step counts as
      // done, so the finger's later steps still run.
      if (!p) {
        Debug::LogError("Touch script: no object '" + s.objectName + "' on the screen");
        return true;
      }
      // Replace this step by the touches it stands for.
      Step press{Kind::Press, s.notBefore, *p};
      Step release{Kind::Release, s.notBefore};
      auto& steps = _steps[finger];
      if (s.kind == Kind::TapObject) {
        steps.insert(steps.begin() + 1, {press, release});
      } else {
        Step move{Kind::MoveOver, s.notBefore, *p + s.point};
        move.seconds = s.seconds;
        steps.insert(steps.begin() + 1, {press, move, release});
      }
      return true;
    }
  }
  return true;
}

bool TouchScript::HeldBack(int finger, Step& s, double now) const {
  if (!_pressGate) return false;
  // The hold time starts at the first try, not at the step's due time, so a press that was stuck
  // behind earlier steps still gets the full wait.
  if (!s.started) {
    s.started = true;
    s.startTime = now;
  }
  if (now + 1e-9 >= s.startTime + MaxPressHoldSeconds) return false;
  bool held = false;
  // If the gate throws, held keeps its false and the press goes down.
  Guarded([&] { held = _pressGate(finger, s.point); });
  return held;
}

// Works in up to two passes. The first may queue scroll strokes and a copy of the step marked as
// scrolled; the copy searches again, since the element has moved, and then taps or logs an error.
void TouchScript::RunTapText(int finger, Step& s) {
  auto what = [&] { return "\"" + s.objectName + "\"" + (s.anchor.empty() ? "" : " after \"" + s.anchor + "\""); };
  GameObject* element = FindByText(s.objectName, s.anchor);
  if (!element) {
    Debug::LogError("Touch script: no element shows " + what());
    return;
  }
  auto& steps = _steps[finger];
  auto p = ScreenPointOf(element);
  auto* scroll = element->GetComponentInParent<ScrollRect>();
  // A scroll rect without a viewport is its own view.
  RectTransform* view = scroll ? (scroll->viewport ? scroll->viewport.Get() : scroll->GetComponent<RectTransform>()) : nullptr;
  Rect v = view ? view->VisibleScreenRect() : Rect{};
  Rect e = element->GetComponent<RectTransform>()->ScreenRect();
  // An element partly in view still counts as outside while its centre is beyond the view's edge.
  const bool outside = !p || (view && !v.Contains(e.center()));
  // The scrolled mark limits this to one pass: if the list stops at its end with the centre still
  // outside, the visible part is tapped. The size check keeps reach from being zero as a divisor.
  if (outside && view && !s.scrolled && v.width > 0 && v.height > 0) {
    // Drag the view so the element's centre comes to the view's centre, in strokes that
    // start at the view's centre and stay inside it.
    Vector2 shift = v.center() - e.center();
    if (!scroll->horizontal) shift.x = 0;
    if (!scroll->vertical) shift.y = 0;
    Vector2 reach = v.size() * kScrollDragReach;
    // The axis that needs more strokes sets the number. With a view 1000 high, reach is 400; an
    // element 900 away needs 2.25, so 3 strokes of 300, each ending within the 500 between centre
    // and edge.
    int strokes = static_cast<int>(std::ceil(std::max(std::abs(shift.x) / reach.x, std::abs(shift.y) / reach.y)));
    Vector2 stroke = strokes > 0 ? shift / static_cast<float>(strokes) : Vector2(0.0f);
    std::vector<Step> inserted;
    // The router starts no drag below this distance, so a shorter stroke would be a press and
    // release in place, that is, a click on whatever lies at the view's centre.
    if (glm::length(stroke) >= PointerRouter::kDragThreshold) {
      for (int i = 0; i < strokes; ++i) {
        Step move{Kind::MoveOver, s.notBefore, v.center() + stroke};
        move.seconds = kScrollDragSeconds;
        inserted.push_back({Kind::Press, s.notBefore, v.center()});
        inserted.push_back(move);
        inserted.push_back({Kind::Release, s.notBefore});
      }
    }
    // Copied before the insert below, which invalidates s. Queued last, it waits in OnInput until
    // the router has read the strokes.
    Step again = s;
    again.scrolled = true;
    inserted.push_back(again);
    steps.insert(steps.begin() + 1, inserted.begin(), inserted.end());
    return;
  }
  if (!p) {
    Debug::LogError("Touch script: the element that shows " + what() + " is not on the screen");
    return;
  }
  steps.insert(steps.begin() + 1, {Step{Kind::Press, s.notBefore, *p}, Step{Kind::Release, s.notBefore}});
}

// Times count from this call: loaded at 12.0, a line with 2.0 is due at 14.0. Lines are not
// sorted, so for one finger the file order holds, and an early time below a late one waits its
// turn. A bad line does not take back steps already added.
bool TouchScript::Load(std::string_view text) {
  double start = Time::realtimeSinceStartup();
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = CommentStart(line); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    double at;
    std::string command;
    if (!(words >> at)) {
      // Lines that are blank, or blank once the comment is cut, are no error; \r is allowed for
      // files with Windows line ends.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      Debug::LogError("Touch script line " + std::to_string(number) + ": expected a time, got '" + line + "'");
      ok = false;
      continue;
    }
    words >> command;
    auto bad = [&] {
      Debug::LogError("Touch script line " + std::to_string(number) + ": cannot read '" + line + "'");
      ok = false;
    };
    // An infinite time would never come due and would block the finger's queue for good.
    if (!std::isfinite(at) || at < 0) {
      bad();
      continue;
    }
    Step s{Kind::Press, start + at};
    int finger = 0;
    float x, y, dx, dy, seconds;
    if (command == "press" || command == "move") {
      if (!(words >> finger >> x >> y)) { bad(); continue; }
      s.kind = command == "press" ? Kind::Press : Kind::Move;
      s.point = {x, y};
    } else if (command == "release" || command == "cancel") {
      if (!(words >> finger)) { bad(); continue; }
      s.kind = command == "release" ? Kind::Release : Kind::Cancel;
    } else if (command == "moveover") {
      if (!(words >> finger >> x >> y >> seconds) || seconds < 0) { bad(); continue; }
      s.kind = Kind::MoveOver;
      s.point = {x, y};
      s.seconds = seconds;
    } else if (command == "tap") {
      if (!(words >> x >> y)) { bad(); continue; }
      // The finger is optional; when the read fails it stays or becomes 0.
      words >> finger;
      Step release{Kind::Release, start + at};
      s.point = {x, y};
      Add(finger, s);
      Add(finger, release);
      continue;
    } else if (command == "drag") {
      if (!(words >> x >> y >> dx >> dy >> seconds) || seconds < 0) { bad(); continue; }
      words >> finger;
      s.point = {x, y};
      Step move{Kind::MoveOver, start + at, {x + dx, y + dy}};
      move.seconds = seconds;
      Step release{Kind::Release, start + at};
      Add(finger, s);
      Add(finger, move);
      Add(finger, release);
      continue;
    } else if (command == "tapobject" || command == "dragobject") {
      // Read up to the next white space, so a name with a space in it cannot be given here.
      if (!(words >> s.objectName)) { bad(); continue; }
      s.kind = command == "tapobject" ? Kind::TapObject : Kind::DragObject;
      if (s.kind == Kind::DragObject) {
        if (!(words >> dx >> dy >> seconds) || seconds < 0) { bad(); continue; }
        s.point = {dx, dy};
        s.seconds = seconds;
      }
      words >> finger;
    } else if (command == "taptext") {
      if (!ReadQuoted(words, s.objectName)) { bad(); continue; }
      s.kind = Kind::TapText;
      std::string word;
      // The next word may be "after" or already the finger, so the place is kept to go back to. In
      // taptext "Call" 1 the word is "1", the stream is rewound and 1 is read again as the finger.
      std::streampos mark = words.tellg();
      if (words >> word && word == "after") {
        if (!ReadQuoted(words, s.anchor)) { bad(); continue; }
      } else {
        // Reading at the line's end sets the fail state, and seekg does nothing until that is
        // cleared.
        words.clear();
        words.seekg(mark);
      }
      if (!(words >> finger)) finger = 0;
    } else if (command == "type") {
      // No finger is read, so typing joins finger 0's queue and waits for that finger's earlier
      // steps.
      if (!ReadQuoted(words, s.objectName)) { bad(); continue; }
      s.kind = Kind::Type;
    } else {
      bad();
      continue;
    }
    Add(finger, s);
  }
  return ok;
}

}  // namespace engine
