#pragma once
// A camera as state: projection, clip planes, clear flags, culling mask, depth, target
// texture, and the conversions between world, viewport and screen. Screen points are pixels
// of the camera's target (the target texture, else the Screen) with the origin at the bottom
// left and y up; viewport points run 0..1 the same way. The camera looks along its +z
// (left-handed, y up); the z of a screen or viewport point is the distance in front of the
// camera along its forward axis, negative for a point behind it.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Physics.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
 public:
  Camera();

  bool orthographic = false;
  float fieldOfView = 60.0f;  // vertical, degrees
  float orthographicSize = 5.0f;  // half the vertical view, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
  int cullingMask = LayerMask::Everything;
  float depth = 0.0f;
  std::shared_ptr<RenderTexture> targetTexture;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // width / height

  Ray ScreenPointToRay(const Vector3& screenPoint) const;
  Ray ViewportPointToRay(const Vector3& viewportPoint) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  // z: distance in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
  Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;

  // Records one render (into the target texture when set); works on a disabled camera too.
  void Render();
  int renderCount() const { return _renderCount; }

  // The first enabled camera tagged "MainCamera" (in the order they were enabled), or null.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _renderCount = 0;
};

// Marks a camera whose view pointer routing raycasts into the colliders of the scene.
class PhysicsRaycaster : public Behaviour {
 public:
  PhysicsRaycaster();

  int eventMask = LayerMask::Everything;

  // The camera of this object; null when it has none.
  Camera* eventCamera() const;
  // The nearest collider under the screen point seen through eventCamera, on layers of
  // eventMask (see Physics::PickCollider); none while this raycaster is not enabled.
  std::optional<RaycastHit> Raycast(const Vector2& screenPoint) const;

  // Enabled raycasters whose camera is enabled, highest camera depth first (equal depths in
  // the order they were enabled): the order in which pointer routing tries them.
  static std::vector<PhysicsRaycaster*> ByDepth();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
