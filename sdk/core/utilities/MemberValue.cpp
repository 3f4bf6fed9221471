/*
 * Turns typed values into text and a tester's text back into typed values, and holds the
 * process-wide table of enumeration names. Text dispatches on the alternative held in the variant;
 * Parse dispatches on the type tag, checks the shape of the input by hand and only then lets
 * std::from_chars convert it. Both reach enumeration names through an EnumInfo pointer, which
 * FindEnum hands out, so an enumeration must be registered before its tag or values are built.
 */
#include "sdk/core/utilities/MemberValue.h"

#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "sdk/core/utilities/InvariantNumbers.h"

namespace com::quillop::sdk::utilities {
namespace {

struct Enums {
  std::mutex mutex;
  std::map<std::type_index, std::unique_ptr<EnumInfo>> byType;  // entries stay where they are
};

// Built on first use, so enumerations can be registered from static initialisers in other files
// whatever order those run in.
Enums& E() {
  static Enums enums;
  return enums;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional "-" and at least one digit, nothing else.
bool IsIntegerText(std::string_view text) {
  // Only one sign is stripped: "-" is then empty and "--5" fails at the digit loop, as does "+5".
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// An optional "-", digits, and an optional "." followed by digits; at least one digit.
bool IsDecimalText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const auto point = text.find('.');
  const auto whole = text.substr(0, point);
  const auto fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // "5." is refused while ".5" passes. A second point, as in "1.2.3", stays in the fraction "2.3"
  // and fails its digit loop.
  if (point != std::string_view::npos && fraction.empty()) return false;
  if (whole.empty() && fraction.empty()) return false;
  for (char c : whole)
    if (!IsDigit(c)) return false;
  for (char c : fraction)
    if (!IsDigit(c)) return false;
  return true;
}

template <class T>
std::optional<Value> ParseInteger(std::string_view text) {
  if (!IsIntegerText(text)) return std::nullopt;
  // std::from_chars takes no minus sign for unsigned types, so negative text is settled here.
  // front() is valid because IsIntegerText has refused empty text.
  if constexpr (std::is_unsigned_v<T>) {
    if (text.front() == '-') {
      // "-0" is zero; any other negative is out of range.
      if (text.find_first_not_of("-0") != std::string_view::npos) return std::nullopt;
      return Value(std::in_place_type<T>, T{0});
    }
  }
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits beyond the range of T end here: "4294967296" as std::uint32_t gives result_out_of_range
  // and so no value.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return Value(std::in_place_type<T>, value);
}

template <class T>
std::optional<Value> ParseFloat(std::string_view text) {
  // Checked first because std::from_chars alone would also take "1e5", "inf" and "nan".
  if (!IsDecimalText(text)) return std::nullopt;
  T value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return Value(std::in_place_type<T>, value);
}

}  // namespace

std::optional<std::string> EnumInfo::NameOf(std::int64_t value) const {
  // Entries are searched in order, so when two names share a value the first registered one is
  // shown.
  for (const auto& [name, v] : entries)
    if (v == value) return name;
  return std::nullopt;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
  for (const auto& [n, v] : entries)
    if (n == name) return v;
  return std::nullopt;
}

void MemberValue::AddEnum(std::type_index type, EnumInfo info) {
  auto& e = E();
  std::lock_guard lock(e.mutex);
  // A new type gets an empty pointer here and its EnumInfo below. Registering a type again
  // overwrites the same object, so pointers handed out earlier stay valid and see the new names.
  auto& entry = e.byType[type];
  if (!entry) entry = std::make_unique<EnumInfo>();
  *entry = std::move(info);
}

const EnumInfo* MemberValue::FindEnum(std::type_index type) {
  auto& e = E();
  std::lock_guard lock(e.mutex);
  auto it = e.byType.find(type);
  return it == e.byType.end() ? nullptr : it->second.get();
}

std::string MemberValue::Text(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // bool needs its own branch ahead of the numeric ones: it counts as unsigned and would
        // otherwise print as 1 or 0.
        if constexpr (std::is_same_v<V, std::monostate>) return "null";
        else if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
        else if constexpr (std::is_same_v<V, std::string>) return v;
        else if constexpr (std::is_same_v<V, EnumValue>) {
          // The type is null when From met an unregistered enumeration; that case and an unnamed
          // value both fall through to the number.
          if (v.type)
            if (auto name = v.type->NameOf(v.value)) return *name;
          return InvariantNumbers::ToString(v.value);
        } else if constexpr (std::is_floating_point_v<V>) return InvariantNumbers::ToString(v);
        else if constexpr (std::is_signed_v<V>) return InvariantNumbers::ToString(static_cast<std::int64_t>(v));
        else return InvariantNumbers::ToString(static_cast<std::uint64_t>(v));
      },
      value);
}

std::optional<Value> MemberValue::Parse(const ValueTypeInfo& type, std::string_view text) {
  switch (type.type) {
    case ValueType::Bool:
      if (text == "True") return Value(true);
      if (text == "False") return Value(false);
      return std::nullopt;
    case ValueType::UInt32: return ParseInteger<std::uint32_t>(text);
    case ValueType::Int32: return ParseInteger<std::int32_t>(text);
    case ValueType::Int64: return ParseInteger<std::int64_t>(text);
    case ValueType::UInt64: return ParseInteger<std::uint64_t>(text);
    case ValueType::Float: return ParseFloat<float>(text);
    case ValueType::Double: return ParseFloat<double>(text);
    case ValueType::Decimal: return ParseFloat<long double>(text);
    case ValueType::Text: return Value(std::string(text));
    case ValueType::Enumeration:
      if (!type.enumeration) return std::nullopt;
      // Only names are accepted, so a number that Text printed for an unnamed value does not parse
      // back.
      if (auto v = type.enumeration->ValueOf(text)) return Value(EnumValue{type.enumeration, *v});
      return std::nullopt;
    case ValueType::Other: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace com::quillop::sdk::utilities
