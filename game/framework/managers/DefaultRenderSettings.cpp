/*
 * Overwrites one shared set of static fields on each call, so a capture taken while a mini-game's
 * lighting is applied would replace the defaults with that lighting.
 */
#include "game/framework/managers/DefaultRenderSettings.h"

#include "platform/engine/QualitySettings.h"

namespace MiniGameSystem::Managers {

void DefaultRenderSettings::Capture() {
  const auto& scene = engine::RenderSettings::Current();
  Skybox = scene.skybox;
  SunSource = scene.sun;
  // The ambient mode is reduced to one flag: every mode other than Skybox is stored as false.
  UseSkyboxAsEnvironmentLightning = scene.ambientMode == engine::AmbientMode::Skybox;
  AmbientColor = scene.ambientLight;
  Cubemap = scene.customReflection;
  ShadowDistance = engine::QualitySettings::shadowDistance();
  UseFog = scene.fog;
  FogColor = scene.fogColor;
  FogMode = scene.fogMode;
  FogStart = scene.fogStartDistance;
  FogEnd = scene.fogEndDistance;
  FogStrength = scene.fogDensity;
}

}  // namespace MiniGameSystem::Managers
