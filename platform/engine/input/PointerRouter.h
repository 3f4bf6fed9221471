#pragma once
// Pointer routing, at the input step of each frame: reads the frame's touches and sends
// pointer events. A press goes to the topmost target under the finger: screen elements
// first (raycast targets on active objects inside their rect, scale not zero, highest canvas
// sort order and last in the hierarchy on top; a canvas group with blocks-raycasts off makes
// its elements transparent), then colliders by the nearest ray hit through every enabled
// camera with a physics raycaster, highest depth first. Drags (at most one per finger per
// frame, once the finger is 10 pixels from the press) and the release go to the pressed
// object even after the finger has left it; a release over the pressed object is a click.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerEventData.h"

namespace engine {

class PointerRouter : public EngineSystem {
 public:
  static constexpr float kDragThreshold = 10.0f;

  static PointerRouter* Get();  // null when no engine runs
  int Order() const override { return -10; }
  void OnInput() override;

  // What lies under a screen point now: the topmost screen element, else the nearest collider.
  RaycastResult Raycast(const Vector2& screenPoint) const;
  // The topmost screen element under the point (invalid when none).
  RaycastResult RaycastScreenElements(const Vector2& screenPoint) const;

  // Per-finger queries; null when the finger has no record or the object is gone.
  const PointerEventData* PointerData(int fingerId) const;
  GameObject* ObjectUnderFinger(int fingerId) const;
  GameObject* PressRayObject(int fingerId) const;
  GameObject* PressedObject(int fingerId) const;
  GameObject* LastPressedObject(int fingerId) const;

  // The collider pick (the default asks the physics raycasters of the cameras). Tests may
  // replace it.
  using ColliderPicker = std::function<std::optional<RaycastResult>(const Vector2& screenPoint)>;
  void SetColliderPicker(ColliderPicker picker) { _picker = std::move(picker); }
  static std::optional<RaycastResult> PickColliderThroughCameras(const Vector2& screenPoint);

  // Touch state (behind Input).
  const std::vector<Touch>& touches() const { return _touches; }
  // Where the first finger was last seen (the mouse position).
  const Vector2& lastPointerPosition() const { return _lastPosition; }
  void Feed(int kind, int fingerId, const Vector2& position);
  // Fed touches of the finger that no input step has read yet.
  bool HasPendingTouches(int fingerId) const;
  // Physical-keyboard text (behind Input): fed, and the current frame's.
  void FeedText(const std::string& typed) { _pendingText += typed; }
  const std::string& frameText() const { return _frameText; }

  // The event system's selection (behind EventSystem).
  GameObject* selected() const { return _selected.Get(); }
  void SetSelected(GameObject* object) { _selected = object; }
  bool SimulateClick(GameObject* object, int pointerId);

 private:
  struct Pending {
    int kind;  // 0 press, 1 move, 2 release, 3 cancel
    int finger;
    Vector2 position;
  };
  void ReadTouches();
  void Route(const Touch& touch);
  void Press(PointerEventData& data, const Touch& touch);
  void Move(PointerEventData& data, const Touch& touch);
  void Release(PointerEventData& data, const Touch& touch, bool canceled);
  void UpdateHover(PointerEventData& data, GameObject* now);

  std::vector<Touch> _touches;
  std::deque<Pending> _pending;
  std::vector<int> _ignoredFingers;
  std::map<int, PointerEventData> _pointers;
  std::map<int, Vector2> _lastDrag;
  std::map<int, std::vector<Ref<GameObject>>> _hovered;
  ColliderPicker _picker;
  Vector2 _lastPosition{0.0f};
  std::string _pendingText;
  std::string _frameText;
  Ref<GameObject> _selected;
};

}  // namespace engine
