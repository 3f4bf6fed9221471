/*
 * Reads the tester list leniently: a fault is logged and costs only the part it touches, so at
 * worst the caller gets an object with an empty list.
 */
#include "tools/console/InGameConsoleConfigObject.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace com::Quillop::InGameConsole {

InGameConsoleConfigObject InGameConsoleConfigObject::Deserialize(std::string_view json) {
  InGameConsoleConfigObject config;
  // The false turns off exceptions, so bad JSON comes back as a discarded value.
  const auto document = nlohmann::json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    engine::Debug::LogError("InGameConsoleConfigObject: the configuration is not a JSON object; no tester is listed");
    return config;
  }
  const auto ids = document.find("_hashedIDFAs");
  // An absent key is no error and gives an empty list silently.
  if (ids == document.end()) return config;
  if (!ids->is_array()) {
    engine::Debug::LogError("InGameConsoleConfigObject: \"_hashedIDFAs\" is not an array; no tester is listed");
    return config;
  }
  // For example, ["ab", 7, "cd"] yields "ab" and "cd" and logs one error.
  for (const auto& item : *ids) {
    if (item.is_string()) {
      config._hashedIDFAs.push_back(item.get<std::string>());
    } else {
      engine::Debug::LogError("InGameConsoleConfigObject: an item of \"_hashedIDFAs\" is not a string; it is skipped");
    }
  }
  return config;
}

}  // namespace com::Quillop::InGameConsole
