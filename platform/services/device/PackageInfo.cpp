/*
 * Reports the app's version from the engine's Application unless an override is set.
 */
#include "platform/services/device/PackageInfo.h"

#include "platform/engine/Application.h"

namespace platform::services {

PackageInfo& PackageInfo::Instance() {
  static PackageInfo info;
  return info;
}

std::string PackageInfo::VersionName() const { return _name ? *_name : engine::Application::version(); }

int PackageInfo::VersionCode() const { return _code ? *_code : engine::Application::versionCode(); }

// Presence decides, not the value: an empty name or code 0 still overrides Application until
// Reset.
void PackageInfo::SetVersion(std::string name, int code) {
  _name = std::move(name);
  _code = code;
}

void PackageInfo::Reset() {
  _name.reset();
  _code.reset();
}

}  // namespace platform::services
