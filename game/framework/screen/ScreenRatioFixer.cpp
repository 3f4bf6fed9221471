/*
 * Chooses a camera placement from the screen size in two lookups: size to device class, then class
 * to authored entry. Run fills the second map and fetches the camera, so it must come before
 * ApplyConfigure, which otherwise finds no entry and only logs an error.
 */
#include "game/framework/screen/ScreenRatioFixer.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace MiniGameSystem::Utilities {

// Keys are height first with the longer side as height, so the same device held in landscape is
// not found.
ScreenRatioFixer::ScreenRatioFixer()
    : _deviceToRatioMap{
          {Resolution(1920, 1080), IphoneAspectRatios::Default},
          {Resolution(2436, 1125), IphoneAspectRatios::IphoneXXsXrXsMax},
          {Resolution(1792, 828), IphoneAspectRatios::IphoneXXsXrXsMax},
          {Resolution(2688, 1242), IphoneAspectRatios::IphoneXXsXrXsMax},
          {Resolution(2048, 1536), IphoneAspectRatios::AllIpads},
          {Resolution(2732, 2048), IphoneAspectRatios::AllIpads},
          {Resolution(2234, 1668), IphoneAspectRatios::AllIpads},
      } {
  SetFrameCallbacks(engine::CallbackNone);
}

// The match is exact: 2436 by 1125 has its own class, while 2436 by 1124 falls to Default.
IphoneAspectRatios ScreenRatioFixer::ClassOf(const Resolution& resolution) const {
  const auto found = _deviceToRatioMap.find(resolution);
  return found == _deviceToRatioMap.end() ? IphoneAspectRatios::Default : found->second;
}

void ScreenRatioFixer::Run() {
  _camera = gameObject()->GetComponent<engine::Camera>();
  // Cleared so that a repeated Run takes up the current list instead of keeping earlier entries.
  _ratioToConfiguresMap.clear();
  for (const auto& entry : DeviceScreenConfigures) {
    // A second entry of a class is refused; the first one stays in force.
    if (!_ratioToConfiguresMap.emplace(entry.Devices, entry).second)
      engine::Debug::LogError("ScreenRatioFixer: more than one entry for device class " +
                              std::to_string(static_cast<int>(entry.Devices)) + "; the first is used");
  }
  ApplyConfigure(ClassOf(Resolution(engine::Screen::height(), engine::Screen::width())));
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios ratio) {
  auto found = _ratioToConfiguresMap.find(ratio);
  // A class without an entry borrows the Default one; only when that is absent too does the lookup
  // fail.
  if (found == _ratioToConfiguresMap.end()) found = _ratioToConfiguresMap.find(IphoneAspectRatios::Default);
  if (found == _ratioToConfiguresMap.end()) {
    engine::Debug::LogError("ScreenRatioFixer: no Default entry; the camera is left as it is");
    return;
  }
  // Checked before either write, so position and field of view change together or not at all.
  if (!_camera) {
    engine::Debug::LogError("ScreenRatioFixer: no camera on " + gameObject()->name);
    return;
  }
  _camera->transform()->SetPosition(found->second.CameraPosition);
  _camera->fieldOfView = found->second.FieldOfView;
}

}  // namespace MiniGameSystem::Utilities
