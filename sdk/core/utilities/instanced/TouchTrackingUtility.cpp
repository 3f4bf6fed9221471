/*
 * Polls a replaceable touch source once a frame and turns the phase of its last touch into static
 * events. The source and both events are shared by the whole process, so subscribers need no
 * instance.
 */
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"

namespace com::quillop::sdk::utilities::instanced {
namespace {
// The engine's touch list of the frame.
std::vector<TrackedTouch> EngineTouches() {
  std::vector<TrackedTouch> out;
  // The phase is carried over by number, so TouchPhase must list its values in the same order as
  // the engine's enumeration.
  for (const auto& t : engine::Input::touches())
    out.push_back({t.fingerId, static_cast<TouchPhase>(static_cast<int>(t.phase))});
  return out;
}

TouchTrackingUtility::TouchSource& Source() {
  static TouchTrackingUtility::TouchSource source = EngineTouches;
  return source;
}
}  // namespace

engine::Event<int> TouchTrackingUtility::TouchDownTracked;
engine::Event<int> TouchTrackingUtility::TouchUpTracked;

void TouchTrackingUtility::Initialize() {
  auto* object = engine::GameObject::Create("~TouchTrackingInstance");
  engine::DontDestroyOnLoad(object);
  object->AddComponent<TouchTrackingUtility>();
}

// An empty function restores the engine's list.
void TouchTrackingUtility::SetTouchSource(TouchSource source) { Source() = source ? std::move(source) : EngineTouches; }

void TouchTrackingUtility::ResetForTests() {
  Source() = EngineTouches;
  TouchDownTracked.Clear();
  TouchUpTracked.Clear();
}

void TouchTrackingUtility::Update() {
  if (!Source()) return;
  const std::vector<TrackedTouch> touches = Source()();
  if (touches.empty()) return;
  // The count covers the whole list, including a touch that is just ending: lifting the last of
  // three raises TouchUpTracked with 3.
  const int count = static_cast<int>(touches.size());
  if (touches.back().phase == TouchPhase::Began) TouchDownTracked.Raise(count);
  if (touches.back().phase == TouchPhase::Ended) TouchUpTracked.Raise(count);
}

}  // namespace com::quillop::sdk::utilities::instanced
