/*
 * Assembles small scenes from engine components so that tests can point at known places. Canvas
 * and image serve UI hits, camera and box serve physics hits; the objects belong to the running
 * engine, so one must exist first.
 */
#include "tests/support/UiScene.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"

namespace testsupport {

using namespace engine;

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
  auto* go = GameObject::Create(name);
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  go->GetOrAddComponent<RectTransform>();
  return go;
}

Image* MakeImage(Transform* parent, const std::string& name, float x, float y, float w, float h) {
  auto* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  // With anchors and pivot all at the lower-left corner, the position is that corner and the size
  // delta is the full size: x 10 and w 100 span 10 to 110.
  rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
  rt->SetPivot(Vector2(0.0f));
  rt->SetAnchoredPosition({x, y});
  rt->SetSizeDelta({w, h});
  return go->AddComponent<Image>();
}

GameObject* MakeRaycastCamera(const std::string& name, float depth) {
  auto* go = GameObject::Create(name);
  go->AddComponent<Camera>()->depth = depth;
  go->AddComponent<PhysicsRaycaster>();
  return go;
}

GameObject* MakeBox(const std::string& name, const Vector3& center, float size) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(center);
  go->AddComponent<BoxCollider>()->SetSize(Vector3(size));
  return go;
}

}  // namespace testsupport
