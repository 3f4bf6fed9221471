// Values of registered static members: typed by the C++ signature, shown as text, parsed from
// a tester's input; and the registration of marked static members.
#include <gtest/gtest.h>

#include <limits>

#include "sdk/core/utilities/MemberRegistry.h"
#include "sdk/core/utilities/MemberValue.h"

namespace com::quillop::sdk::utilities {
namespace {

// Checks how registered static members are typed, shown and changed through text. Parsing turns an
// input into a value of the wanted type or into nothing, and the text form goes the other way. The
// registry derives parameter and result types from C++ signatures and wraps each member in
// callables that take and return those values. Enums must be registered first, because their names
// come from that table.
enum class Level { Verbose = 0, Debug = 1, Info = 2 };

// An absent expected value means that the input must be refused.
struct ParseCase {
  const char* name;
  ValueType type;
  const char* text;
  std::optional<Value> expected;
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsOnlyWellFormedInputWithinRange) {
  // Done before the lookup below, which would otherwise have no entry for this enum. It runs again
  // for each case.
  MemberValue::RegisterEnum<Level>("Level", {{"Verbose", Level::Verbose}, {"Debug", Level::Debug}, {"Info", Level::Info}});
  const auto& c = GetParam();
  ValueTypeInfo type{c.type, c.type == ValueType::Enumeration ? MemberValue::FindEnum(typeid(Level)) : nullptr};
  auto parsed = MemberValue::Parse(type, c.text);
  if (!c.expected) {
    // The streamed part is evaluated only when the check fails, and then a parsed value exists, so
    // the dereference is valid.
    EXPECT_FALSE(parsed) << MemberValue::Text(*parsed);
    return;
  }
  ASSERT_TRUE(parsed);
  // Enum values are compared by number alone, since the expected ones carry a null description
  // pointer while parsed ones refer to the registered enum.
  if (auto* e = std::get_if<EnumValue>(&*parsed)) {
    EXPECT_EQ(e->value, std::get<EnumValue>(*c.expected).value);
  } else {
    EXPECT_EQ(*parsed, *c.expected);
  }
}

// Parsing is strict: no leading plus, no spaces, no comma as decimal sign, no exponent and no
// trailing point. Limits are tested on both sides, as with 2147483647, which is accepted, and
// 2147483648, which is refused rather than wrapped. Enum names must match in case, and their
// numbers are not accepted. Plain text is taken whole, comma included.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ParseTable,
    ::testing::Values(
        ParseCase{"Int32", ValueType::Int32, "-42", Value(std::int32_t{-42})},
        ParseCase{"Int32Largest", ValueType::Int32, "2147483647", Value(std::int32_t{2147483647})},
        ParseCase{"Int32TooLarge", ValueType::Int32, "2147483648", std::nullopt},
        ParseCase{"Int32Empty", ValueType::Int32, "", std::nullopt},
        ParseCase{"Int32Plus", ValueType::Int32, "+5", std::nullopt},
        ParseCase{"Int32Spaces", ValueType::Int32, " 5", std::nullopt},
        ParseCase{"Int32Point", ValueType::Int32, "5.0", std::nullopt},
        ParseCase{"UInt32Negative", ValueType::UInt32, "-1", std::nullopt},
        ParseCase{"UInt32Largest", ValueType::UInt32, "4294967295", Value(std::uint32_t{4294967295u})},
        ParseCase{"Int64Smallest", ValueType::Int64, "-9223372036854775808",
                  Value(std::numeric_limits<std::int64_t>::min())},
        ParseCase{"UInt64TooLarge", ValueType::UInt64, "18446744073709551616", std::nullopt},
        ParseCase{"FloatPoint", ValueType::Float, "1.5", Value(1.5f)},
        ParseCase{"FloatComma", ValueType::Float, "1,5", std::nullopt},
        ParseCase{"DoubleNegative", ValueType::Double, "-0.25", Value(-0.25)},
        ParseCase{"DoubleLetter", ValueType::Double, "1.5x", std::nullopt},
        ParseCase{"DoubleExponent", ValueType::Double, "1e5", std::nullopt},
        ParseCase{"DoubleTrailingPoint", ValueType::Double, "3.", std::nullopt},
        ParseCase{"Decimal", ValueType::Decimal, "12.75", Value(12.75L)},
        ParseCase{"Text", ValueType::Text, "any, text", Value(std::string("any, text"))},
        ParseCase{"EnumByExactName", ValueType::Enumeration, "Debug", Value(EnumValue{nullptr, 1})},
        ParseCase{"EnumOtherCase", ValueType::Enumeration, "debug", std::nullopt},
        ParseCase{"EnumNumber", ValueType::Enumeration, "1", std::nullopt},
        ParseCase{"Flag", ValueType::Bool, "True", Value(true)},
        ParseCase{"Other", ValueType::Other, "x", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemberValueText, ShowsEachTagInItsTesterForm) {
  MemberValue::RegisterEnum<Level>("Level", {{"Verbose", Level::Verbose}, {"Debug", Level::Debug}, {"Info", Level::Info}});
  const std::vector<std::pair<Value, std::string>> cases{
      {Value(true), "True"},
      {Value(false), "False"},
      {Value(std::int32_t{-3}), "-3"},
      {Value(std::uint64_t{18446744073709551615ull}), "18446744073709551615"},
      {Value(0.1f), "0.1"},
      {Value(0.1), "0.1"},
      {Value(1.0 / 3.0), "0.3333333333333333"},
      {Value(2.5L), "2.5"},
      {Value(std::string("text")), "text"},
      {MemberValue::From(Level::Info), "Info"},
      {MemberValue::From(static_cast<Level>(9)), "9"},
      {Value(std::monostate{}), "null"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(MemberValue::Text(value), text);
}

// A small module of static members.
bool g_flag = false;
// Add stores its sum here as well as returning it.
int g_last = 0;
int Add(int a, int b) { return g_last = a + b; }
void SetLevel(Level) {}
bool GetFlag() { return g_flag; }
// Writes the same global that GetFlag reads, so the pair can be registered as one property.
void SetFlag(bool value) { g_flag = value; }
double g_field = 1.5;
// An arbitrary type attached to members at registration and read back later with std::any_cast.
struct Marker {
  std::string label;
};

TEST(MarkedStaticMembers, AreTypedByTheirSignaturesAndCallable) {
  // The registry is shared across tests, and the count of exactly one type below depends on
  // starting from an empty one.
  MemberRegistry::ResetForTests();
  MemberValue::RegisterEnum<Level>("Level", {{"Verbose", Level::Verbose}, {"Debug", Level::Debug}, {"Info", Level::Info}});
  // Members are passed as template arguments, so the registry can read their types from the
  // signatures; only names, defaults and markers are written by hand.
  MemberRegistry::RegisterStatics("Fixture", "Statics")
      .Method<&Add>("Add", {{"a"}, {"b", Value(std::int32_t{2})}}, Marker{"add"})
      .Method<&SetLevel>("SetLevel", {{"logLevel"}})
      .Property<&GetFlag, &SetFlag>("Flag", Marker{"one"}, Marker{"two"})
      .Property<&GetFlag>("ReadOnly")
      .Field<&g_field>("Field");
  const auto types = MemberRegistry::StaticTypes();
  // Fatal, because the reference below needs the first element to exist.
  ASSERT_EQ(types.size(), 1u);
  const auto& t = *types[0];
  ASSERT_EQ(t.methods.size(), 2u);
  const auto& add = t.methods[0];
  EXPECT_EQ(add.parameters[0].name, "a");
  EXPECT_EQ(add.parameters[0].type.type, ValueType::Int32);
  // Only b was given a default, so a caller has to supply a.
  EXPECT_FALSE(add.parameters[0].defaultValue);
  EXPECT_EQ(*add.parameters[1].defaultValue, Value(std::int32_t{2}));
  EXPECT_EQ(add.valueType.type, ValueType::Int32);
  EXPECT_EQ(add.invoke({Value(std::int32_t{3}), Value(std::int32_t{4})}), Value(std::int32_t{7}));
  // The text "3" is not converted to a number. Input has to be parsed to the parameter's type
  // before invoking.
  EXPECT_THROW(add.invoke({Value(std::string("3")), Value(std::int32_t{4})}), std::invalid_argument);
  EXPECT_EQ(t.methods[1].parameters[0].type.type, ValueType::Enumeration);
  ASSERT_NE(t.methods[1].parameters[0].type.enumeration, nullptr);
  // Entries keep the order of registration, so the first one is Verbose.
  EXPECT_EQ(t.methods[1].parameters[0].type.enumeration->entries.front().first, "Verbose");

  ASSERT_EQ(t.properties.size(), 2u);
  const auto& flag = t.properties[0];
  EXPECT_EQ(flag.markers.size(), 2u);
  // Markers are kept in the order they were passed.
  EXPECT_EQ(std::any_cast<Marker>(flag.markers[1]).label, "two");
  ASSERT_EQ(flag.parameters.size(), 1u);
  // The setter's single parameter has this fixed name, as none was given at registration.
  EXPECT_EQ(flag.parameters[0].name, "value");
  flag.set(Value(true));
  EXPECT_EQ(flag.get(), Value(true));
  // Without a setter the callable is empty and must be tested before use, yet the property still
  // counts as valid.
  EXPECT_FALSE(t.properties[1].set);
  EXPECT_TRUE(t.properties[1].Valid());

  ASSERT_EQ(t.fields.size(), 1u);
  EXPECT_EQ(t.fields[0].valueType.type, ValueType::Double);
  t.fields[0].set(Value(2.25));
  // The write goes straight to the global variable, not to a copy held by the registry.
  EXPECT_EQ(g_field, 2.25);
  // The type must match exactly: a float is refused even though 2.25 is the same number in both
  // types.
  EXPECT_THROW(t.fields[0].set(Value(2.25f)), std::invalid_argument);
}

}  // namespace
}  // namespace com::quillop::sdk::utilities
