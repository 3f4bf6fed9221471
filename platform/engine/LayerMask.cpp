/*
 * Maps layer names to slot numbers and back through one shared table, from which masks are built.
 * An empty string marks a slot without a name, so lookups and naming both refuse empty names. The
 * table has no lock.
 */
#include "platform/engine/LayerMask.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this an empty name would match the first unnamed slot, 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

// "Default" and "UI" give 1 | 32 = 33; repeated names change nothing.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
  return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 8 || layer >= kLayerCount || name.empty()) return false;
  // Names stay unique, so a lookup has one answer; giving a layer the name it already has
  // succeeds.
  int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer) return false;
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
  return true;
}

}  // namespace engine
