#pragma once
// The app's version from the platform's package information, screen density conversion and
// JSON text of values.
#include <string>

#include <nlohmann/json.hpp>

namespace com::quillop::sdk::utilities {

struct NativeUtilities {
  // The version name; "Activity Error!" when the platform cannot be reached (no engine).
  static std::string AppVersion();
  // The version code in decimal, with the same fallback.
  static std::string BuildNumber();
};

struct ScreenSizeUtils {
  // Screen dots per inch x dp / 160.
  static float DPToPixels(float dp);
};

struct SerializingUtility {
  // Compact JSON text of any value the JSON writer can serialise.
  template <class T>
  static std::string ToJson(const T& obj) {
    return nlohmann::json(obj).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
};

}  // namespace com::quillop::sdk::utilities
