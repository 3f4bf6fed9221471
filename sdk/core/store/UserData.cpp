/*
 * Keeps the store in one process-wide Store object and writes it out through short-lived threads.
 * The first use through S loads the file and subscribes to the runtime's events. SaveValue changes
 * the map and sets hasChanges; the late-frame listener sees the flag and calls StartWrite, which
 * hands a copy of the map to a new WriterBody thread. Writers share only their WriteJob with the
 * calling side, never the Store. Paths that need the file settled, such as forced saves, deletion
 * and quitting, join the writers before going on.
 */
#include "sdk/core/store/UserData.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <utf8.h>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/SettingsStore.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/TextMap.h"

namespace com::quillop::sdk {
namespace {

constexpr const char* kFileName = "playerData.bin";

using DataMap = TextMap<nlohmann::json>;
using CallbackMap = TextMap<std::vector<UserData::AlteringCallback>>;

// A job goes from Queued to Writing to Done, or from Queued to Dropped. Both ways out of Queued
// use compare-exchange, so a job is either begun or dropped, never both.
enum JobState : int { Queued = 0, Writing = 1, Done = 2, Dropped = 3 };

struct WriteJob {
  // Const and owned by the job, so the writer can read it without a lock while the live map
  // changes.
  std::shared_ptr<const DataMap> snapshot;
  std::filesystem::path path;
  std::atomic<int> state{Queued};
  // Separate from state because a dropped job's thread also ends; true means a join will hardly
  // wait.
  std::atomic<bool> exited{false};
};

struct Writer {
  std::thread thread;
  std::shared_ptr<WriteJob> job;
};

// Serialises the writers of the whole process.
std::mutex& WriteMutex() {
  static std::mutex mutex;
  return mutex;
}

// Kept outside Store and atomic because writer threads increase it.
std::atomic<std::size_t> g_completedWrites{0};

struct Store {
  bool initialised = false;
  std::filesystem::path dataPath;
  DataMap data;
  CallbackMap dataChangeCallbacks;
  std::vector<std::string> convertedSettingsStoreKeys;
  std::vector<Writer> writerThreads;
  bool hasChanges = false;
  bool writesRefused = false;
  std::size_t startedWrites = 0;

  // Destroying a std::thread that is still joinable terminates the process, so the writers are
  // joined first.
  ~Store() { JoinAll(); }

  void JoinAll() {
    for (auto& w : writerThreads)
      if (w.thread.joinable()) w.thread.join();
    writerThreads.clear();
  }
};

Store& RawStore() {
  static Store store;
  return store;
}

void SetUp(Store& s);

// The normal way to the store, loading it on first use. RawStore is for code that must not trigger
// loading, such as FinishWrites.
Store& S() {
  Store& s = RawStore();
  if (!s.initialised) SetUp(s);
  return s;
}

std::string EncodeUtf16Le(const std::string& utf8Text) {
  std::u16string units;
  utf8::utf8to16(utf8Text.begin(), utf8Text.end(), std::back_inserter(units));
  std::string bytes;
  bytes.resize(units.size() * 2);
  for (std::size_t i = 0; i < units.size(); ++i) {
    // Low byte first: "A" is the unit 0x0041 and becomes the bytes 41 00.
    bytes[2 * i] = static_cast<char>(units[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>((units[i] >> 8) & 0xFF);
  }
  return bytes;
}

// Throws on an odd byte count or broken surrogates.
std::string DecodeUtf16Le(const std::string& bytes) {
  if (bytes.size() % 2 != 0) throw std::runtime_error("odd byte count");
  std::u16string units(bytes.size() / 2, u'\0');
  // The casts to unsigned char stop a byte such as 0xE9 from being sign-extended and spoiling the
  // other half of the unit.
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  // A byte-order mark is skipped if present, although EncodeUtf16Le writes none.
  std::size_t start = (!units.empty() && units[0] == u'\xFEFF') ? 1 : 0;
  std::string text;
  utf8::utf16to8(units.begin() + static_cast<std::ptrdiff_t>(start), units.end(), std::back_inserter(text));
  return text;
}

// Keeps the unreadable file for inspection, replacing an earlier one. The error_code overloads
// keep a file system error here from throwing out of the load.
void MoveDamagedFileAside(const std::filesystem::path& path, const std::string& reason) {
  std::filesystem::path aside = path;
  aside += ".corrupt";
  std::error_code ec;
  std::filesystem::remove(aside, ec);
  std::filesystem::rename(path, aside, ec);
  QuillopSDK::LogError("The SDK store file " + path.filename().string() + " could not be read (" + reason +
                       "); it was moved aside as " + aside.filename().string() + " and the store starts empty");
}

void LoadFile(Store& s) {
  auto bytes = engine::AtomicFile::Read(s.dataPath);
  // A missing or empty file is a normal empty store, not damage; the same goes for blank text and
  // a JSON null below.
  if (!bytes || bytes->empty()) return;
  nlohmann::json parsed;
  try {
    std::string text = DecodeUtf16Le(*bytes);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    parsed = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    MoveDamagedFileAside(s.dataPath, e.what());
    return;
  }
  if (parsed.is_null()) return;
  if (!parsed.is_object()) {
    MoveDamagedFileAside(s.dataPath, "not a JSON object");
    return;
  }
  for (auto& [key, value] : parsed.items()) s.data[key] = std::move(value);
}

void EndOfFrameSaveCheck();
void ForcedSave();
void OnQuit() { UserData::FinishWrites(); }

void Subscribe() {
  using R = QuillopEvent::Runtime;
  QuillopSDK::AddListener(R::OnLateFrame, SdkCallback::Of<&EndOfFrameSaveCheck>());
  QuillopSDK::AddListener(R::OnFocusLost, SdkCallback::Of<&ForcedSave>());
  QuillopSDK::AddListener(R::OnPaused, SdkCallback::Of<&ForcedSave>());
  QuillopSDK::AddListener(R::OnQuit, SdkCallback::Of<&OnQuit>());
}

void Unsubscribe() {
  using R = QuillopEvent::Runtime;
  if (auto* r = QuillopSDK::FindEventRecord(R::OnLateFrame)) r->RemoveCallback(SdkCallback::Of<&EndOfFrameSaveCheck>());
  if (auto* r = QuillopSDK::FindEventRecord(R::OnFocusLost)) r->RemoveCallback(SdkCallback::Of<&ForcedSave>());
  if (auto* r = QuillopSDK::FindEventRecord(R::OnPaused)) r->RemoveCallback(SdkCallback::Of<&ForcedSave>());
  if (auto* r = QuillopSDK::FindEventRecord(R::OnQuit)) r->RemoveCallback(SdkCallback::Of<&OnQuit>());
}

void SetUp(Store& s) {
  // Set before loading, so that a call to S during the set-up returns this store instead of
  // starting a second set-up.
  s.initialised = true;
  // Without a data folder (an engine run kept in memory) the store has no file.
  const auto& folder = engine::Application::persistentDataPath();
  if (!folder.empty()) {
    s.dataPath = folder / kFileName;
    LoadFile(s);
  }
  Subscribe();
}

void WriterBody(std::shared_ptr<WriteJob> job) {
  std::lock_guard lock(WriteMutex());
  int expected = Queued;
  // Tried only once the mutex is held: a writer still waiting its turn stays Queued and can be
  // dropped for a newer one.
  if (job->state.compare_exchange_strong(expected, Writing)) {
    try {
      nlohmann::json object = nlohmann::json::object();
      for (const auto& [key, value] : *job->snapshot) object[key] = value;
      // Invalid UTF-8 in a value is replaced instead of throwing, so one bad text does not block
      // saving the rest.
      std::string bytes = EncodeUtf16Le(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      if (engine::AtomicFile::Write(job->path, bytes))
        g_completedWrites.fetch_add(1);
      else
        QuillopSDK::LogError("The SDK store could not be written to " + job->path.string() +
                             "; the next save writes it again");
    } catch (const std::exception& e) {
      QuillopSDK::LogError(std::string("The SDK store could not be written: ") + e.what());
    }
    // Done means the attempt is over, also when it failed. Each snapshot holds the whole store, so
    // a later write covers what this one missed.
    job->state.store(Done);
  }
  job->exited.store(true);
}

// Drops waiting writers, then starts one with the present data. If A is writing and B is queued,
// the call drops B, lets A finish and queues C. With at most one writer queued, an older snapshot
// cannot land after a newer one.
void StartWrite(Store& s) {
  if (s.writesRefused || s.dataPath.empty()) return;
  for (auto& w : s.writerThreads) {
    int expected = Queued;
    w.job->state.compare_exchange_strong(expected, Dropped);
  }
  // Writers whose threads have ended are joined here; the others are joined later.
  std::erase_if(s.writerThreads, [](Writer& w) {
    if (!w.job->exited.load()) return false;
    if (w.thread.joinable()) w.thread.join();
    return true;
  });
  auto job = std::make_shared<WriteJob>();
  // The copy is made on the calling thread, so saves that follow do not touch what the writer
  // reads.
  job->snapshot = std::make_shared<const DataMap>(s.data);
  job->path = s.dataPath;
  ++s.startedWrites;
  s.writerThreads.push_back({std::thread(WriterBody, job), job});
}

void EndOfFrameSaveCheck() {
  Store& s = S();
  // Several saves in one frame lead to a single write, and a frame without saves to none.
  if (!s.hasChanges) return;
  s.hasChanges = false;
  StartWrite(s);
}

// Writes without looking at hasChanges and returns only when all writers have ended.
void ForcedSave() {
  Store& s = S();
  StartWrite(s);
  s.JoinAll();
}

}  // namespace

void UserData::Init() { S(); }

void UserData::SaveValue(std::string_view key, nlohmann::json value) {
  Store& s = S();
  auto it = s.data.find(key);
  if (it == s.data.end())
    it = s.data.emplace(std::string(key), std::move(value)).first;
  else
    it->second = std::move(value);
  s.hasChanges = true;  // before the callbacks: one that throws must not keep the value from the file
  auto callbacks = s.dataChangeCallbacks.find(key);
  if (callbacks != s.dataChangeCallbacks.end() && !callbacks->second.empty()) {
    auto list = callbacks->second;  // callbacks may add or remove callbacks
    // Also a copy, since a callback may save the same key again; the callbacks in this list still
    // all get the value of this save.
    const nlohmann::json current = it->second;
    for (const auto& callback : list)
      if (callback) callback(current);
  }
}

// Returns a pointer into the live map, not a copy, so callers convert the value at once. A stored
// JSON null counts as present; only an absent key gives nullptr.
const nlohmann::json* UserData::Find(std::string_view key) {
  Store& s = S();
  auto it = s.data.find(key);
  return it == s.data.end() ? nullptr : &it->second;
}

const nlohmann::json& UserData::Require(std::string_view key) {
  if (const auto* stored = Find(key)) return *stored;
  throw SDKException("UserData: no value stored under \"" + std::string(key) + "\"");
}

namespace {
// True when this run has not taken the key over from the settings store yet (and marks it).
bool TakeOverFromSettingsStore(std::string_view key) {
  auto& keys = S().convertedSettingsStoreKeys;
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
  keys.emplace_back(key);
  return true;
}


// The value of the settings store read by `read`, saved here, when the key is taken over.
template <class T, class Read>
T LoadTakingOver(std::string_view key, const T& defaultValue, bool trySettingsStoreFirst, Read read) {
  // The flag is tested first, so a plain load does not mark the key as taken over. The first call
  // with the flag reads the settings store; later ones in the same run use Load.
  if (trySettingsStoreFirst && TakeOverFromSettingsStore(key)) {
    T value = read(key, defaultValue);
    // Goes through the normal save, so it runs the key's change callbacks and marks the store as
    // changed.
    UserData::Save(key, value);
    return value;
  }
  return UserData::Load<T>(key, defaultValue);
}
}  // namespace

int UserData::Load(std::string_view key, int defaultValue, bool trySettingsStoreFirst) {
  return LoadTakingOver(key, defaultValue, trySettingsStoreFirst, &engine::SettingsStore::GetInt);
}

float UserData::Load(std::string_view key, float defaultValue, bool trySettingsStoreFirst) {
  return LoadTakingOver(key, defaultValue, trySettingsStoreFirst, &engine::SettingsStore::GetFloat);
}

std::string UserData::Load(std::string_view key, const std::string& defaultValue, bool trySettingsStoreFirst) {
  return LoadTakingOver(key, defaultValue, trySettingsStoreFirst, &engine::SettingsStore::GetString);
}

bool UserData::HasKey(std::string_view key) { return Find(key) != nullptr; }

void UserData::AddAlteringCallback(std::string_view key, AlteringCallback callback) {
  auto& callbacks = S().dataChangeCallbacks;
  auto it = callbacks.find(key);
  if (it == callbacks.end()) it = callbacks.emplace(std::string(key), std::vector<AlteringCallback>{}).first;
  // Duplicates are kept: a callback added twice runs twice per save, and RemoveAlteringCallback
  // takes away one of them at a time.
  it->second.push_back(std::move(callback));
}

void UserData::RemoveAlteringCallback(std::string_view key, const AlteringCallback& callback) {
  auto& callbacks = S().dataChangeCallbacks;
  auto it = callbacks.find(key);
  if (it == callbacks.end()) return;
  auto found = std::find(it->second.begin(), it->second.end(), callback);
  if (found != it->second.end()) it->second.erase(found);
}

void UserData::ForceSyncSaveData() { ForcedSave(); }

void UserData::DeleteUserData() {
  Store& s = S();
  // Set before anything else, so that neither a callback nor the quit that follows can write the
  // file again. Only ResetForTests clears it.
  s.writesRefused = true;
  s.hasChanges = false;
  for (auto& w : s.writerThreads) {
    int expected = Queued;
    w.job->state.compare_exchange_strong(expected, Dropped);
  }
  // Must come before the file is removed, or a write in flight could put it back afterwards.
  s.JoinAll();
  s.data.clear();
  if (!s.dataPath.empty()) {
    std::error_code ec;
    std::filesystem::remove(s.dataPath, ec);
    std::filesystem::path tmp = s.dataPath;
    tmp += ".tmp";
    std::filesystem::remove(tmp, ec);
  }
  engine::SettingsStore::DeleteAll();
  QuillopSDK::Log("User data deleted");
  engine::Application::Quit();
}

void UserData::FinishWrites() {
  // Uses RawStore so that shutting down does not load a store that was never used. Both the quit
  // event and the runtime's OnDestroy come here; a second call with nothing new saved finds no
  // work.
  Store& s = RawStore();
  if (!s.initialised) return;
  if (s.hasChanges) {
    s.hasChanges = false;
    StartWrite(s);
  }
  s.JoinAll();
}

std::filesystem::path UserData::DataPath() { return S().dataPath; }
std::size_t UserData::StartedWriteCount() { return RawStore().startedWrites; }
std::size_t UserData::CompletedWriteCount() { return g_completedWrites.load(); }

void UserData::ResetForTests() {
  Store& s = RawStore();
  // Joined first, because a writer still running could increase the completed count after it is
  // set to zero below.
  s.JoinAll();
  if (s.initialised) Unsubscribe();
  s.initialised = false;
  s.dataPath.clear();
  s.data.clear();
  s.dataChangeCallbacks.clear();
  s.convertedSettingsStoreKeys.clear();
  s.hasChanges = false;
  s.writesRefused = false;
  s.startedWrites = 0;
  g_completedWrites.store(0);
}

}  // namespace com::quillop::sdk
