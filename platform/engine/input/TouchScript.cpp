#include "platform/engine/input/TouchScript.h"

#include <sstream>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"

namespace engine {

TouchScript& TouchScript::Get() {
  PointerRouter::Get();  // touches need the router
  return Engine::Instance().System<TouchScript>();
}

void TouchScript::Add(int finger, Step step) {
  if (step.notBefore == 0) step.notBefore = Time::realtimeSinceStartup();
  _steps[finger].push_back(std::move(step));
  PointerRouter::Get();
}

void TouchScript::Press(int finger, const Vector2& p) { Add(finger, {Kind::Press, 0, p}); }
void TouchScript::Move(int finger, const Vector2& p) { Add(finger, {Kind::Move, 0, p}); }
void TouchScript::Release(int finger) { Add(finger, {Kind::Release}); }
void TouchScript::Cancel(int finger) { Add(finger, {Kind::Cancel}); }
void TouchScript::MoveOver(int finger, const Vector2& to, float seconds) {
  Step s{Kind::MoveOver, 0, to};
  s.seconds = seconds;
  Add(finger, s);
}
void TouchScript::Wait(int finger, float seconds) {
  Step s{Kind::Wait};
  s.seconds = seconds;
  Add(finger, s);
}
void TouchScript::Tap(const Vector2& p, int finger) {
  Press(finger, p);
  Release(finger);
}
void TouchScript::Drag(const Vector2& from, const Vector2& by, float seconds, int finger) {
  Press(finger, from);
  MoveOver(finger, from + by, seconds);
  Release(finger);
}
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

std::optional<Vector2> TouchScript::ScreenPointOf(GameObject* object) {
  if (!object) return std::nullopt;
  if (auto* rt = object->GetComponent<RectTransform>(); rt && rt->IsOnCanvas()) {
    const auto& l = rt->ComputeLayout();  // an element its masks hide is off screen
    if (l.clipped && (l.max.x <= l.clipMin.x || l.min.x >= l.clipMax.x || l.max.y <= l.clipMin.y || l.min.y >= l.clipMax.y))
      return std::nullopt;
    return rt->VisibleScreenRect().center();
  }
  Vector3 world = object->transform()->position();
  if (auto* c = object->GetComponent<Collider>()) world = c->bounds().center;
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

bool TouchScript::Idle() const {
  for (const auto& [finger, steps] : _steps)
    if (!steps.empty()) return false;
  return true;
}

void TouchScript::OnInput() {
  double now = Time::realtimeSinceStartup();
  for (auto& [finger, steps] : _steps) {
    while (!steps.empty()) {
      Step& s = steps.front();
      if (now + 1e-9 < s.notBefore) break;
      if (!Run(finger, s, now)) break;
      steps.pop_front();
    }
  }
}

bool TouchScript::Run(int finger, Step& s, double now) {
  switch (s.kind) {
    case Kind::Press:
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
        return s.seconds <= 0 ? (Input::FeedMove(finger, s.point), _positions[finger] = s.point, true) : false;
      }
      float f = static_cast<float>((now - s.startTime) / s.seconds);
      if (f > 1.0f - 1e-4f) f = 1.0f;
      Vector2 p = s.startPoint + (s.point - s.startPoint) * f;
      _positions[finger] = p;
      Input::FeedMove(finger, p);
      return f >= 1.0f;
    }
    case Kind::TapObject:
    case Kind::DragObject: {
      GameObject* object = GameObject::Find(s.objectName);
      auto p = ScreenPointOf(object);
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

bool TouchScript::Load(std::string_view text) {
  double start = Time::realtimeSinceStartup();
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++number;
    auto hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    double at;
    std::string command;
    if (!(words >> at)) {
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
      if (!(words >> s.objectName)) { bad(); continue; }
      s.kind = command == "tapobject" ? Kind::TapObject : Kind::DragObject;
      if (s.kind == Kind::DragObject) {
        if (!(words >> dx >> dy >> seconds) || seconds < 0) { bad(); continue; }
        s.point = {dx, dy};
        s.seconds = seconds;
      }
      words >> finger;
    } else {
      bad();
      continue;
    }
    Add(finger, s);
  }
  return ok;
}

}  // namespace engine
