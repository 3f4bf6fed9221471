/*
 * Holds a light's settings as public fields and no logic; a new one is directional, white and
 * casts no shadows.
 */
#pragma once
// A light as state.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
 public:
  // With no behaviour to run, it asks for no frame callbacks.
  Light() { SetFrameCallbacks(CallbackNone); }

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.0f;
};

}  // namespace engine
