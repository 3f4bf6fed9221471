/*
 * Scrambles, shortens and maps text as UTF-16 code units, and compares dotted versions as lists of
 * numbers. The UTF-8 overloads convert to UTF-16, call their UTF-16 counterpart and convert back,
 * so sizes and indexes count UTF-16 units, not bytes.
 */
#include "sdk/core/utilities/StringUtilities.h"

#include <vector>

#include <utf8.h>

#include "sdk/core/SDKException.h"
#include "sdk/core/utilities/InvariantNumbers.h"

namespace com::quillop::sdk::utilities {
namespace {

std::vector<std::int64_t> VersionPieces(std::string_view version) {
  std::vector<std::int64_t> pieces;
  std::size_t start = 0;
  for (;;) {
    // The last piece runs to the end of the text and ends the loop; "1.10" gives 1 and 10.
    std::size_t dot = version.find('.', start);
    auto piece = version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    auto number = InvariantNumbers::ParseInt64(piece);
    if (!number) throw SDKException("Version piece \"" + std::string(piece) + "\" is not a number");
    pieces.push_back(*number);
    if (dot == std::string_view::npos) return pieces;
    start = dot + 1;
  }
}

}  // namespace

std::u16string StringUtilities::ToUtf16(std::string_view utf8Text) {
  std::u16string out;
  utf8::utf8to16(utf8Text.begin(), utf8Text.end(), std::back_inserter(out));
  return out;
}

std::string StringUtilities::ToUtf8(std::u16string_view utf16) {
  std::string out;
  utf8::utf16to8(utf16.begin(), utf16.end(), std::back_inserter(out));
  return out;
}

std::u16string StringUtilities::ScrambleBy(std::u16string_view source, std::u16string_view scrambler) {
  if (scrambler.empty()) throw SDKException("ScrambleBy: the scrambler is empty");
  std::u16string out(source.size(), u'\0');
  // The scrambler repeats when it is shorter than the source. 'a' (97) with 'b' (98) gives 195 %
  // 57 + 65 = 89, 'Y'; results lie in 65 to 121.
  for (std::size_t i = 0; i < source.size(); ++i)
    out[i] = static_cast<char16_t>((source[i] + scrambler[i % scrambler.size()]) % 57 + 65);
  return out;
}

std::string StringUtilities::ScrambleBy(std::string_view source, std::string_view scrambler) {
  return ToUtf8(ScrambleBy(ToUtf16(source), ToUtf16(scrambler)));
}

std::u16string StringUtilities::ShrinkWithBlending(std::u16string_view source, std::size_t size) {
  if (size >= source.size()) return std::u16string(source);
  // Must come before the loop, which takes i % size.
  if (size == 0) return {};
  std::u16string out(source.substr(0, size));
  // Each position keeps accumulating: "abc" at size 2 starts as "ab", then 'c' folds into 'a' as
  // (97 + 99) % 57 + 65 = 90, giving "Zb".
  for (std::size_t i = size; i < source.size(); ++i) {
    char16_t& c = out[i % size];
    c = static_cast<char16_t>((c + source[i]) % 57 + 65);
  }
  return out;
}

std::string StringUtilities::ShrinkWithBlending(std::string_view source, std::size_t size) {
  return ToUtf8(ShrinkWithBlending(ToUtf16(source), size));
}

std::u16string StringUtilities::DoForAllCharsInRange(std::u16string_view source, int startIndex, int endIndex,
                                                     const std::function<char16_t(char16_t)>& doFunc) {
  std::u16string out(source);
  // Both bounds are exclusive, so 'a' to 'z' needs 96 and 123.
  for (char16_t& c : out)
    if (startIndex < c && c < endIndex) c = doFunc(c);
  return out;
}

std::string StringUtilities::DoForAllCharsInRange(std::string_view source, int startIndex, int endIndex,
                                                  const std::function<char16_t(char16_t)>& doFunc) {
  return ToUtf8(DoForAllCharsInRange(ToUtf16(source), startIndex, endIndex, doFunc));
}

bool StringUtilities::IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
  // Both versions are parsed in full first, so a bad piece throws even when an earlier one would
  // decide the result.
  auto a = VersionPieces(thisVersion), b = VersionPieces(fromVersion);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] > b[i]) return true;
    if (a[i] < b[i]) return false;
  }
  // With the shared pieces equal, the longer version counts as greater: "1.2" is not at or above
  // "1.2.0".
  return a.size() >= b.size();
}

bool StringUtilities::IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
  auto a = VersionPieces(thisVersion), b = VersionPieces(fromVersion);
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] < b[i]) return true;
    if (a[i] > b[i]) return false;
  }
  // Same length rule mirrored: "1.2" is at or below "1.2.0".
  return b.size() >= a.size();
}

}  // namespace com::quillop::sdk::utilities
