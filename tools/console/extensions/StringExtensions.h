#pragma once
#include <string>
#include <string_view>

namespace com::Quillop::InGameConsole::Extensions {

struct StringExtensions {
  // The SHA-256 digest of the text's bytes (UTF-8), as 64 lower-case hexadecimal digits.
  static std::string Sha256(std::string_view text);
};

}  // namespace com::Quillop::InGameConsole::Extensions
