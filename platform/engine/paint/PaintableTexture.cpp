/*
 * Keeps 16-bit coverage for a grid over a mesh's UV square and raises it where discs land. Ready
 * compares the mesh, its version and the size with those last used and calls Rasterise only when
 * they differ; Stamp indexes that grid and mesh, so Ready must have succeeded first. Rasterise
 * recounts both totals from scratch and Stamp then adjusts the changed one texel by texel, so
 * reading the ratio needs no scan.
 */
#include "platform/engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TriangleTree.h"
#include "platform/engine/paint/PaintSystem.h"

namespace engine {
namespace {

// Twice the signed area of the triangle the two vectors span: (4, 0) and (0, 3) give 12, swapped
// they give -12.
double Cross2(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

int CheckedSize(int requested, const std::string& owner, const char* what) {
  if (requested >= 1 && requested <= PaintableTexture::kMaxSize) return requested;
  Debug::LogError("PaintableTexture of '" + owner + "': " + what + " " + std::to_string(requested) +
                  " is outside 1.." + std::to_string(PaintableTexture::kMaxSize) + "; " +
                  std::to_string(PaintableTexture::kDefaultSize) + " is used");
  return PaintableTexture::kDefaultSize;
}

}  // namespace

PaintableTexture::PaintableTexture() { SetFrameCallbacks(CallbackNone); }

void PaintableTexture::OnEnable() {
  if (auto* s = PaintSystem::Get()) s->Register(this);
}

void PaintableTexture::OnDisable() {
  if (auto* s = PaintSystem::Get()) s->Unregister(this);
}

float PaintableTexture::changedRatio() const {
  return _paintable > 0 ? static_cast<float>(_changed) / static_cast<float>(_paintable) : 0.0f;
}

float PaintableTexture::Coverage(int x, int y) const {
  if (_coverage.empty()) return 0.0f;
  if (x < 0 || y < 0 || x >= _gridWidth || y >= _gridHeight) {
    Debug::LogError("PaintableTexture of '" + name() + "': texel (" + std::to_string(x) + ", " + std::to_string(y) +
                    ") is outside the " + std::to_string(_gridWidth) + " x " + std::to_string(_gridHeight) + " grid");
    return 0.0f;
  }
  std::uint16_t c = _coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(_gridWidth) +
                              static_cast<std::size_t>(x)];
  // Without this test the marker 65535 would read as a coverage of about 2.
  return c == kNotPaintable ? 0.0f : static_cast<float>(c) / kFull;
}

std::shared_ptr<Mesh> PaintableTexture::paintedMesh() const {
  if (auto* filter = GetComponent<MeshFilter>(); filter && filter->sharedMesh) return filter->sharedMesh;
  if (auto* skinned = GetComponent<SkinnedMeshRenderer>(); skinned && skinned->sharedMesh) return skinned->sharedMesh;
  return nullptr;
}

bool PaintableTexture::Prepare() { return Ready(); }

bool PaintableTexture::Ready() {
  std::shared_ptr<Mesh> mesh = paintedMesh();
  bool sameMesh = mesh == _mesh && (!mesh || mesh->version() == _meshVersion);
  // Compares the sizes as asked for, not as used, so a rejected size is logged once: 9000 gives a
  // 256 grid, and the next call returns here before CheckedSize runs again.
  if (_prepared && sameMesh && width == _askedWidth && height == _askedHeight) return !_unpaintable;
  _askedWidth = width;
  _askedHeight = height;
  int w = CheckedSize(width, name(), "width"), h = CheckedSize(height, name(), "height");
  // A different request can come to the same grid, such as 9000 changed to 256; the coverage then
  // stays.
  if (_prepared && sameMesh && w == _gridWidth && h == _gridHeight) return !_unpaintable;
  _prepared = true;
  _mesh = mesh;
  _meshVersion = mesh ? mesh->version() : 0;
  _tree.reset();
  _unpaintable = true;
  if (!mesh) {
    Debug::LogError("PaintableTexture of '" + name() + "': the object has no mesh to paint");
  } else if (mesh->uv().empty() || mesh->uv().size() != mesh->vertices().size()) {
    Debug::LogError("PaintableTexture of '" + name() + "': mesh '" + mesh->name + "' has no UVs; nothing is painted");
  } else {
    _unpaintable = false;
    _tree = mesh->triangleTree();
  }
  if (w != _gridWidth || h != _gridHeight) {
    // Indices depend on the width, so old values would land on other texels. Emptied here, the
    // grid gives Rasterise nothing to carry over.
    _coverage.clear();  // a new size starts clean
    _gridWidth = w;
    _gridHeight = h;
  }
  if (_unpaintable) {
    // Coverage is lost here, so going back to the earlier mesh starts from zero.
    _coverage.clear();
    _paintable = _changed = 0;
    return false;
  }
  Rasterise(*mesh, w, h);
  return true;
}

void PaintableTexture::Rasterise(const Mesh& mesh, int w, int h) {
  // Coverage already laid down stays where the new layout still paints.
  std::vector<std::uint16_t> previous = std::move(_coverage);
  _coverage.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kNotPaintable);
  const auto& uv = mesh.uv();
  const auto& tris = mesh.triangles();
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    // Texel space: texel (x, y) has its centre at (x, y).
    double px[3], py[3];
    for (std::size_t k = 0; k < 3; ++k) {
      const Vector2& p = uv[static_cast<std::size_t>(tris[t + k])];
      // The half texel puts centres on whole numbers: u = 0.5 on a grid 4 wide becomes 1.5, midway
      // between texels 1 and 2.
      px[k] = static_cast<double>(p.x) * w - 0.5;
      py[k] = static_cast<double>(p.y) * h - 0.5;
    }
    double area = Cross2(px[1] - px[0], py[1] - py[0], px[2] - px[0], py[2] - py[0]);
    if (std::fabs(area) < 1e-12) continue;
    // Flips the edge tests for triangles wound the other way, such as mirrored UVs, so both
    // windings fill.
    double sign = area > 0 ? 1.0 : -1.0;
    double slack[3];
    for (int k = 0; k < 3; ++k) {
      int n = (k + 1) % 3;
      // An edge test yields distance times edge length, so scaling by the length makes the
      // tolerance a millionth of a texel for long and short edges alike. A centre on an edge
      // shared by two triangles is then taken by both instead of being lost to rounding.
      slack[k] = -1e-6 * std::hypot(px[n] - px[k], py[n] - py[k]);
    }
    // The box holds just the centres the triangle can reach: corners spanning 1.2 to 3.7 give
    // texels 2 and 3. Parts outside the UV square are cut off, not wrapped.
    int x0 = std::max(0, static_cast<int>(std::ceil(std::min({px[0], px[1], px[2]}) - 1e-6)));
    int x1 = std::min(w - 1, static_cast<int>(std::floor(std::max({px[0], px[1], px[2]}) + 1e-6)));
    int y0 = std::max(0, static_cast<int>(std::ceil(std::min({py[0], py[1], py[2]}) - 1e-6)));
    int y1 = std::min(h - 1, static_cast<int>(std::floor(std::max({py[0], py[1], py[2]}) + 1e-6)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k) {
          int n = (k + 1) % 3;
          double e = Cross2(px[n] - px[k], py[n] - py[k], x - px[k], y - py[k]) * sign;
          inside = e >= slack[k];
        }
        if (inside) _coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = 0;
      }
  }
  // Counted after all triangles are filled, so a texel under overlapping triangles counts once.
  _paintable = _changed = 0;
  for (std::size_t i = 0; i < _coverage.size(); ++i) {
    if (_coverage[i] == kNotPaintable) continue;
    ++_paintable;
    // The same index means the same texel here only because Ready empties the grid when its size
    // changes.
    if (i < previous.size() && previous[i] != kNotPaintable) _coverage[i] = previous[i];
    if (IsChanged(_coverage[i])) ++_changed;
  }
}

bool PaintableTexture::IsChanged(std::uint16_t coverage) const {
  float threshold = std::isfinite(changeThreshold) ? changeThreshold : 0.5f;
  // The first test lets a full texel count even when the threshold is 1 or more. At 0.5, a
  // coverage of 16384 is not yet changed and 16385 is.
  return coverage >= kFull || static_cast<float>(coverage) > threshold * kFull;
}

void PaintableTexture::Stamp(const MeshHit& hit, const Matrix4x4& localToWorld, float radius, float strength,
                             bool preview) {
  if (!_mesh || hit.triangle < 0) return;
  // A preview only sets its flag, so it leaves coverage and counts alone and needs no geometry.
  if (preview) {
    _previewedThisStep = true;
    return;
  }
  const auto& tris = _mesh->triangles();
  const auto& verts = _mesh->vertices();
  const auto& uv = _mesh->uv();
  auto t = static_cast<std::size_t>(hit.triangle) * 3;
  if (t + 2 >= tris.size()) return;
  Vector3 p[3];
  Vector2 q[3];
  for (std::size_t k = 0; k < 3; ++k) {
    auto i = static_cast<std::size_t>(tris[t + k]);
    // Corners are taken to world space so that the object's scale doesn't alter the disc's world
    // radius.
    p[k] = Vector3(localToWorld * Vector4(verts[i], 1.0f));
    q[k] = uv[i] * Vector2(static_cast<float>(_gridWidth), static_cast<float>(_gridHeight));
  }
  // World offset per texel step in x and y across the hit triangle's plane.
  glm::dvec3 e1(p[1] - p[0]), e2(p[2] - p[0]);
  glm::dvec2 f1(q[1] - q[0]), f2(q[2] - q[0]);
  double det = f1.x * f2.y - f1.y * f2.x;
  if (std::fabs(det) < 1e-12) return;  // the triangle has no UV area
  // Solves the two edges for the world offset of one texel step. Edges of 2 units along x and y
  // that each cover 4 texels give det 16 and steps of 0.5 units.
  glm::dvec3 jx = (e1 * f2.y - e2 * f1.y) / det, jy = (e2 * f1.x - e1 * f2.x) / det;
  // These products turn a texel offset into a squared world distance, which makes the world disc
  // an ellipse in the grid when the UVs are stretched or skewed.
  double gxx = glm::dot(jx, jx), gxy = glm::dot(jx, jy), gyy = glm::dot(jy, jy);
  double detG = gxx * gyy - gxy * gxy;
  // Written as a negation so that NaN returns here as well.
  if (!(detG > 0)) return;
  double r = radius, rr = r * r;
  // Half the width and height of the box around that ellipse. With steps of 0.5 units at right
  // angles and a radius of 1, both come to 2 texels.
  double hx = r * std::sqrt(gyy / detG), hy = r * std::sqrt(gxx / detG);
  double sx = static_cast<double>(hit.uv.x) * _gridWidth - 0.5, sy = static_cast<double>(hit.uv.y) * _gridHeight - 0.5;
  int x0 = std::max(0, static_cast<int>(std::ceil(sx - hx))), x1 = std::min(_gridWidth - 1, static_cast<int>(std::floor(sx + hx)));
  int y0 = std::max(0, static_cast<int>(std::ceil(sy - hy))), y1 = std::min(_gridHeight - 1, static_cast<int>(std::floor(sy + hy)));
  // At least 1, so a tiny strength still raises coverage instead of rounding to nothing. A
  // strength of 0.25 adds 8192, and four such stamps fill a texel.
  auto add = static_cast<std::uint32_t>(std::clamp(std::lround(strength * kFull), 1L, static_cast<long>(kFull)));
  for (int y = y0; y <= y1; ++y) {
    double dy = y - sy;
    std::uint16_t* row = _coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(_gridWidth);
    for (int x = x0; x <= x1; ++x) {
      std::uint16_t c = row[x];
      if (c >= kFull) continue;  // full, or not paintable
      double dx = x - sx;
      if (gxx * dx * dx + 2 * gxy * dx * dy + gyy * dy * dy > rr) continue;
      // The cap also keeps the sum off the marker for unpaintable texels: 32767 + 32768 would be
      // exactly 65535.
      auto raised = static_cast<std::uint16_t>(std::min<std::uint32_t>(kFull, c + add));
      row[x] = raised;
      _changedThisStep = true;
      // Counts only the stamp that crosses the threshold, so further stamps on the texel don't
      // count it again.
      if (!IsChanged(c) && IsChanged(raised)) ++_changed;
    }
  }
}

}  // namespace engine
