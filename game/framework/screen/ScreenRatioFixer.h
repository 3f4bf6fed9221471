#pragma once
// Places the camera of its object by the device's screen size: the size is classed by a fixed
// table of known devices (any other size is Default) and the authored entry of that class, or
// the Default entry when the class has none, gives the camera's position and field of view.
#include <map>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::Utilities {

// A screen size in pixels, height first.
struct Resolution {
  int H = 0;
  int W = 0;
  Resolution() = default;
  Resolution(int h, int w) : H(h), W(w) {}
  bool operator==(const Resolution&) const = default;
  auto operator<=>(const Resolution&) const = default;
};

enum class IphoneAspectRatios { Default = 0, IphoneXXsXrXsMax = 1, AllIpads = 2 };

struct DeviceScreenConfigures {
  IphoneAspectRatios Devices = IphoneAspectRatios::Default;
  engine::Vector3 CameraPosition{0, 0, 0};
  float FieldOfView = 60.0f;  // degrees
};

class ScreenRatioFixer : public engine::Behaviour {
 public:
  // Authored: at most one entry per class, and one for Default.
  std::vector<Utilities::DeviceScreenConfigures> DeviceScreenConfigures;

  ScreenRatioFixer();

  // Takes the camera, builds the class map from the authored list and applies the entry of
  // the current screen size's class.
  void Run();
  // Applies the entry of the class, else the Default entry; with neither it logs an error
  // and leaves the camera as it is.
  void ApplyConfigure(IphoneAspectRatios ratio);

  // The class of a screen size by the fixed table; Default for a size not in it.
  IphoneAspectRatios ClassOf(const Resolution& resolution) const;

 private:
  std::map<Resolution, IphoneAspectRatios> _deviceToRatioMap;
  engine::Ref<engine::Camera> _camera;
  std::map<IphoneAspectRatios, Utilities::DeviceScreenConfigures> _ratioToConfiguresMap;
};

}  // namespace MiniGameSystem::Utilities
