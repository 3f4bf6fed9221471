#pragma once
// A surface that painters change: a coverage grid (texels 0..1) laid over its mesh's UV
// square. The mesh is its object's mesh filter's, else its skinned mesh renderer's. Texels
// whose centres lie inside the mesh's UV triangles are paintable; a texel counts as changed
// once its coverage rises above changeThreshold (or is full). The paintable texels are laid
// out once per mesh version (a changed mesh keeps the coverage where it still paints); the
// counts are kept as stamps land.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace engine {

class Mesh;
class TriangleTree;
struct MeshHit;

class PaintableTexture : public Behaviour {
 public:
  static constexpr int kDefaultSize = 256;
  static constexpr int kMaxSize = 8192;

  PaintableTexture();

  // Read when the grid is prepared; a new size starts a clean grid. Outside 1..kMaxSize:
  // a logged error and the default.
  int width = kDefaultSize;
  int height = kDefaultSize;
  // Read as each texel's coverage rises.
  float changeThreshold = 0.5f;

  // After each paint step: false when painting raised coverage, true when a preview
  // painter stamped it.
  Event<bool> OnChanged;

  int changedCount() const { return _changed; }
  int paintableCount() const { return _paintable; }
  // Changed over paintable texels; 0 while there are none.
  float changedRatio() const;
  // 0..1; a logged error and 0 outside the grid, 0 before the grid is prepared.
  float Coverage(int x, int y) const;

  // Prepares the grid, its paintable texels and the mesh's tree now rather than at the next
  // paint step. False when the surface cannot be painted (logged once).
  bool Prepare();
  // The mesh that is painted; null when the object has none.
  std::shared_ptr<Mesh> paintedMesh() const;
  // Bytes held by the grid (the mesh's tree is the mesh's).
  std::size_t memoryBytes() const { return sizeof(*this) + _coverage.capacity() * sizeof(std::uint16_t); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Painter;
  friend class PaintSystem;

  static constexpr std::uint16_t kFull = 32768;           // coverage 1
  static constexpr std::uint16_t kNotPaintable = 0xFFFF;  // outside the UV triangles

  // Prepared for the current mesh and size, with its tree; false when it cannot be painted.
  bool Ready();
  void Rasterise(const Mesh& mesh, int w, int h);
  void BeginStep() { _changedThisStep = _previewedThisStep = false; }
  // A disc of world radius around a hit on this surface, through the hit triangle's UV
  // mapping.
  void Stamp(const MeshHit& hit, const Matrix4x4& localToWorld, float radius, float strength, bool preview);
  bool IsChanged(std::uint16_t coverage) const;

  std::vector<std::uint16_t> _coverage;
  int _gridWidth = 0, _gridHeight = 0;
  int _askedWidth = 0, _askedHeight = 0;  // width and height when last prepared
  int _paintable = 0, _changed = 0;
  std::shared_ptr<Mesh> _mesh;  // what the grid was prepared for
  std::uint64_t _meshVersion = 0;
  std::shared_ptr<const TriangleTree> _tree;
  bool _prepared = false;
  bool _unpaintable = false;  // the prepared mesh cannot be painted (logged)
  bool _changedThisStep = false, _previewedThisStep = false;
};

}  // namespace engine
