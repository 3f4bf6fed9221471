#pragma once
// The surface of a collider, shared between colliders as their sharedMaterial. The ground
// contact of a dynamic body slows a sliding body by its dynamic friction and holds a body
// slower than its static friction still; bounciness is kept as state. A negative or
// non-finite friction acts as none.
#include <string>

namespace engine {

class PhysicsMaterial {
 public:
  PhysicsMaterial() = default;
  explicit PhysicsMaterial(std::string materialName) : name(std::move(materialName)) {}

  std::string name;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
};

}  // namespace engine
