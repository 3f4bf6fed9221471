// SDK utilities: text mixing for ids, versions, CSV, map merging, density, invariant numbers.
#include <locale>
#include <map>

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/utilities/ArrayUtilities.h"
#include "sdk/core/utilities/AsRefWrapped.h"
#include "sdk/core/utilities/CSVParser.h"
#include "sdk/core/utilities/DictionaryUtilities.h"
#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/core/utilities/NativeUtilities.h"
#include "sdk/core/utilities/ReflectionUtilities.h"
#include "sdk/core/utilities/StringUtilities.h"
#include "tests/sdk/core/SdkFixture.h"

using namespace com::quillop::sdk;
using namespace com::quillop::sdk::utilities;

namespace {

// Calls the helpers directly and compares their results with fixed texts and numbers. Tests that
// read the log or depend on platform values run on this fixture; the others need no fixture state.
// Type members must be registered before the field lookup and the logging can find them. The last
// test changes the locale of the whole process, so its order matters: the number checks run under
// a decimal comma, then Init restores the point.
class Utilities : public sdktest::BareSdkFixture {};

TEST(TextMixing, ScrambleShrinkAndRangeReplace) {
  // The expected text follows from adding the codes and folding them into 57 characters: 65 + 65 =
  // 130, 130 % 57 + 65 = 81 'Q', and 66 + 65 = 131 gives 82 'R'. An empty key throws.
  EXPECT_EQ(StringUtilities::ScrambleBy("AB", "A"), "QR");
  EXPECT_THROW(StringUtilities::ScrambleBy("AB", ""), SDKException);
  EXPECT_EQ(StringUtilities::ShrinkWithBlending("0123456789", 10), "0123456789");
  // "ABCD" to 2: 'A'+'C' = 132 -> 132 % 57 + 65 = 83 'S'; 'B'+'D' = 134 -> 85 'U'
  EXPECT_EQ(StringUtilities::ShrinkWithBlending("ABCD", 2), "SU");
  // Both bounds are exclusive: 'Z' (90) and 'a' (97) stay, while '[' (91) and '`' (96) are
  // replaced.
  auto mapped = StringUtilities::DoForAllCharsInRange("AZ[`ay", 90, 97, [](char16_t) { return u'x'; });
  EXPECT_EQ(mapped, "AZxxay");
  std::string id = StringUtilities::ScrambleBy(std::string(100, 'z'), "key");
  // A remainder of 57 is at most 56, so adding 65 cannot pass 'y' (121).
  for (char c : id) EXPECT_TRUE(c >= 'A' && c <= 'y');
}

struct VersionCase {
  const char* a;
  const char* b;
  bool greaterOrEqual;
  bool lessOrEqual;
  friend void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.a << " vs " << c.b; }
};
class Versions : public ::testing::TestWithParam<VersionCase> {};
TEST_P(Versions, CompareDottedVersions) {
  const auto& c = GetParam();
  EXPECT_EQ(StringUtilities::IsVersionGreaterThanOrEqual(c.a, c.b), c.greaterOrEqual);
  EXPECT_EQ(StringUtilities::IsVersionLessThanOrEqual(c.a, c.b), c.lessOrEqual);
}
// Pieces compare as numbers from the left, so 10 beats 9, and in 1.2.3 against 1.3 the second
// piece decides. A missing piece is not zero: 1.2 ranks below 1.2.0.
INSTANTIATE_TEST_SUITE_P(Cases, Versions,
                         ::testing::Values(VersionCase{"1.2", "1.2.0", false, true}, VersionCase{"1.10", "1.9", true, false},
                                           VersionCase{"2.0.1", "2.0.1", true, true},
                                           VersionCase{"1.2.3", "1.3", false, true}));
TEST(VersionsBad, APieceThatIsNotANumberFails) {
  EXPECT_THROW(StringUtilities::IsVersionGreaterThanOrEqual("1.x", "1.0"), SDKException);
}

TEST_F(Utilities, CsvRowsAreKeyedByTheKeyIdColumn) {
  ExpectErrors();
  // The lines end in \r\n, \n or \r. Row B has no key and is dropped; row C stops early, so its
  // Value reads as empty text.
  auto parsed = CSVParser::ParseAsCSV(std::string_view("Name,Key Id,Value\r\nA,k1,1\nB,,2\rC,k3\n"));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->size(), 2u);
  EXPECT_EQ(parsed->at("k1").at("Value"), "1");
  EXPECT_EQ(parsed->at("k3").at("Value"), "");
  // An empty map differs from no result: keyless rows or a missing Key Id header give an empty
  // map, empty content gives nothing.
  auto emptyKeys = CSVParser::ParseAsCSV(std::string_view("Name,Key Id,Value\nA,,1\n"));
  EXPECT_TRUE(emptyKeys && emptyKeys->empty());
  EXPECT_FALSE(CSVParser::ParseAsCSV(std::string_view("")));
  EXPECT_TRUE(log.ContainsError("Parse CSV Content failed! Content can not be empty!"));
  auto noHeader = CSVParser::ParseAsCSV(std::string_view("Name,Value\nA,1"));
  EXPECT_TRUE(noHeader && noHeader->empty());
  EXPECT_TRUE(log.ContainsError("Missing Headers! Be sure Key Id header exist"));
}

TEST(Maps, AddRangeSkipsOrOverwritesAndSubDictionariesKeepTheListOrder) {
  std::map<std::string, int> dest{{"a", 1}}, source{{"a", 2}, {"b", 3}};
  auto skip = dest;
  DictionaryUtilities::AddRange(skip, source, DictionaryUtilities::ConflictMode::SKIP);
  EXPECT_EQ(skip, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));
  DictionaryUtilities::AddRange(dest, source, DictionaryUtilities::ConflictMode::OVERWRITE);
  EXPECT_EQ(dest, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
  SdkDictionary params = {{"x", 1}};
  DictionaryUtilities::AddRange(params, SdkDictionary{{"x", 5}, {"m_y", 2}}, DictionaryUtilities::ConflictMode::SKIP);
  // Keys keep their insertion order; sorting would put m_y first.
  EXPECT_EQ(params.dump(), R"({"x":1,"m_y":2})");
  // The absent key zz is left out, whereas asking for the same key twice throws.
  auto sub = DictionaryUtilities::GetSubDictionary(SdkDictionary{{"a", 1}, {"b", 2}}, {"b", "zz", "a"});
  EXPECT_EQ(sub.dump(), R"({"b":2,"a":1})");
  EXPECT_THROW(DictionaryUtilities::GetSubDictionary(SdkDictionary{{"a", 1}}, {"a", "a"}), SDKException);
  EXPECT_EQ(ArrayUtilities::MergeDistinctAsNew<int>({1, 2, 2}, {3, 1}), (std::vector<int>{1, 2, 3}));
}

TEST_F(Utilities, DensityAndAppVersionComeFromThePlatform) {
  engine::Screen::SetDpi(320);
  // The scale is dpi / 160, here 320 / 160 = 2 pixels per unit.
  EXPECT_FLOAT_EQ(ScreenSizeUtils::DPToPixels(160), 320);
  EXPECT_EQ(NativeUtilities::AppVersion(), engine::Application::version());
  EXPECT_EQ(NativeUtilities::BuildNumber(), std::to_string(engine::Application::versionCode()));
  EXPECT_EQ(SerializingUtility::ToJson(std::map<std::string, int>{{"a", 1}}), R"({"a":1})");
  StructureUtilities::AsRefWrapped<int> box = 3;
  box.Set(4);
  EXPECT_EQ(static_cast<int>(box), 4);
}

// A locale that writes a comma as decimal separator.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// Banner is 2, so the texts checked below show that an enum is written as its number, not its
// name.
struct AdSlot {
  enum class Kind { Banner = 2 };
  std::string Placement = "Home";
  float Revenue = 1.5f;
  Kind Format = Kind::Banner;
  bool IsReady() const { return ready; }
  bool ready = true;
};

TEST_F(Utilities, RegisteredFieldsAreFoundAndLoggedFieldsFirstThenProperties) {
  MemberRegistry::Register<AdSlot>("AdSlot")
      .Property("IsReady", [](const AdSlot& s) { return s.IsReady(); })
      .Field("Placement", &AdSlot::Placement)
      .Field("Revenue", &AdSlot::Revenue)
      .Field("Format", &AdSlot::Format);
  AdSlot slot;
  slot.Placement = "Level end";
  const auto fields = ReflectionUtilities::GetFields(slot);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0].name, "Placement");
  EXPECT_EQ(fields[1].valueText(&slot), "1.5");
  EXPECT_EQ(fields[2].valueText(&slot), "2");

  ReflectionUtilities::LogAllFields(slot);
  // The whole object is one log entry. The property comes last although it was registered first,
  // and a bool is written as True.
  EXPECT_EQ(log.Entries().back().message,
            "\n+AdSlot :\n|-Placement : Level end \n|-Revenue : 1.5 \n|-Format : 2 \n|-IsReady : True \n");
  EXPECT_EQ(log.Entries().back().type, engine::LogType::Log);
}

TEST_F(Utilities, ATypeWithoutRegisteredMembersHasNoFieldsAndLogsAnError) {
  ExpectErrors();
  struct Unregistered {
    int value = 3;
  } object;
  EXPECT_TRUE(ReflectionUtilities::GetFields(object).empty());
  ReflectionUtilities::LogAllFields(object);
  EXPECT_TRUE(log.ContainsError("LogAllFields: no members are registered for the type"));
}

TEST(InvariantNumbersTest, NumbersUseAPointWhateverTheProcessLocale) {
  // The locale owns the new facet and deletes it.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  EXPECT_EQ(InvariantNumbers::ToString(2.5), "2.5");
  EXPECT_EQ(InvariantNumbers::ParseDouble("0.25").value_or(-1), 0.25);
  // A decimal comma fails the parse; it is not read as 0 up to the comma.
  EXPECT_FALSE(InvariantNumbers::ParseDouble("0,25"));
  // Fixed-point texts, correctly rounded: revenue with six decimals, clocks with two.
  EXPECT_EQ(InvariantNumbers::ToFixed(0.0123, 6), "0.012300");
  EXPECT_EQ(InvariantNumbers::ToFixed(-0.5, 6), "-0.500000");
  EXPECT_EQ(InvariantNumbers::ToFixed(12.345678, 2), "12.35");
  EXPECT_EQ(InvariantNumbers::ToFixed(0.0, 2), "0.00");
  // 1e300 has 301 digits before the point; the point and two decimals make 304.
  EXPECT_EQ(InvariantNumbers::ToFixed(1e300, 2).size(), 304u);
  // 0.1f must be formatted as a float: widened to double, its shortest text would be longer than
  // 0.1.
  EXPECT_EQ(QuillopSDK::FormatIndexed("{0}|{1}", {InvariantNumbers::ToString(0.1f), InvariantNumbers::ToString(-3)}),
            "0.1|-3");
  QuillopSDK::Init();  // code load sets the invariant culture for the process
  EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), '.');
}

}  // namespace
