/*
 * Projects points between world, viewport and screen for a camera, and keeps the enabled cameras
 * and raycasters in lists held by RenderState. World conversions pass through camera space:
 * WorldToViewportPoint undoes the pose and projects, ViewportToLocal does the reverse, and the
 * screen variants add a scale by the target's pixel size. OnEnable and OnDisable maintain the
 * lists, whose order decides which tagged camera main() returns and how ByDepth breaks ties.
 * Render draws nothing itself; it appends a record to the shared state.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RenderState.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// Position and rotation without scale, so scaling the camera's object has no effect on the
// projection.
struct Pose {
  Vector3 position;
  Quaternion rotation;
};

Pose PoseOf(const Camera& c) { return {c.transform()->position(), c.transform()->rotation()}; }

float TanHalf(const Camera& c) { return std::tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad); }

// Camera-space offset of a viewport point at distance z in front of the camera.
Vector3 ViewportToLocal(const Camera& c, const Vector3& v) {
  // Maps 0..1 to -1..1 around the view centre. Orthographic with size 5 and aspect 2, x 0.75 gives
  // nx 0.5 and a local x of 5, whatever z is; in perspective the offset also grows with z.
  float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
  if (c.orthographic) return {nx * c.orthographicSize * c.aspect(), ny * c.orthographicSize, v.z};
  float t = TanHalf(c);
  return {nx * t * c.aspect() * v.z, ny * t * v.z, v.z};
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

Camera::Camera() { SetFrameCallbacks(CallbackNone); }

// A texture dimension is raised to at least 1, which keeps aspect() and the screen conversions
// from dividing by zero on an empty target.
int Camera::pixelWidth() const { return targetTexture ? std::max(targetTexture->width, 1) : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? std::max(targetTexture->height, 1) : Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Pose pose = PoseOf(*this);
  Vector3 local = Quat::Inverse(pose.rotation) * (world - pose.position);
  if (orthographic) {
    return {0.5f + Mathf::SafeDivide(local.x, 2.0f * orthographicSize * aspect()),
            0.5f + Mathf::SafeDivide(local.y, 2.0f * orthographicSize), local.z};
  }
  // Behind the camera the divide by a negative z mirrors x and y, and z stays negative.
  float t = TanHalf(*this);
  // The visible half height at distance z is z * t. At 60 degrees t is about 0.577, so a point 10
  // ahead and 5.77 up lands at y = 1, the top edge.
  return {0.5f + 0.5f * Mathf::SafeDivide(local.x, local.z * t * aspect()),
          0.5f + 0.5f * Mathf::SafeDivide(local.y, local.z * t), local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
  Pose pose = PoseOf(*this);
  return pose.position + pose.rotation * ViewportToLocal(*this, v);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  Pose pose = PoseOf(*this);
  if (orthographic) {
    // Orthographic rays are parallel: the viewport point shifts the origin across the near plane
    // and the direction stays the camera's forward.
    Vector3 local = ViewportToLocal(*this, {v.x, v.y, nearClipPlane});
    return Ray(pose.position + pose.rotation * local, pose.rotation * Vectors::Forward);
  }
  // At z = 1 the local point doubles as a direction whose forward part is 1, so multiplying it by
  // nearClipPlane puts the origin exactly on the near plane.
  Vector3 dir = ViewportToLocal(*this, {v.x, v.y, 1.0f});
  return Ray(pose.position + pose.rotation * (dir * nearClipPlane), pose.rotation * dir);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

void Camera::Render() {
  ++_renderCount;
  // An empty target name in the record stands for a render to the screen.
  RenderRecord record{Time::frameCount(), name(), targetTexture ? targetTexture->name : std::string()};
  if (targetTexture) targetTexture->RecordRender(name());
  RenderState::Current().renders.push_back(std::move(record));
}

Camera* Camera::main() {
  for (Camera* c : RenderState::Current().cameras)
    if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

// Returns a copy, so a caller may enable or disable cameras while walking the result.
std::vector<Camera*> Camera::allCameras() { return RenderState::Current().cameras; }

void Camera::OnEnable() { RenderState::Current().cameras.push_back(this); }

void Camera::OnDisable() {
  if (auto* s = RenderState::IfExists()) Erase(s->cameras, this);
}

PhysicsRaycaster::PhysicsRaycaster() { SetFrameCallbacks(CallbackNone); }

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

std::optional<RaycastHit> PhysicsRaycaster::Raycast(const Vector2& screenPoint) const {
  Camera* cam = eventCamera();
  if (!cam || !isActiveAndEnabled()) return std::nullopt;
  return Physics::PickCollider(*cam, screenPoint, eventMask);
}

std::vector<PhysicsRaycaster*> PhysicsRaycaster::ByDepth() {
  std::vector<PhysicsRaycaster*> out;
  for (PhysicsRaycaster* r : RenderState::Current().raycasters) {
    Camera* cam = r->eventCamera();
    // Raycasters without a live camera are dropped here, before the sort, because the comparator
    // dereferences eventCamera() unchecked.
    if (r->isActiveAndEnabled() && cam && cam->isActiveAndEnabled()) out.push_back(r);
  }
  // The sort has to be stable to keep enable order among equals: depths 0, 5, 0 come out as 5,
  // first 0, second 0.
  std::stable_sort(out.begin(), out.end(), [](PhysicsRaycaster* a, PhysicsRaycaster* b) {
    return a->eventCamera()->depth > b->eventCamera()->depth;
  });
  return out;
}

void PhysicsRaycaster::OnEnable() { RenderState::Current().raycasters.push_back(this); }

void PhysicsRaycaster::OnDisable() {
  if (auto* s = RenderState::IfExists()) Erase(s->raycasters, this);
}

}  // namespace engine
