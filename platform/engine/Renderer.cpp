/*
 * Keeps what renderers would draw as plain state and works out its bounds. Shared meshes and
 * materials are copied the first time a caller asks for a private one, and the copy then takes the
 * shared one's place. World bounds come from each subclass's local bounds, carried through the
 * transform unless the subclass already reports them in world space.
 */
#include "platform/engine/Renderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  // Assigning another sharedMesh after the copy was made fails this comparison, so the next call
  // copies the new mesh. With no shared mesh the filter gets an empty one.
  if (!_instance || sharedMesh != _instance) {
    _instance = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
    if (sharedMesh) _instance->name = sharedMesh->name + " Instance";
    sharedMesh = _instance;
  }
  return _instance.get();
}

Renderer::Renderer() { SetFrameCallbacks(CallbackNone); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
  else sharedMaterials[0] = std::move(m);
}

Material* Renderer::InstanceOf(std::size_t slot) {
  auto& m = sharedMaterials[slot];
  if (!m) return nullptr;
  // A slot already holding one of this renderer's instances is returned as it is, even if the
  // instance was moved from another slot; anything else counts as shared and is copied.
  if (std::none_of(_instances.begin(), _instances.end(), [&](const auto& i) { return i == m; })) {
    m = m->Instantiate();
    _instances.push_back(m);
  }
  return m.get();
}

Material* Renderer::material() { return sharedMaterials.empty() ? nullptr : InstanceOf(0); }

std::vector<Material*> Renderer::materials() {
  std::vector<Material*> out;
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(InstanceOf(i));
  return out;
}

Bounds Renderer::bounds() const {
  Bounds local = localBounds();
  if (boundsInWorldSpace()) return local;
  Matrix4x4 m = transform()->localToWorldMatrix();
  Vector3 mn(0.0f), mx(0.0f);
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the sign on each axis: i = 5 gives (1, -1, 1). All eight corners are
    // needed, since a rotation can make any of them the extreme.
    Vector3 corner = local.center + local.extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    Vector3 w(m * Vector4(corner, 1.0f));
    // The first corner seeds both limits; starting from zero would wrongly stretch the box to the
    // world origin.
    mn = i == 0 ? w : glm::min(mn, w);
    mx = i == 0 ? w : glm::max(mx, w);
  }
  return Bounds::FromMinMax(mn, mx);
}

Bounds MeshRenderer::localBounds() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter && filter->sharedMesh ? filter->sharedMesh->bounds() : Bounds{};
}

bool SkinnedMeshRenderer::CheckIndex(int index) const {
  int count = sharedMesh ? sharedMesh->blendShapeCount() : 0;
  if (index >= 0 && index < count) return true;
  Debug::LogError("SkinnedMeshRenderer of '" + name() + "': blend shape index " + std::to_string(index) +
                  " is out of bounds (the mesh has " + std::to_string(count) + ")");
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!CheckIndex(index)) return 0.0f;
  auto u = static_cast<std::size_t>(index);
  // Weights are stored only up to the highest index set so far, so a valid index past the end
  // reads as 0.
  return u < _weights.size() ? _weights[u] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!CheckIndex(index)) return;
  auto u = static_cast<std::size_t>(index);
  if (_weights.size() <= u) _weights.resize(u + 1, 0.0f);
  _weights[u] = weight;
}

Bounds SkinnedMeshRenderer::localBounds() const { return sharedMesh ? sharedMesh->bounds() : Bounds{}; }

Bounds SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  Vector2 size = sprite->worldSize();
  // Moves the box centre away from the pivot: pivot (0, 0) with size 2 by 1 gives offset (1, 0.5),
  // and a centred pivot gives none.
  Vector2 offset = (Vector2(0.5f) - sprite->pivot) * size;
  return Bounds(Vector3(offset, 0), Vector3(size, 0));
}

// Points below the new count are kept, added ones start at zero, and a negative count empties the
// line.
void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0.0f)); }

void LineRenderer::SetPosition(int index, const Vector3& p) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of bounds");
    return;
  }
  _positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " is out of bounds");
    return Vector3(0.0f);
  }
  return _positions[static_cast<std::size_t>(index)];
}

Bounds LineRenderer::localBounds() const {
  if (_positions.empty()) return {};
  // Starts as a zero-size box at the first point, then grows over the others and is padded by the
  // wider end's width.
  Bounds b(_positions[0], Vector3(0.0f));
  for (const auto& p : _positions) b.Encapsulate(p);
  b.Expand(std::max(startWidth, endWidth));
  return b;
}

}  // namespace engine
