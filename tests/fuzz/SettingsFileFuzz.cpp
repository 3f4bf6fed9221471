// settings.json as the engine's settings store opens it: a file it cannot read is moved aside
// and the store starts empty; a file it reads is stored back unchanged (open, save, open, save
// gives the same bytes).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/engine/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

using engine::SettingsStore;
using fuzzsupport::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::LogLines logs;
  const auto folder = fuzzsupport::Scratch();
  const auto file = folder / "settings.json";
  const auto aside = folder / "settings.json.corrupt";
  std::filesystem::remove(aside);
  fuzzsupport::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
  SettingsStore::Open(folder);
  if (std::filesystem::exists(aside)) {
    Check(!std::filesystem::exists(file), "a damaged file was moved aside and is still there");
    SettingsStore::SetInt("fuzz-touch", 1);
    SettingsStore::DeleteKey("fuzz-touch");
    SettingsStore::Save();
    Check(fuzzsupport::ReadFile(file) == "{}", "a damaged file did not leave the store empty");
    SettingsStore::Close();
    logs.Take();
    return 0;
  }
  SettingsStore::SetInt("fuzz-touch", 1);  // so the save writes
  SettingsStore::DeleteKey("fuzz-touch");
  SettingsStore::Save();
  const auto first = fuzzsupport::ReadFile(file);
  SettingsStore::Open(folder);
  Check(!std::filesystem::exists(aside), "a file the store wrote could not be read back");
  SettingsStore::SetInt("fuzz-touch", 1);
  SettingsStore::DeleteKey("fuzz-touch");
  SettingsStore::Save();
  Check(fuzzsupport::ReadFile(file) == first, "load, save, load, save changed the stored file");
  SettingsStore::Close();
  logs.Take();
  return 0;
}
