/*
 * Implements the helpers that need no template: number parsing, digit lookup, column-letter
 * arithmetic and transform resets. Both list parsers leave out entries they reject, so a result
 * can be shorter than its input and positions need not match. The two alphabetic additions share
 * ColumnAddition and differ only in the base letter they pass.
 */
#include "game/framework/extensions/Extensions.h"

#include <charconv>
#include <cstdlib>

namespace MiniGameSystem {
namespace {

std::string ColumnAddition(std::string_view text, int amount, char base) {
  // Letters as a bijective base-26 number: A = 1 ... Z = 26, AA = 27.
  long long value = 0;
  for (char c : text) {
    int digit = c - base;
    // Letters of the other case fail too: 'a' is 32 above 'A', so mixed-case text comes back
    // unchanged with an error.
    if (digit < 0 || digit >= 26) {
      engine::Debug::LogError("AlphabeticAddition --> '" + std::string(text) + "' is not made of column letters");
      return std::string(text);
    }
    value = value * 26 + digit + 1;
    // Testing the cap after each letter keeps the next multiplication by 26 well inside long long;
    // longer texts come back unchanged.
    if (value > (1LL << 40)) return std::string(text);
  }
  value += amount;
  // This numbering has no zero, so "A" plus -1 gives an empty string.
  if (value <= 0) return std::string();
  std::string out;
  while (value > 0) {
    // Subtracting 1 maps 1..26 onto 0..25. "AZ" + 1 is 53: remainder 0 gives 'A' and leaves 2,
    // then remainder 1 gives 'B', making "BA".
    long long rem = (value - 1) % 26;
    out.insert(out.begin(), static_cast<char>(base + rem));
    value = (value - 1) / 26;
  }
  return out;
}

}  // namespace

std::vector<int> Extensions::ParseStringListValuesToInts(const std::vector<std::string>& list) {
  std::vector<int> out;
  for (const auto& s : list) {
    if (s.empty()) continue;
    int v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it can't use, so the pointer test is what rejects
    // "12a"; ec covers overflow and texts with no number.
    if (ec != std::errc() || ptr != s.data() + s.size()) {
      engine::Debug::LogError("ParseStringListValuesToInts --> '" + s + "' is not a whole number");
      continue;
    }
    out.push_back(v);
  }
  return out;
}

std::vector<float> Extensions::ParseStringListValuesToFloats(const std::vector<std::string>& list) {
  std::vector<float> out;
  for (const auto& s : list) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // Empty text needs its own test, because strtof then stops at the start, which is also the
    // end.
    if (s.empty() || end != s.c_str() + s.size()) {
      engine::Debug::LogError("ParseStringListValuesToFloats --> '" + s + "' is not a number");
      continue;
    }
    out.push_back(v);
  }
  return out;
}

int Extensions::CountOf(std::string_view text, char character) {
  return static_cast<int>(std::count(text.begin(), text.end(), character));
}

int Extensions::ReturnNumberAtIndex(int number, int index) {
  std::string digits = std::to_string(number);
  if (index < 0 || index >= static_cast<int>(digits.size())) return -1;
  char c = digits[static_cast<std::size_t>(index)];
  // For -42, index 0 is the minus sign and gives -1, while index 1 gives 4.
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

std::string Extensions::UpperCaseAlphabeticAddition(std::string_view text, int amount) {
  return ColumnAddition(text, amount, 'A');
}

std::string Extensions::LowerCaseAlphabeticAddition(std::string_view text, int amount) {
  return ColumnAddition(text, amount, 'a');
}

bool Extensions::ReturnProbabilityResult(float probability) {
  return static_cast<float>(engine::Random::Range(0, 100)) <= probability;
}

void Extensions::ResetLocalTransform(engine::Transform* t) {
  if (!t) return;
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotation(engine::Quat::Identity());
  t->SetLocalScale({1, 1, 1});
}

void Extensions::ResetTransformExtension(engine::Transform* t) {
  // Only the world position changes; rotation and scale stay as they are.
  if (t) t->SetPosition({0, 0, 0});
}

}  // namespace MiniGameSystem
