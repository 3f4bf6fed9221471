#pragma once
// Text helpers over UTF-16 code units handled as numbers (the std::string forms take and
// give UTF-8, converted through UTF-16).
#include <functional>
#include <string>
#include <string_view>

namespace com::quillop::sdk::utilities {

struct StringUtilities {
  // Character i = (source[i] + scrambler[i mod length]) mod 57 + 65; the scrambler must not
  // be empty (SDKException otherwise).
  static std::u16string ScrambleBy(std::u16string_view source, std::u16string_view scrambler);
  static std::string ScrambleBy(std::string_view source, std::string_view scrambler);
  // The first `size` characters, each later character c' folded into position i mod size as
  // (c + c') mod 57 + 65; the source itself when it is not longer than size.
  static std::u16string ShrinkWithBlending(std::u16string_view source, std::size_t size);
  static std::string ShrinkWithBlending(std::string_view source, std::size_t size);
  // Each character c with startIndex < c < endIndex replaced by doFunc(c).
  static std::u16string DoForAllCharsInRange(std::u16string_view source, int startIndex, int endIndex,
                                             const std::function<char16_t(char16_t)>& doFunc);
  static std::string DoForAllCharsInRange(std::string_view source, int startIndex, int endIndex,
                                          const std::function<char16_t(char16_t)>& doFunc);
  // Dotted versions compared piece by piece; a piece that is not a number throws SDKException.
  static bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);
  static bool IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

  static std::u16string ToUtf16(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);
};

}  // namespace com::quillop::sdk::utilities
