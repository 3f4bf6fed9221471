#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"

#include "platform/engine/GameObject.h"

namespace com::quillop::sdk::utilities::instanced {
namespace {
TouchTrackingUtility::TouchSource& Source() {
  static TouchTrackingUtility::TouchSource source;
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

void TouchTrackingUtility::SetTouchSource(TouchSource source) { Source() = std::move(source); }

void TouchTrackingUtility::ResetForTests() {
  Source() = nullptr;
  TouchDownTracked.Clear();
  TouchUpTracked.Clear();
}

void TouchTrackingUtility::Update() {
  if (!Source()) return;
  const std::vector<TrackedTouch> touches = Source()();
  if (touches.empty()) return;
  const int count = static_cast<int>(touches.size());
  if (touches.back().phase == TouchPhase::Began) TouchDownTracked.Raise(count);
  if (touches.back().phase == TouchPhase::Ended) TouchUpTracked.Raise(count);
}

}  // namespace com::quillop::sdk::utilities::instanced
