#pragma once
// Lighting of the scene for the current run: skybox, sun, ambient light, reflections and fog;
// and the refresh of the environment lighting, counted.
#include <memory>

#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"

namespace engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class DefaultReflectionMode { Skybox = 0, Custom = 1 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
  std::shared_ptr<Material> skybox;
  Ref<Light> sun;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  float ambientIntensity = 1.0f;
  DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
  std::shared_ptr<Cubemap> customReflection;
  float reflectionIntensity = 1.0f;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  float fogDensity = 0.01f;

  // The settings of the running engine.
  static RenderSettings& Current();
  // Recomputes the environment lighting from the current settings (counted for tests).
  static void RefreshEnvironmentLighting();
  static int environmentRefreshCount();
};

}  // namespace engine
