/*
 * Picks the conversion at compile time from the asked type and at run time from the JSON kind of
 * the value. ConvertStored is the lenient entry; ExactStored first checks the kind and then uses
 * ConvertStored for the reading itself. Integers pass a range check instead of being cut off, and
 * failures end in ThrowConversion.
 */
#pragma once
// Conversion of a stored value (JSON form) to the type a reader asks for: numbers, flags
// and texts convert into each other with the invariant number format ("5" reads as 5, a
// number reads as its text); arrays convert element by element; anything else must already
// be of the asked type. An impossible conversion throws SDKException.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/core/SDKException.h"
#include "sdk/core/utilities/InvariantNumbers.h"

namespace com::quillop::sdk::store {

// Tells ConvertStored and ExactStored at compile time whether the asked type is a std::vector,
// whatever its element type or allocator.
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

[[noreturn]] void ThrowConversion(const nlohmann::json& value, const char* wanted);
// C#-style text of a flag: "True" / "False".
bool ParseFlagText(const std::string& text, bool& out);

template <class I>
I CheckedIntegral(long double value, const nlohmann::json& source) {
  // Written as a negated "in range" so that NaN, for which both comparisons are false, is refused
  // too. The check must precede the cast, which is undefined for a floating value outside the
  // target's range.
  if (!(value >= static_cast<long double>(std::numeric_limits<I>::min()) &&
        value <= static_cast<long double>(std::numeric_limits<I>::max())))
    ThrowConversion(source, "an integer in range");
  return static_cast<I>(value);
}

template <class T>
T ConvertStored(const nlohmann::json& value) {
  using utilities::InvariantNumbers;
  if constexpr (std::is_same_v<T, nlohmann::json>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    // This branch stands before the integral one because std::is_integral_v is true for bool as
    // well.
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>() != 0;
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() != 0;
    if (value.is_number_float()) return value.get<double>() != 0.0;
    if (value.is_string()) {
      bool flag = false;
      // A text that is neither true nor false falls through to the throw below.
      if (ParseFlagText(value.get<std::string>(), flag)) return flag;
    }
    ThrowConversion(value, "a flag");
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_boolean()) return static_cast<T>(value.get<bool>() ? 1 : 0);
    // Unsigned is tested first because is_number_integer is also true for unsigned values.
    // Comparing as 64-bit unsigned keeps large values exact: 300 asked as std::uint8_t exceeds 255
    // and throws.
    if (value.is_number_unsigned()) {
      auto u = value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) ThrowConversion(value, "an integer in range");
      return static_cast<T>(u);
    }
    // Signed values land here, so -1 asked as an unsigned type is below its minimum of 0 and
    // throws.
    if (value.is_number_integer()) return CheckedIntegral<T>(static_cast<long double>(value.get<std::int64_t>()), value);
    // Rounds before the range check. In the default rounding mode halves go to the even neighbour:
    // 2.5 reads as 2 and 3.5 as 4.
    if (value.is_number_float()) return CheckedIntegral<T>(std::nearbyint(static_cast<long double>(value.get<double>())), value);
    if (value.is_string()) {
      if (auto parsed = InvariantNumbers::ParseInt64(value.get<std::string>()))
        return CheckedIntegral<T>(static_cast<long double>(*parsed), value);
    }
    ThrowConversion(value, "an integer");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (value.is_boolean()) return static_cast<T>(value.get<bool>() ? 1 : 0);
    if (value.is_number()) return static_cast<T>(value.get<double>());
    if (value.is_string()) {
      if (auto parsed = InvariantNumbers::ParseDouble(value.get<std::string>())) return static_cast<T>(*parsed);
    }
    ThrowConversion(value, "a number");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_integer()) return InvariantNumbers::ToString(value.get<std::int64_t>());
    if (value.is_number_unsigned()) return InvariantNumbers::ToString(value.get<std::uint64_t>());
    if (value.is_number_float()) return InvariantNumbers::ToString(value.get<double>());
    ThrowConversion(value, "a text");
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) ThrowConversion(value, "an array");
    T out;
    out.reserve(value.size());
    // Recursion lets nested vectors convert too; one element that cannot be converted makes the
    // whole read throw.
    for (const auto& element : value) out.push_back(ConvertStored<typename T::value_type>(element));
    return out;
  } else {
    // Library errors are turned into SDKException, so callers have one exception type to catch for
    // a failed conversion.
    try {
      return value.get<T>();
    } catch (const nlohmann::json::exception&) {
      ThrowConversion(value, "the asked type");
    }
  }
}

// The stored value only when it already has the asked kind (no text/number conversion).
template <class T>
T ExactStored(const nlohmann::json& value) {
  // Stays true for types without a test below, such as nlohmann::json; for those ConvertStored
  // alone decides.
  bool matches = true;
  if constexpr (std::is_same_v<T, bool>)
    matches = value.is_boolean();
  else if constexpr (std::is_integral_v<T>)
    matches = value.is_number_integer() || value.is_number_unsigned();
  else if constexpr (std::is_floating_point_v<T>)
    matches = value.is_number();
  else if constexpr (std::is_same_v<T, std::string>)
    matches = value.is_string();
  else if constexpr (IsVector<T>::value)
    matches = value.is_array();
  // A stored text "5" asked as int stops here. A stored 300 asked as std::uint8_t passes, being an
  // integer, and then fails the range check in ConvertStored.
  if (!matches) ThrowConversion(value, "a value of the asked type");
  return ConvertStored<T>(value);
}

}  // namespace com::quillop::sdk::store
