// Settings store persistence and asynchronous asset loads.
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A file that cannot be read yields a marker text, so the checks below fail on a comparison
// instead of on an empty optional.
std::string ReadFile(const std::filesystem::path& p) { return AtomicFile::Read(p).value_or("<missing>"); }

class SettingsStoreTest : public testsupport::EngineFixture {};

TEST_F(SettingsStoreTest, ValuesSurviveARestartOnTheSameDataFolder) {
  SettingsStore::SetInt("__SCORESAVEKEY__", 120);
  SettingsStore::SetFloat("volume", 0.25f);
  SettingsStore::SetString("name", "Ünïcode \"quoted\"");
  Frames(1);  // flushed at the end of the frame
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("__SCORESAVEKEY__"), 120);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("volume"), 0.25f);
  EXPECT_EQ(SettingsStore::GetString("name"), "Ünïcode \"quoted\"");
  EXPECT_TRUE(SettingsStore::HasKey("volume"));
  EXPECT_EQ(SettingsStore::GetInt("missing", 9), 9);
  EXPECT_EQ(SettingsStore::GetInt("volume", 3), 3);  // another type reads as the default
  SettingsStore::DeleteKey("volume");
  // Save writes at once, so the deletion reaches the file without a frame before the restart.
  SettingsStore::Save();
  Restart();
  EXPECT_FALSE(SettingsStore::HasKey("volume"));
  EXPECT_EQ(SettingsStore::GetInt("__SCORESAVEKEY__"), 120);
}

TEST_F(SettingsStoreTest, WrittenAtTheEndOfAFrameInWhichItChangedAndAtPause) {
  auto file = DataFolder() / "settings.json";
  SettingsStore::SetInt("k", 1);
  // Setting a value changes just the store in memory; the file does not exist until a frame ends.
  EXPECT_FALSE(std::filesystem::exists(file));
  Frames(1);
  EXPECT_NE(ReadFile(file).find("\"k\""), std::string::npos);
  SettingsStore::SetInt("k", 2);
  Application::SimulateBackground(1.0);
  // No frame was run since the change, so the new value can only have been written by the pause.
  EXPECT_NE(ReadFile(file).find("2"), std::string::npos);
  EXPECT_FALSE(SettingsStore::IsDirty());
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideWithAnErrorAndDefaultsAreServed) {
  ExpectErrors();
  SettingsStore::SetInt("level", 5);
  Frames(1);
  // The engine is shut down before the file is damaged, so the running store cannot write over the
  // damage.
  Engine::Shutdown();
  {
    // The block closes the stream, so the shortened text is on disk before the next engine reads
    // it.
    std::ofstream out(DataFolder() / "settings.json", std::ios::trunc);
    out << "{\"level\": {\"i\": 5";  // cut short
  }
  engine::Engine::Create(options);
  EXPECT_EQ(SettingsStore::GetInt("level", -1), -1);
  EXPECT_TRUE(log.ContainsError("settings.json.corrupt"));
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "settings.json.corrupt"));
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "settings.json"));
  // The store must stay usable after the damage: a new value creates a fresh file in place of the
  // one moved aside.
  SettingsStore::SetInt("level", 1);
  Frames(1);
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "settings.json"));
}

// A value the store could write but not read back would cost the whole file at the next
// start: the store refuses a float that is not finite, and a file holding a number beyond a
// float's range counts as damaged, as one beyond an int's range does.
TEST_F(SettingsStoreTest, EveryFloatItStoresReadsBackAtTheNextStart) {
  ExpectErrors();
  SettingsStore::SetInt("level", 5);
  SettingsStore::SetFloat("volume", 0.5f);
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()})
    SettingsStore::SetFloat("volume", bad);
  EXPECT_TRUE(log.ContainsError("volume cannot hold a value that is not finite"));
  // A refused value leaves the earlier one in place instead of resetting or deleting the key.
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("volume"), 0.5f);
  // The largest finite float is the upper edge of what is accepted, and it has to survive being
  // written as text and read back.
  SettingsStore::SetFloat("largest", std::numeric_limits<float>::max());
  Frames(1);
  Restart();
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "settings.json.corrupt"));
  EXPECT_EQ(SettingsStore::GetInt("level"), 5);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("largest"), std::numeric_limits<float>::max());

  Engine::Shutdown();
  // The temporary stream closes at the end of the statement. 1e39 is a valid number in JSON but
  // lies above a float's maximum of about 3.4e38.
  std::ofstream(DataFolder() / "settings.json", std::ios::trunc) << R"({"level": {"i": 5}, "far": {"f": 1e39}})";
  engine::Engine::Create(options);
  // The entry for level is well formed, yet it is lost too: one bad number condemns the whole
  // file.
  EXPECT_EQ(SettingsStore::GetInt("level", -1), -1);
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / "settings.json.corrupt"));
}

TEST_F(SettingsStoreTest, WriteInterruptedBeforeTheRenameLeavesTheOldFileWhole) {
  auto file = DataFolder() / "settings.json";
  SettingsStore::SetInt("level", 5);
  Frames(1);
  std::string before = ReadFile(file);
  // The switch is static and outlives the engine, so it has to be turned off again before any
  // write that should succeed.
  AtomicFile::SetInterruptBeforeRenameForTests(true);
  SettingsStore::SetInt("level", 6);
  // Makes the new content far longer than the old, so even a partial write over the old file would
  // show in the comparison.
  SettingsStore::SetString("big", std::string(100000, 'x'));
  Frames(1);
  EXPECT_EQ(ReadFile(file), before);
  // The run ends while writes still stop before the rename, as after a crash; the next
  // start reads the old file whole.
  Engine::Shutdown();
  AtomicFile::SetInterruptBeforeRenameForTests(false);
  engine::Engine::Create(options);
  // 5 and not 6: the values set while writes were interrupted lived in memory and ended with that
  // run.
  EXPECT_EQ(SettingsStore::GetInt("level"), 5);
  EXPECT_FALSE(SettingsStore::HasKey("big"));
}

class AssetsTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The registry is static, so it is emptied first; each test then starts from the two numbers
    // registered here.
    Assets::ResetRegistry();
    Assets::RegisterData<int>("Data/Number", std::make_shared<int>(42));
    Assets::RegisterData<int>("Data/Other", std::make_shared<int>(7));
  }
};

TEST_F(AssetsTest, LoadCompletesOnALaterFrameWithTheResult) {
  // The data is already in memory, but the load still does not finish within the call, so there is
  // time to add completions.
  auto h = Assets::LoadAsync<int>("Data/Number");
  int calls = 0;
  h.AddCompleted([&](AsyncHandle<int> done) {
    ++calls;
    EXPECT_EQ(done.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(*done.Result(), 42);
  });
  EXPECT_FALSE(h.IsDone());
  Frames(1);
  EXPECT_EQ(calls, 1);
  // A completion added after completion runs at once.
  h.AddCompleted([&](AsyncHandle<int>) { ++calls; });
  EXPECT_EQ(calls, 2);
  Frames(2);
  // Further frames must not call either completion again.
  EXPECT_EQ(calls, 2);
}

TEST_F(AssetsTest, FailuresAndInvalidAddresses) {
  struct Case {
    const char* address;
    bool fail;
  };
  // Makes a registered asset fail to load. The cases thus cover two causes of failure, this one
  // and an address that was not registered, beside one load that works.
  Assets::SetLoadFailure("Data/Other", true);
  for (Case c : {Case{"Data/Other", true}, Case{"Data/Missing", true}, Case{"Data/Number", false}}) {
    auto h = Assets::LoadAsync<int>(c.address);
    Frames(1);
    ASSERT_TRUE(h.IsDone()) << c.address;
    // Comparing with the expected flag checks both directions, so a load that fails without reason
    // is caught as well.
    EXPECT_EQ(h.Status() == AsyncStatus::Failed, c.fail) << c.address;
    EXPECT_EQ(h.Result() == nullptr, c.fail) << c.address;
  }
  EXPECT_FALSE(Assets::IsValid("Data/Missing"));
  EXPECT_FALSE(AssetReference{"Data/Missing"}.RuntimeKeyIsValid());
  EXPECT_TRUE(AssetReference{"Data/Number"}.RuntimeKeyIsValid());
  // The address exists but was registered as an int, so asking for a string fails the load instead
  // of returning the wrong type.
  auto wrongType = Assets::LoadAsync<std::string>("Data/Number");
  Frames(1);
  EXPECT_EQ(wrongType.Status(), AsyncStatus::Failed);
}

TEST_F(AssetsTest, CompletionMayRemoveItselfWhileItRuns) {
  auto h = Assets::LoadAsync<int>("Data/Number");
  // The id is known only after AddCompleted returns, so the completion captures the variable by
  // reference. It runs on a later frame, when the variable has been set.
  std::uint64_t id = 0;
  int calls = 0;
  id = h.AddCompleted([&](AsyncHandle<int> self) {
    ++calls;
    self.RemoveCompleted(id);
  });
  h.AddCompleted([&](AsyncHandle<int>) { ++calls; });
  Frames(1);
  // One call each: removing the first completion while it runs must not make the second be
  // skipped.
  EXPECT_EQ(calls, 2);
}

TEST_F(AssetsTest, TwoLoadsCompletedInOneFrameInEitherOrder) {
  for (bool numberFirst : {true, false}) {
    std::vector<std::string> order;
    // Held loads stay pending however many frames pass, until they are released below.
    Assets::HoldLoads(true);
    auto a = Assets::LoadAsync<int>("Data/Number");
    auto b = Assets::LoadAsync<int>("Data/Other");
    a.AddCompleted([&](AsyncHandle<int>) { order.push_back("Number"); });
    b.AddCompleted([&](AsyncHandle<int>) { order.push_back("Other"); });
    Frames(3);
    EXPECT_TRUE(order.empty());
    // The order of release decides the order of completion. The loads were requested with Number
    // first, so the second pass shows that the request order does not matter.
    Assets::ReleaseHeld(numberFirst ? std::vector<std::string>{"Data/Number", "Data/Other"}
                                    : std::vector<std::string>{"Data/Other", "Data/Number"});
    auto frame = Time::frameCount();
    // Both loads complete within this single frame, one after the other.
    Frames(1);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], numberFirst ? "Number" : "Other");
    EXPECT_EQ(Time::frameCount(), frame + 1);
  }
}

TEST_F(AssetsTest, DelayedLoadCompletesAfterItsFrames) {
  // The delay is added to the one frame a load takes anyway: still pending after three frames,
  // done after the fourth.
  Assets::SetLoadDelayFrames("Data/Number", 3);
  auto h = Assets::LoadAsync<int>("Data/Number");
  Frames(3);
  EXPECT_FALSE(h.IsDone());
  Frames(1);
  EXPECT_TRUE(h.IsDone());
}

TEST_F(AssetsTest, TemplatesInstantiateFreshTreesAndTextResourcesLoadByPath) {
  // The function builds the tree and returns its root. It runs for each instantiation, so the two
  // instances share no objects.
  Assets::RegisterTemplate("MiniGames/Test", [](Transform* parent) {
    auto* root = GameObject::Create("Root", parent);
    GameObject::Create("Child", root->transform());
    return root;
  });
  auto h = Assets::LoadAsync<Template>("MiniGames/Test");
  Frames(1);
  ASSERT_EQ(h.Status(), AsyncStatus::Succeeded);
  auto* host = GameObject::Create("Host");
  host->transform()->SetPosition({5, 0, 0});
  auto* first = Assets::Instantiate(*h.Result(), host->transform());
  auto* second = Assets::Instantiate(*h.Result(), host->transform());
  EXPECT_NE(first, second);
  EXPECT_EQ(host->transform()->childCount(), 2);
  // The root was created without a position of its own, so in world space it sits where its parent
  // does.
  EXPECT_EQ(first->transform()->position(), Vector3(5, 0, 0));
  EXPECT_NE(first->transform()->Find("Child"), nullptr);
  Resources::RegisterText("InGameConsole/Config", "{\"a\":1}");
  EXPECT_EQ(Resources::LoadText("InGameConsole/Config").value_or(""), "{\"a\":1}");
  EXPECT_FALSE(Resources::LoadText("Nope").has_value());
}

}  // namespace
