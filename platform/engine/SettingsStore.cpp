/*
 * Holds typed settings in a map behind one lock and mirrors them to a JSON file. Open replaces the
 * map with the file's contents, the setters change the map and mark it dirty, and Save or Close
 * writes the whole map when it is dirty. With an empty data folder the same calls work in memory
 * and nothing reaches the disk. Each stored value carries a type tag, and no getter converts
 * between types.
 */
#include "platform/engine/SettingsStore.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::recursive_mutex mutex;  // a log hook may read the store while it writes
  std::map<std::string, Value, std::less<>> values;
  std::filesystem::path file;  // empty: memory only
  bool dirty = false;
};

Store& S() {
  static Store store;
  return store;
}

// Stored form: {"key": {"i": 1}} / {"f": 1.5} / {"s": "text"}, so types survive the round trip.
nlohmann::json ToJson(const std::map<std::string, Value, std::less<>>& values) {
  // Made an object explicitly, so an empty store is written as {} and not as null, which FromJson
  // refuses.
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : values) {
    if (auto* i = std::get_if<int>(&v)) j[k] = {{"i", *i}};
    else if (auto* f = std::get_if<float>(&v)) j[k] = {{"f", *f}};
    else j[k] = {{"s", std::get<std::string>(v)}};
  }
  return j;
}

// One bad entry fails the whole load. `out` may be partly filled by then, so the caller must
// discard it on false.
bool FromJson(const nlohmann::json& j, std::map<std::string, Value, std::less<>>& out) {
  if (!j.is_object()) return false;
  for (const auto& [k, v] : j.items()) {
    if (!v.is_object() || v.size() != 1) return false;
    if (v.contains("i") && v["i"].is_number_integer()) {
      // Read wide and checked before narrowing: 2147483648 is refused instead of wrapping to a
      // negative int.
      auto n = v["i"].get<long long>();
      if (n < INT32_MIN || n > INT32_MAX) return false;
      out[k] = static_cast<int>(n);
    } else if (v.contains("f") && v["f"].is_number()) {
      // Only what a float holds: a larger number would load as infinity and be written back
      // as null, which no later start could read.
      const double f = v["f"].get<double>();
      if (!std::isfinite(f) || std::abs(f) > std::numeric_limits<float>::max()) return false;
      out[k] = static_cast<float>(f);
    } else if (v.contains("s") && v["s"].is_string()) {
      out[k] = v["s"].get<std::string>();
    } else {
      return false;
    }
  }
  return true;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // A value stored as another type counts as missing: after SetInt("a", 1), GetFloat("a", 5)
  // returns 5.
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

void Set(std::string_view key, Value value) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  if (it != s.values.end()) {
    // An equal value leaves the store clean, so setting the same thing every frame causes no
    // writes. The type is part of the comparison: int 1 replaced by float 1 is a change.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    s.values.emplace(std::string(key), std::move(value));
  }
  s.dirty = true;
}

// The caller must hold the mutex. A failed write leaves the store dirty, so the next Save tries
// again.
void WriteLocked(Store& s) {
  if (s.file.empty()) {
    // With no file there is nothing to write, so the change counts as saved.
    s.dirty = false;
    return;
  }
  if (AtomicFile::Write(s.file, ToJson(s.values).dump(1))) s.dirty = false;
}

}  // namespace

int SettingsStore::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
float SettingsStore::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
void SettingsStore::SetFloat(std::string_view key, float value) {
  // Not storable: the file could not be read back.
  if (!std::isfinite(value)) {
    Debug::LogError("Settings store: " + std::string(key) + " cannot hold a value that is not finite; it keeps its value");
    return;
  }
  Set(key, value);
}
std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Get<std::string>(key, std::string(defaultValue));
}
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.values.find(key) != s.values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void SettingsStore::DeleteAll() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.values.clear();
  // Set even when the store was already empty, so the next Save still writes.
  s.dirty = true;
}

void SettingsStore::Save() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  if (s.dirty) WriteLocked(s);
}

void SettingsStore::FlushIfDirty() { Save(); }

bool SettingsStore::IsDirty() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.dirty;
}

std::filesystem::path SettingsStore::FilePath() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.file;
}

void SettingsStore::Open(const std::filesystem::path& dataFolder) {
  std::string error;  // logged after the lock is released
  {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    // Unsaved changes from before are dropped here; Close the store first to keep them.
    s.dirty = false;
    s.file = dataFolder.empty() ? std::filesystem::path() : dataFolder / "settings.json";
    std::error_code ec;
    if (s.file.empty() || !std::filesystem::exists(s.file, ec)) return;
    auto text = AtomicFile::Read(s.file);
    // Filled apart from the store, so a file that fails halfway leaves no half-loaded values
    // behind.
    std::map<std::string, Value, std::less<>> loaded;
    bool ok = false;
    if (text) {
      // The last argument turns exceptions off; bad text comes back as a discarded value instead.
      auto j = nlohmann::json::parse(*text, nullptr, false);
      ok = !j.is_discarded() && FromJson(j, loaded);
    }
    if (ok) {
      s.values = std::move(loaded);
      return;
    }
    auto aside = s.file;
    aside += ".corrupt";
    // Renamed rather than deleted, so the old text can still be looked at once a later save writes
    // a new file.
    std::filesystem::rename(s.file, aside, ec);
    error = "Settings store file " + s.file.string() + " could not be read; moved aside as " +
            aside.filename().string() + ", starting from defaults";
  }
  Debug::LogError(error);
}

void SettingsStore::Close() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  // Must come before the clearing below, because the write needs both the values and the path.
  if (s.dirty) WriteLocked(s);
  s.values.clear();
  s.dirty = false;
  // With the path empty, the store goes on working in memory until the next Open.
  s.file.clear();
}

}  // namespace engine
