#pragma once
// The engine's settings store: integer, float and text values by key, kept in memory and
// written to "<data>/settings.json" at the end of a frame in which it changed, at pause and
// at quit (or on Save). A file that cannot be read is moved aside as "settings.json.corrupt",
// an error is logged, and the store starts empty. A typed getter returns the default when the
// key is missing or holds another type.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file now when anything changed since the last write.
  static void Save();

  // Engine use: open on the data folder at start (loads the file), flush, close at shutdown.
  static void Open(const std::filesystem::path& dataFolder);
  static void FlushIfDirty();
  static void Close();
  static bool IsDirty();
  static std::filesystem::path FilePath();
};

}  // namespace engine
