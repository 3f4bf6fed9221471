#pragma once
// Values of registered static members and their parameters, typed by the C++ signature:
// a type tag, a value of that tag, the text form shown to testers and the parsing of a
// tester's input.
//
//   MemberValue::TagOf<int>()                 -> ValueType::Int32
//   MemberValue::Parse(ValueType::Int32, "-7") -> Value(std::int32_t{-7})
//   MemberValue::Text(Value(true))             -> "True"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace com::quillop::sdk::utilities {

enum class ValueType { Bool, UInt32, Int32, Int64, UInt64, Float, Double, Decimal, Text, Enumeration, Other };

// An enumeration's names in the order of their values.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, std::int64_t>> entries;
  // The name of a value; none when the value has no name.
  std::optional<std::string> NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name) const;  // exact name
};

struct EnumValue {
  const EnumInfo* type = nullptr;
  std::int64_t value = 0;
  bool operator==(const EnumValue& other) const { return type == other.type && value == other.value; }
};

// "no value" (monostate) stands for a getter that gives nothing and for unparsed input.
using Value = std::variant<std::monostate, bool, std::uint32_t, std::int32_t, std::int64_t, std::uint64_t, float, double,
                           long double, std::string, EnumValue>;

struct ValueTypeInfo {
  ValueType type = ValueType::Other;
  const EnumInfo* enumeration = nullptr;  // for Enumeration
};

struct MemberValue {
  // Registers an enumeration's names (in the order of their values) so that members of that
  // type get the Enumeration tag. Call before registering members that use it.
  template <class E>
  static void RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> entries) {
    EnumInfo info{std::move(name), {}};
    for (auto& [n, v] : entries) info.entries.emplace_back(std::move(n), static_cast<std::int64_t>(v));
    AddEnum(std::type_index(typeid(E)), std::move(info));
  }
  static const EnumInfo* FindEnum(std::type_index type);

  // The tag of a type that is not an enumeration (Other for anything without an editor).
  template <class V>
  static constexpr ValueType BasicTag() {
    if constexpr (std::is_same_v<V, bool>) return ValueType::Bool;
    else if constexpr (std::is_same_v<V, std::uint32_t>) return ValueType::UInt32;
    else if constexpr (std::is_same_v<V, std::int32_t>) return ValueType::Int32;
    else if constexpr (std::is_same_v<V, std::int64_t>) return ValueType::Int64;
    else if constexpr (std::is_same_v<V, std::uint64_t>) return ValueType::UInt64;
    else if constexpr (std::is_same_v<V, float>) return ValueType::Float;
    else if constexpr (std::is_same_v<V, double>) return ValueType::Double;
    else if constexpr (std::is_same_v<V, long double>) return ValueType::Decimal;
    else if constexpr (std::is_same_v<V, std::string>) return ValueType::Text;
    else return ValueType::Other;
  }

  template <class T>
  static ValueTypeInfo InfoOf() {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<V>) {
      const EnumInfo* info = FindEnum(std::type_index(typeid(V)));
      return info ? ValueTypeInfo{ValueType::Enumeration, info} : ValueTypeInfo{ValueType::Other};
    } else {
      return {BasicTag<V>()};
    }
  }

  // A C++ value as a Value of its tag (Other and void give no value).
  template <class T>
  static Value From(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<V>) {
      return EnumValue{FindEnum(std::type_index(typeid(V))), static_cast<std::int64_t>(value)};
    } else if constexpr (BasicTag<V>() != ValueType::Other) {
      return Value(std::in_place_type<V>, value);
    } else {
      return std::monostate{};
    }
  }
  // The C++ value held (a parameter or setter argument); none when the value is of another tag.
  template <class T>
  static std::optional<std::remove_cvref_t<T>> To(const Value& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_enum_v<V>) {
      if (const auto* e = std::get_if<EnumValue>(&value)) return static_cast<V>(e->value);
      return std::nullopt;
    } else if constexpr (BasicTag<V>() != ValueType::Other) {
      if (const auto* v = std::get_if<V>(&value)) return *v;
      return std::nullopt;
    } else {
      return std::nullopt;
    }
  }

  // "True"/"False", shortest round-trip numbers with a point, enumeration names (the number
  // when it has no name), texts as they are, "null" for no value.
  static std::string Text(const Value& value);
  // A tester's input as the tag's value: an integer is an optional "-" and digits within the
  // type's range; a float has digits with an optional "." and digits (no ","); an enumeration
  // is its exact name; "True"/"False" for a flag. None when the input does not parse.
  static std::optional<Value> Parse(const ValueTypeInfo& type, std::string_view text);

 private:
  static void AddEnum(std::type_index type, EnumInfo info);
};

}  // namespace com::quillop::sdk::utilities
