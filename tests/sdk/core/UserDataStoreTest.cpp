// The SDK store and its file "playerData.bin": format, batching, forced saves, reloads,
// damaged files, interrupted writes, deletion, change callbacks, conversions.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/SettingsStore.h"
#include "sdk/core/store/UserData.h"
#include "tests/sdk/core/SdkFixture.h"

using com::quillop::sdk::SDKException;
using com::quillop::sdk::UserData;

namespace {

// Exercises the key-value store down to the bytes of its file. Saves change the values in memory,
// and the end of a frame, a pause or a forced save takes them to disk; NewRun then starts the
// store again from that file, which is how the tests tell stored from merely remembered values.
// Damaged files are put in place before the bootstrap runs, and conversions are read from values
// stored as raw JSON. Expected file contents are built by adding a zero byte after each character,
// which is right for ASCII only.
std::string Utf16Le(const std::string& ascii) {
  std::string out;
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

class Store : public sdktest::SdkFixture {
 protected:
  std::filesystem::path File() const { return DataFolder() / "playerData.bin"; }
  // The marker text keeps a missing file apart from an empty one in comparisons.
  std::string FileBytes() const { return engine::AtomicFile::Read(File()).value_or("<missing>"); }
};

TEST_F(Store, TheFileIsCompactJsonInUtf16LittleEndianWithoutByteOrderMark) {
  UserData::Save("A", true);
  UserData::Save("B", 3);
  UserData::ForceSyncSaveData();
  std::string bytes = FileBytes();
  // Either key order is accepted; the spacing, encoding and missing byte order mark are not
  // negotiable.
  EXPECT_TRUE(bytes == Utf16Le("{\"A\":true,\"B\":3}") || bytes == Utf16Le("{\"B\":3,\"A\":true}"))
      << "unexpected file of " << bytes.size() << " bytes";
}

TEST_F(Store, NonAsciiTextsRoundTripThroughTheFile) {
  // The emoji lies outside the 16-bit range and takes a surrogate pair in the file, while the
  // Japanese and Turkish letters take one unit each.
  UserData::Save("IPLocation_UserLocation", std::string("Türkiye 日本 😀"));
  UserData::ForceSyncSaveData();
  NewRun();
  EXPECT_EQ(UserData::Load<std::string>("IPLocation_UserLocation", ""), "Türkiye 日本 😀");
}

TEST_F(Store, TenSavesInOneFrameGiveOneWriteAndAnEmptyFrameNone) {
  for (int i = 0; i < 10; ++i) UserData::Save("K" + std::to_string(i), i);
  // Saving alone starts no write. The frame's end gathers all ten into one, and the three frames
  // after it have nothing new to write.
  EXPECT_EQ(UserData::StartedWriteCount(), 0u);
  Frames(1);
  EXPECT_EQ(UserData::StartedWriteCount(), 1u);
  Frames(3);
  EXPECT_EQ(UserData::StartedWriteCount(), 1u);
}

TEST_F(Store, AnIntReloadedInANewRunReadsAsIntAndAsDouble) {
  UserData::Save("SDK_USER_SESSION_COUNT", 42);
  UserData::Save("_lastSentEstLTV", 0.1f);
  Frames(1);
  NewRun();  // the writer of the old run is joined at shutdown
  EXPECT_EQ(UserData::Load<int>("SDK_USER_SESSION_COUNT", 0), 42);
  EXPECT_DOUBLE_EQ(UserData::Load<double>("SDK_USER_SESSION_COUNT", 0.0), 42.0);
  // Exact equality on purpose: the float must come back from its JSON text without losing a bit.
  EXPECT_EQ(UserData::Load<float>("_lastSentEstLTV", -0.001f), 0.1f);
}

TEST_F(Store, ATextOfDigitsReadsAsANumber) {
  UserData::Save("K", std::string("12"));
  // The type of the default decides the type of the read, so the stored text is converted to an
  // int.
  EXPECT_EQ(UserData::Load("K", 0), 12);
}

TEST_F(Store, AForcedSaveOnPauseLeavesEverythingOnDisk) {
  for (int i = 0; i < 100; ++i) UserData::Save("K" + std::to_string(i), i);
  engine::Application::SimulateBackground(1);  // no frame ran: only the forced saves wrote
  auto text = FileBytes();
  // The closing quote in the search text keeps K1 from matching K10.
  for (int i = 0; i < 100; ++i) EXPECT_NE(text.find(Utf16Le("\"K" + std::to_string(i) + "\":" + std::to_string(i))), std::string::npos);
}

TEST_F(Store, TheNewestContentWinsOverWritesInFlight) {
  for (int frame = 0; frame < 40; ++frame) {
    UserData::Save("Counter", frame);
    // Large values under five rotating keys give the writers work while later frames save again.
    // An older write landing last would leave a Counter below 39.
    UserData::Save("Blob" + std::to_string(frame % 5), std::string(2000, static_cast<char>('a' + frame % 26)));
    Frames(1);
  }
  NewRun();
  EXPECT_EQ(UserData::Load("Counter", -1), 39);
}

TEST_F(Store, ChangeCallbacksRunOnEverySaveOfTheirKeyWithTheNewValue) {
  std::vector<int> heard;
  UserData::AddAlteringCallback("K", UserData::AlteringCallback(
                                         [&](const nlohmann::json& v) { heard.push_back(v.get<int>()); }, &heard));
  UserData::Save("K", 1);
  // A save under another key must not reach the callback.
  UserData::Save("Other", 5);
  UserData::Save("K", 2);
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  // The owner pointer is the same but the lambda is not, so nothing is removed and the 3 below is
  // still heard.
  UserData::RemoveAlteringCallback("K", UserData::AlteringCallback([&](const nlohmann::json&) {}, &heard));
  UserData::Save("K", 3);
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));  // another lambda: a different callback
}

TEST_F(Store, AThrowingChangeCallbackReachesTheCallerAndTheValueIsStillWritten) {
  int later = 0;
  UserData::AddAlteringCallback("K", UserData::AlteringCallback(
                                         [](const nlohmann::json&) { throw std::runtime_error("listener failed"); }, &later));
  // A different owner pointer sets this callback apart from the first; the address serves as a
  // tag.
  UserData::AddAlteringCallback("K", UserData::AlteringCallback([&](const nlohmann::json&) { ++later; }, &later + 1));
  EXPECT_THROW(UserData::Save("K", 7), std::runtime_error);
  EXPECT_EQ(later, 0);  // the callbacks after the failing one are not called
  // The exception does not undo the save: memory holds 7 at once, and the new run below finds it
  // in the file too.
  EXPECT_EQ(UserData::Load("K", 0), 7);
  Frames(1);  // the end-of-frame write takes it to the file
  NewRun();
  EXPECT_EQ(UserData::Load("K", 0), 7);
}

TEST_F(Store, AWriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
  ExpectErrors();
  UserData::Save("USER_CONSENT", true);
  UserData::ForceSyncSaveData();
  std::string before = FileBytes();
  // Makes the write stop after the temporary file and before it takes the real file's place.
  engine::AtomicFile::SetInterruptBeforeRenameForTests(true);
  UserData::Save("USER_CONSENT", false);
  UserData::Save("Big", std::string(100000, 'x'));
  UserData::ForceSyncSaveData();
  engine::AtomicFile::SetInterruptBeforeRenameForTests(false);
  // Byte for byte the old content: neither the changed flag nor the large value got in.
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(log.ContainsError("The SDK store could not be written"));
  // No Save comes between, so the content of the failed write must still be held in memory.
  UserData::ForceSyncSaveData();  // the next write brings the newest content
  EXPECT_NE(FileBytes().find(Utf16Le("\"USER_CONSENT\":false")), std::string::npos);
}

TEST_F(Store, AFailingWriteIsLoggedAndTheNextSaveWritesAgain) {
  ExpectErrors();
  // A directory under the temporary file's name cannot be opened as a file, so the write fails
  // before the real file is touched.
  std::filesystem::create_directories(DataFolder() / "playerData.bin.tmp");  // blocks the temporary file
  UserData::Save("K", 1);
  UserData::ForceSyncSaveData();
  EXPECT_TRUE(log.ContainsError("The SDK store could not be written"));
  std::filesystem::remove_all(DataFolder() / "playerData.bin.tmp");
  UserData::Save("K", 2);
  UserData::ForceSyncSaveData();
  EXPECT_EQ(FileBytes(), Utf16Le("{\"K\":2}"));
}

TEST_F(Store, DeletedUserDataStaysDeletedAfterAFollowingPause) {
  engine::SettingsStore::SetInt("__FISHLEVELSAVEKEY__", 7);
  UserData::Save("USER_CONSENT", true);
  UserData::ForceSyncSaveData();
  ASSERT_TRUE(std::filesystem::exists(File()));
  // Left unwritten on purpose, so that a write is still due when the data is deleted.
  UserData::Save("Pending", 1);  // not yet written
  UserData::DeleteUserData();
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_FALSE(UserData::HasKey("USER_CONSENT"));
  EXPECT_FALSE(engine::SettingsStore::HasKey("__FISHLEVELSAVEKEY__"));
  EXPECT_TRUE(engine::Application::isQuitting());
  UserData::Save("USER_CONSENT", true);  // a module saving on its way out
  // The frame's end and the pause are the two moments that normally write; neither may bring the
  // file back.
  Frames(1);
  engine::Application::SimulateBackground(1);
  // Waits for writers still at work, so that none can create the file after the check.
  UserData::FinishWrites();
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(Store, TheSettingsStoreIsReadOnceARunWhenAsked) {
  engine::SettingsStore::SetInt("Legacy", 5);
  EXPECT_EQ(UserData::Load("Legacy", 0, true), 5);
  engine::SettingsStore::SetInt("Legacy", 9);
  // The first read copied 5 into the SDK store. The later 9 stays unseen with the flag, and the
  // read without it finds the copy.
  EXPECT_EQ(UserData::Load("Legacy", 0, true), 5);  // taken over already in this run
  EXPECT_EQ(UserData::Load("Legacy", 0), 5);
}

struct FileCase {
  const char* name;
  std::string bytes;
  // Decides what the test expects: a .corrupt file and one logged error, or neither.
  bool damaged;
  // Gives test output a readable name instead of a dump of the object.
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

// Starts nothing by itself, because the file must be in place before the bootstrap loads it.
class StoreFiles : public sdktest::BareSdkFixture, public ::testing::WithParamInterface<FileCase> {};

TEST_P(StoreFiles, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  const auto& c = GetParam();
  if (c.damaged) ExpectErrors();
  {
    // Binary mode keeps the bytes exact on every platform, and the enclosing block closes the file
    // before the bootstrap.
    std::ofstream out(DataFolder() / "playerData.bin", std::ios::binary);
    out << c.bytes;
  }
  RunBootstrap();
  // Holds for the UTF-8 case too, whose text does contain A: a file in the wrong encoding is given
  // up whole.
  EXPECT_FALSE(UserData::HasKey("A"));
  EXPECT_EQ(std::filesystem::exists(DataFolder() / "playerData.bin.corrupt"), c.damaged);
  EXPECT_EQ(log.Errors().size(), c.damaged ? 1u : 0u);
  // The store works on: the next write replaces the damaged file.
  UserData::Save("A", 1);
  UserData::ForceSyncSaveData();
  EXPECT_EQ(engine::AtomicFile::Read(DataFolder() / "playerData.bin"), Utf16Le("{\"A\":1}"));
}

// An empty file and a JSON null count as an empty store, not as damage. The array is valid JSON
// but not an object. The last case holds a high surrogate followed by a quote instead of its low
// half; its two bytes need an explicit length because the first is zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreFiles,
    ::testing::Values(FileCase{"Empty", "", false}, FileCase{"Null", Utf16Le("null"), false},
                      FileCase{"NotJson", Utf16Le("{\"A\":"), true}, FileCase{"Array", Utf16Le("[1,2]"), true},
                      FileCase{"OddByteCount", Utf16Le("{}") + "x", true},
                      FileCase{"Utf8InsteadOfUtf16", "{\"A\":1}", true},
                      FileCase{"BrokenSurrogate", Utf16Le("{\"A\":\"") + std::string("\x00\xD8", 2) + Utf16Le("\"}"),
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConversionCase {
  const char* name;
  nlohmann::json stored;
  // Turns the result into text inside the function, so that reads of different types fit into one
  // table.
  std::function<std::string()> read;
  std::string expected;  // "throws" for a failure
  friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }
};

class StoreConversions : public Store, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(StoreConversions, ReadsConvertToTheAskedType) {
  const auto& c = GetParam();
  // Stores the JSON value as given, so the case alone decides the stored kind.
  UserData::SaveValue("K", c.stored);
  if (c.expected == "throws")
    EXPECT_THROW(c.read(), SDKException);
  else
    EXPECT_EQ(c.read(), c.expected);
}

// Reads with a default convert: 5 becomes text, and True becomes a flag that prints as 1. 1LL <<
// 40 is 1099511627776, which fits 64 bits but not an int, so the int read fails instead of cutting
// it short. Reads without a default do not convert: 3 asked for as text fails, although 5 with a
// default gives a text.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreConversions,
    ::testing::Values(
        ConversionCase{"IntAsText", 5, [] { return UserData::Load<std::string>("K", ""); }, "5"},
        ConversionCase{"DoubleAsText", 2.5, [] { return UserData::Load<std::string>("K", ""); }, "2.5"},
        ConversionCase{"FlagAsText", true, [] { return UserData::Load<std::string>("K", ""); }, "True"},
        ConversionCase{"TextAsFlag", "True", [] { return std::to_string(UserData::Load<bool>("K", false)); }, "1"},
        ConversionCase{"TextAsDouble", "0.25", [] { return std::to_string(UserData::Load<double>("K", 0)); },
                       "0.250000"},
        ConversionCase{"BigIntAsLong", 1LL << 40, [] { return std::to_string(UserData::Load<std::int64_t>("K", 0)); },
                       "1099511627776"},
        ConversionCase{"OverflowingInt", 1LL << 40, [] { return std::to_string(UserData::Load<int>("K", 0)); },
                       "throws"},
        ConversionCase{"WordAsInt", "abc", [] { return std::to_string(UserData::Load<int>("K", 0)); }, "throws"},
        ConversionCase{"ArrayOfTexts", nlohmann::json::array({"a", 1}),
                       [] {
                         // The number in the array is converted as well, so "a" and 1 join to a1.
                         // The size is tested before the elements are used.
                         auto v = UserData::Load<std::vector<std::string>>("K", {});
                         return v.size() == 2 ? v[0] + v[1] : std::string("?");
                       },
                       "a1"},
        ConversionCase{"ExactReadOfAnotherKind", 3, [] { return UserData::Load<std::string>("K"); }, "throws"},
        ConversionCase{"ExactReadOfItsKind", 3, [] { return std::to_string(UserData::Load<int>("K")); }, "3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, AnAbsentKeyGivesTheDefaultOrAFailureWithoutOne) {
  // The default's type also sets the result's type here, and a literal comes back as text. Without
  // a default there is nothing to return, so the read throws.
  EXPECT_EQ(UserData::Load("Missing", 7), 7);
  EXPECT_EQ(UserData::Load("Missing", "NOT-SET"), "NOT-SET");
  EXPECT_THROW(UserData::Load<int>("Missing"), SDKException);
}

}  // namespace
