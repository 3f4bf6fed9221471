#pragma once
// The pointer record of one finger, handed to pointer handlers.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Camera;

// What lies under a screen point: a screen element or a collider.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Vector3 worldPosition{0.0f};  // the hit point (screen point at z 0 for a screen element)
  float distance = 0;
  Vector2 screenPosition{0.0f};
  bool isScreenElement = false;
  Ref<Camera> eventCamera;  // the camera a collider was hit through; none for a screen element
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  int pointerId = 0;  // the finger id
  Vector2 position{0.0f};
  Vector2 delta{0.0f};  // since the previous drag (the first drag: since the press)
  Vector2 pressPosition{0.0f};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // the object under the finger
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  Ref<GameObject> pointerDrag;      // the object that receives the drags
  bool dragging = false;
  bool eligibleForClick = false;

  GameObject* pointerPress() const { return _pointerPress.Get(); }
  GameObject* lastPress() const { return _lastPress.Get(); }
  // The object that received the press; the previous one becomes the last press.
  void SetPointerPress(GameObject* object) {
    if (_pointerPress.Get() == object) return;
    _lastPress = _pointerPress;
    _pointerPress = object;
  }

 private:
  Ref<GameObject> _pointerPress;
  Ref<GameObject> _lastPress;
};

}  // namespace engine
