/*
 * Describes a template's lighting as read-only properties and supplies an implementation backed by
 * plain fields. Some properties signal "use the default" by their own value, such as null or
 * black, while others have a separate Use flag that the reader must test first. The getters return
 * the fields unfiltered, so choosing between override and default is left to the code that applies
 * them.
 */
#pragma once
// The lighting a mini-game or a 3D micro-game brings, applied over the scene's default render
// settings by MiniGameSystemManager::OpenLightAndShadowSettingsOverridedTemplate.
#include <memory>

#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Texture.h"

namespace MiniGameSystem::Managers {

// A new implementer must keep the same conventions for default values, since a getter has no other
// way to report that nothing was set.
class ILightAndShadowSettingsOverridable {
 public:
  virtual ~ILightAndShadowSettingsOverridable() = default;

  virtual std::shared_ptr<engine::Material> Skybox() const = 0;  // none: the default skybox
  // A plain pointer that passes no ownership; the caller must not delete it.
  virtual engine::Light* SunSource() const = 0;                   // none: the default sun
  // There is no value for "not set" here: false is a choice of its own.
  virtual bool UseSkyboxAsEnvironmentLightning() const = 0;
  virtual bool UseDefaultCubeMap() const = 0;
  // Black therefore cannot be requested as an override; a near-black such as 0.01 in one channel
  // is not exactly black and counts as a colour.
  virtual engine::Color AmbientColor() const = 0;  // exactly black: the default colour
  virtual std::shared_ptr<engine::Cubemap> Cubemap() const = 0;
  virtual bool UseCustomShadowDistance() const = 0;
  // Meaningful only when UseCustomShadowDistance is true.
  virtual float CustomShadowDistance() const = 0;
  virtual bool UseFog() const = 0;
  virtual engine::Color FogColor() const = 0;
  virtual engine::FogMode FogMode() const = 0;
  virtual float FogStart() const = 0;
  virtual float FogEnd() const = 0;
  virtual float FogStrength() const = 0;
};

// The authored fields behind the fourteen properties, as a mini-game's and a micro-game's
// templates set them.
class AuthoredLightAndShadowSettings : public ILightAndShadowSettingsOverridable {
 public:
  std::shared_ptr<engine::Material> _skybox;
  engine::Ref<engine::Light> _sunSource;
  bool _useSkyboxAsEnvironmentLightning = false;
  // Starts as black, so a template that leaves it alone gets the default colour.
  engine::Color _ambientColor{0, 0, 0, 1};
  std::shared_ptr<engine::Cubemap> _cubemap;
  // Starts true to match the null _cubemap; assigning a cubemap alone does not clear it.
  bool _useDefaultCubeMap = true;
  bool _useCustomShadowDistance = false;
  // CustomShadowDistance returns this 30 even while the flag above is false.
  float _customShadowDistance = 30;
  bool _useFog = false;
  engine::Color _fogColor{0.5f, 0.5f, 0.5f, 1};
  engine::FogMode _fogMode = engine::FogMode::ExponentialSquared;
  float _fogStart = 0;
  float _fogEnd = 300;
  // Corresponds to the scene's fogDensity, as DefaultRenderSettings::Capture pairs them, while
  // _fogStart and _fogEnd are distances.
  float _fogStrength = 0.01f;

  std::shared_ptr<engine::Material> Skybox() const override { return _skybox; }
  engine::Light* SunSource() const override { return _sunSource.Get(); }
  bool UseSkyboxAsEnvironmentLightning() const override { return _useSkyboxAsEnvironmentLightning; }
  bool UseDefaultCubeMap() const override { return _useDefaultCubeMap; }
  engine::Color AmbientColor() const override { return _ambientColor; }
  std::shared_ptr<engine::Cubemap> Cubemap() const override { return _cubemap; }
  bool UseCustomShadowDistance() const override { return _useCustomShadowDistance; }
  float CustomShadowDistance() const override { return _customShadowDistance; }
  bool UseFog() const override { return _useFog; }
  engine::Color FogColor() const override { return _fogColor; }
  engine::FogMode FogMode() const override { return _fogMode; }
  float FogStart() const override { return _fogStart; }
  float FogEnd() const override { return _fogEnd; }
  float FogStrength() const override { return _fogStrength; }
};

}  // namespace MiniGameSystem::Managers
