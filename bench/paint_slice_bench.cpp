// Cost of painting and slicing: a closed 5,000-triangle sphere cut through its centre with
// both pieces made; a 100-stamp stroke (radius 16 texels, 512 x 512 grid) on a quad and on
// the sphere; and preparing such a paintable (UV raster and triangle hierarchy), with the
// memory each holds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TriangleTree.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/paint/SphereBrush.h"
#include "platform/engine/slice/MeshSlicer.h"

namespace {

using namespace engine;

constexpr int kGrid = 512;
constexpr float kPi = 3.14159265f;

// A closed sphere of radius 0.5: 50 segments by 50 bands, 5,000 triangles.
std::shared_ptr<Mesh> Sphere5000() {
  constexpr int segments = 50, bands = 50;
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> t;
  for (int b = 0; b <= bands; ++b)
    for (int s = 0; s <= segments; ++s) {
      float theta = kPi * static_cast<float>(b) / bands, phi = 2 * kPi * static_cast<float>(s) / segments;
      Vector3 dir(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      v.push_back(dir * 0.5f);
      n.push_back(dir);
      uv.emplace_back(static_cast<float>(s) / segments, 1.0f - static_cast<float>(b) / bands);
    }
  auto at = [](int b, int s) { return b * (segments + 1) + s; };
  for (int b = 0; b < bands; ++b)
    for (int s = 0; s < segments; ++s) {
      int a = at(b, s), c = at(b + 1, s), d = at(b + 1, s + 1), e = at(b, s + 1);
      if (b > 0) t.insert(t.end(), {a, e, c});
      if (b < bands - 1) t.insert(t.end(), {e, d, c});
    }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Sphere5000";
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(std::move(t));
  return mesh;
}

GameObject* Painted(const std::shared_ptr<Mesh>& mesh) {
  GameObject* go = GameObject::Create("Paintable");
  go->AddComponent<MeshFilter>()->sharedMesh = mesh;
  auto* p = go->AddComponent<PaintableTexture>();
  p->width = p->height = kGrid;
  return go;
}

void BM_SliceSphere5000BothPiecesMade(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  Engine::Create();
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<MeshFilter>()->sharedMesh = Sphere5000();
  ball->AddComponent<MeshRenderer>()->sharedMaterials = {std::make_shared<Material>("Cake")};
  auto cross = std::make_shared<Material>("Cross");
  std::size_t pieceTriangles = 0;
  for (auto _ : state) {
    auto slice = MeshSlicer::Slice(ball, {0, 0, 0}, {0.3f, 1, 0.2f}, cross);
    GameObject* upper = slice->CreateUpper(ball, cross);
    GameObject* lower = slice->CreateLower(ball, cross);
    benchmark::DoNotOptimize(upper);
    pieceTriangles = (slice->upperMesh->triangles().size() + slice->lowerMesh->triangles().size()) / 3;
    state.PauseTiming();
    DestroyImmediate(upper);
    DestroyImmediate(lower);
    state.ResumeTiming();
  }
  state.counters["pieceTriangles"] = static_cast<double>(pieceTriangles);
  Engine::Shutdown();
}
BENCHMARK(BM_SliceSphere5000BothPiecesMade)->Unit(benchmark::kMicrosecond);

// A 100-stamp stroke, 10 frames of 10 stamps, along a path given by a fraction 0..1, on a
// fresh paintable each time.
void Stroke(benchmark::State& state, const std::shared_ptr<Mesh>& mesh, float radius, Vector3 (*path)(float)) {
  Debug::SetStderrEnabled(false);
  auto& eng = Engine::Create();
  GameObject* brushObject = GameObject::Create("Brush");
  auto* brush = brushObject->AddComponent<SphereBrush>();
  brush->radius = radius;
  brush->strength = 0.5f;
  brushObject->SetActive(false);
  int changed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameObject* target = Painted(mesh);
    target->GetComponent<PaintableTexture>()->Prepare();
    brushObject->transform()->SetPosition(path(0));
    brushObject->SetActive(true);
    state.ResumeTiming();
    eng.Tick();  // the stroke's first stamp
    for (int frame = 1; frame <= 10; ++frame) {
      brushObject->transform()->SetPosition(path(static_cast<float>(frame) / 10));
      eng.Tick();
    }
    state.PauseTiming();
    changed = target->GetComponent<PaintableTexture>()->changedCount();
    brushObject->SetActive(false);
    DestroyImmediate(target);
    state.ResumeTiming();
  }
  state.counters["changedTexels"] = changed;
  Engine::Shutdown();
}

// 16 texels of a 512 grid on a unit quad; 9.95 spacings a frame gives 10 stamps.
constexpr float kQuadRadius = 16.0f / kGrid;
Vector3 QuadPath(float f) { return {-0.4f + f * 10 * 9.95f * 0.25f * kQuadRadius, 0.0f, 0.0f}; }

void BM_Stroke100StampsOnQuad(benchmark::State& state) {
  Stroke(state, Mesh::CreatePrimitive(PrimitiveType::Quad), kQuadRadius, &QuadPath);
}
BENCHMARK(BM_Stroke100StampsOnQuad)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Along the equator: u runs once round 2 pi r, so 16 texels of u are 16 / 512 of it.
constexpr float kSphereRadius = 16.0f / kGrid * 2 * kPi * 0.5f;
Vector3 EquatorPath(float f) {
  float angle = f * 10 * 9.95f * 0.25f * kSphereRadius / 0.5f;
  return {0.5f * std::cos(angle), 0.0f, 0.5f * std::sin(angle)};
}

void BM_Stroke100StampsOnSphere5000(benchmark::State& state) { Stroke(state, Sphere5000(), kSphereRadius, &EquatorPath); }
BENCHMARK(BM_Stroke100StampsOnSphere5000)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The UV raster and the hierarchy of a mesh met for the first time.
void Prepare(benchmark::State& state, const std::shared_ptr<Mesh>& source) {
  Debug::SetStderrEnabled(false);
  Engine::Create();
  std::size_t grid = 0, tree = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto mesh = std::make_shared<Mesh>(*source);
    mesh->SetUVs(mesh->uv());  // a new version: no tree yet
    GameObject* go = Painted(mesh);
    state.ResumeTiming();
    go->GetComponent<PaintableTexture>()->Prepare();
    state.PauseTiming();
    grid = go->GetComponent<PaintableTexture>()->memoryBytes();
    tree = mesh->triangleTree()->memoryBytes();
    DestroyImmediate(go);
    state.ResumeTiming();
  }
  state.counters["gridBytes"] = static_cast<double>(grid);
  state.counters["treeBytes"] = static_cast<double>(tree);
  Engine::Shutdown();
}

void BM_PreparePaintableQuad512(benchmark::State& state) { Prepare(state, Mesh::CreatePrimitive(PrimitiveType::Quad)); }
BENCHMARK(BM_PreparePaintableQuad512)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_PreparePaintableSphere5000At512(benchmark::State& state) { Prepare(state, Sphere5000()); }
BENCHMARK(BM_PreparePaintableSphere5000At512)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
