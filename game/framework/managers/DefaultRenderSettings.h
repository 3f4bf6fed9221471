#pragma once
// The scene's render settings as they stood when the mini-game host initialised: what every
// mini-game's lighting falls back to and what the host restores after each mini-game.
#include <memory>

#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Texture.h"

namespace MiniGameSystem::Managers {

struct DefaultRenderSettings {
  static inline std::shared_ptr<engine::Material> Skybox;
  static inline engine::Ref<engine::Light> SunSource;
  static inline bool UseSkyboxAsEnvironmentLightning = true;
  static inline engine::Color AmbientColor{};
  static inline std::shared_ptr<engine::Cubemap> Cubemap;
  static inline float ShadowDistance = 0;
  static inline bool UseFog = false;
  static inline engine::Color FogColor{};
  static inline engine::FogMode FogMode = engine::FogMode::ExponentialSquared;
  static inline float FogStart = 0;
  static inline float FogEnd = 0;
  static inline float FogStrength = 0;

  // Captures the current scene settings and the quality settings' shadow distance.
  static void Capture();
};

}  // namespace MiniGameSystem::Managers
