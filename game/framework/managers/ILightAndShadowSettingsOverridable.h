#pragma once
// The lighting a mini-game or a 3D micro-game brings, applied over the scene's default render
// settings by MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate.
#include <memory>

#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Texture.h"

namespace MiniGameSystem::Managers {

class ILightAndShadowSettingsOverridable {
 public:
  virtual ~ILightAndShadowSettingsOverridable() = default;

  virtual std::shared_ptr<engine::Material> Skybox() const = 0;  // none: the default skybox
  virtual engine::Light* SunSource() const = 0;                   // none: the default sun
  virtual bool UseSkyboxAsEnvironmentLightning() const = 0;
  virtual bool UseDefaultCubeMap() const = 0;
  virtual engine::Color AmbientColor() const = 0;  // exactly black: the default colour
  virtual std::shared_ptr<engine::Cubemap> Cubemap() const = 0;
  virtual bool UseCustomShadowDistance() const = 0;
  virtual float CustomShadowDistance() const = 0;
  virtual bool UseFog() const = 0;
  virtual engine::Color FogColor() const = 0;
  virtual engine::FogMode FogMode() const = 0;
  virtual float FogStart() const = 0;
  virtual float FogEnd() const = 0;
  virtual float FogStrength() const = 0;
};

}  // namespace MiniGameSystem::Managers
