#pragma once
// The content of the console's configuration resource: the SHA-256 digests of the
// advertising ids allowed to open the console.
#include <string>
#include <string_view>
#include <vector>

namespace com::Quillop::InGameConsole {

struct InGameConsoleConfigObject {
  std::vector<std::string> _hashedIDFAs;

  // One JSON object with the key "_hashedIDFAs", an array of strings; other keys are
  // ignored. Malformed JSON, a key that is not an array, or an item that is not a string is
  // logged as an error; what cannot be read counts as absent.
  static InGameConsoleConfigObject Deserialize(std::string_view json);
};

}  // namespace com::Quillop::InGameConsole
