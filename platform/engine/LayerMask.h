#pragma once
// Layers by name: 32 slots, "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4 and
// "UI" 5 built in; the others are named by the scene's set-up. A mask has bit (1 << layer).
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int UI = 5;
  static constexpr int Everything = ~0;
  static constexpr int Nothing = 0;

  int value = Everything;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: a mask converts both ways
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value & (1 << layer)); }

  // -1 for a name that no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Scene set-up: names a user layer (8..31; the built-in names are fixed). False when refused.
  static bool SetLayerName(int layer, std::string name);
};

}  // namespace engine
