#pragma once
// The SDK's persistent key-value store, kept in "playerData.bin" in the app's persistent
// data folder: one compact JSON object in UTF-16 little-endian without byte-order mark.
//
// Saves change memory at once and run the key's change callbacks; the file is rewritten
// whole by a background writer at the end of a frame in which something was saved, and at
// once (the main thread waiting) on focus loss and pause. The writer serialises a snapshot
// taken on the main thread; writers run one at a time under a process-wide mutex, a newer
// write drops older ones that have not begun, and each write goes to a temporary file that
// is renamed over the old one, so the file always holds one whole, newest text.
//
// An engine run without a data folder keeps the store in memory only.
// Values are held in JSON form; every read converts to the asked type (see StoredValue.h).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/core/Delegate.h"
#include "sdk/core/store/StoredValue.h"

namespace com::quillop::sdk {

class UserData {
 public:
  using AlteringCallback = Delegate<void(const nlohmann::json&)>;

  // Code load: loads the store and subscribes its saves to the frame, focus and pause events.
  static void Init();

  template <class T>
  static void Save(std::string_view key, const T& value) {
    SaveValue(key, nlohmann::json(value));
  }
  static void Save(std::string_view key, const char* value) { SaveValue(key, nlohmann::json(std::string(value))); }
  static void SaveValue(std::string_view key, nlohmann::json value);

  // The default when the key is absent, else the stored value converted to T.
  template <class T>
  static T Load(std::string_view key, const T& defaultValue) {
    const nlohmann::json* stored = Find(key);
    return stored ? store::ConvertStored<T>(*stored) : defaultValue;
  }
  static std::string Load(std::string_view key, const char* defaultValue) {
    return Load<std::string>(key, std::string(defaultValue));
  }
  // The stored value, which must already be a T; an absent key throws SDKException.
  template <class T>
  static T Load(std::string_view key) {
    return store::ExactStored<T>(Require(key));
  }
  // With trySettingsStoreFirst, a key not yet taken over in this run is read from the
  // engine's settings store (with the default), saved here and returned.
  static int Load(std::string_view key, int defaultValue, bool trySettingsStoreFirst);
  static float Load(std::string_view key, float defaultValue, bool trySettingsStoreFirst);
  static std::string Load(std::string_view key, const std::string& defaultValue, bool trySettingsStoreFirst);

  static bool HasKey(std::string_view key);
  static void AddAlteringCallback(std::string_view key, AlteringCallback callback);
  static void RemoveAlteringCallback(std::string_view key, const AlteringCallback& callback);

  // Starts a write now and waits for every writer to finish.
  static void ForceSyncSaveData();
  // Clears the store, drops pending writes, waits for one in flight, deletes the file,
  // refuses every later write, erases the engine's settings store and quits the app.
  static void DeleteUserData();
  // Quit and engine shutdown: writes what is unsaved and joins the writers.
  static void FinishWrites();

  static std::filesystem::path DataPath();
  // Writes started and finished in this run (tests and the debug tools).
  static std::size_t StartedWriteCount();
  static std::size_t CompletedWriteCount();
  // Joins the writers and forgets the store; the next use loads the file again.
  static void ResetForTests();

 private:
  static const nlohmann::json* Find(std::string_view key);
  static const nlohmann::json& Require(std::string_view key);
};

}  // namespace com::quillop::sdk
