#pragma once
// Renderers as state: materials (shared, or the renderer's own instance), sorting, bounds;
// mesh, skinned mesh (blend-shape weights), sprite and line renderers; the mesh filter.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Sprite.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  // This filter's own copy of the mesh, made on first use (sharedMesh then points to it).
  Mesh* mesh();

 private:
  std::shared_ptr<Mesh> _instance;
};

class Renderer : public Behaviour {
 public:
  Renderer();

  // Slot i draws sub-mesh i of the mesh; slot 0 is "the" material.
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get(); }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // The renderer's own instance of slot 0: made on first use as a copy of the shared
  // material, which changes to it never reach. Null when no material is set.
  Material* material();
  // Instances of every slot.
  std::vector<Material*> materials();

  // World bounds of what it draws.
  Bounds bounds() const;

 protected:
  virtual Bounds localBounds() const { return {}; }
  virtual bool boundsInWorldSpace() const { return false; }

 private:
  Material* InstanceOf(std::size_t slot);
  std::vector<std::shared_ptr<Material>> _instances;  // kept, so an address is never mistaken
};

class MeshRenderer : public Renderer {
 protected:
  Bounds localBounds() const override;
};

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  // Weights by blend-shape index (0..100 by convention); an index the mesh does not have
  // logs an error (and reads 0).
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

 protected:
  Bounds localBounds() const override;

 private:
  bool CheckIndex(int index) const;
  std::vector<float> _weights;
};

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

 protected:
  Bounds localBounds() const override;
};

class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(_positions.size()); }
  void SetPositionCount(int count);
  // Out-of-range indices log an error (and read zero).
  void SetPosition(int index, const Vector3& p);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
  const std::vector<Vector3>& positions() const { return _positions; }

 protected:
  Bounds localBounds() const override;
  bool boundsInWorldSpace() const override { return useWorldSpace; }

 private:
  std::vector<Vector3> _positions;
};

}  // namespace engine
