// playerData.bin (UTF-16LE JSON) as the SDK store loads it: a file it cannot read is moved
// aside and the store starts empty; typed reads of every stored key give a value, the default
// or an SDKException and nothing else; a file it reads is stored back unchanged (load, save,
// load, save gives the same bytes).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "sdk/core/SDKException.h"
#include "sdk/core/store/UserData.h"
#include "tests/fuzz/FuzzSupport.h"

using com::quillop::sdk::SDKException;
using com::quillop::sdk::UserData;
using fuzzsupport::Check;

namespace {

template <class Read>
void ReadsCleanly(const std::string& key, Read read) {
  try {
    read(key);
  } catch (const SDKException&) {
  } catch (const std::exception& e) {
    fuzzsupport::Broken("reading " + key + " threw " + e.what());
  }
}

// The keys of the file, read as the store would (a loose look at the JSON object's keys).
std::vector<std::string> KeysOf(const std::string& bytes) {
  std::string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  }
  std::vector<std::string> keys;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_object())
    for (const auto& item : json.items()) keys.push_back(item.key());
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::LogLines logs;
  static auto& engine = [] () -> engine::Engine& {
    engine::EngineOptions options;
    options.dataFolder = fuzzsupport::Scratch();
    return engine::Engine::Create(options);
  }();
  (void)engine;
  const auto file = fuzzsupport::Scratch() / "playerData.bin";
  const auto aside = fuzzsupport::Scratch() / "playerData.bin.corrupt";
  std::filesystem::remove(aside);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  UserData::ResetForTests();
  fuzzsupport::WriteFile(file, bytes);
  UserData::Init();
  const bool damaged = std::filesystem::exists(aside);
  for (const auto& key : KeysOf(bytes)) {
    Check(!damaged || !UserData::HasKey(key), "a damaged file left the key " + key);
    ReadsCleanly(key, [](const std::string& k) { (void)UserData::Load<int>(k, 7); });
    ReadsCleanly(key, [](const std::string& k) { (void)UserData::Load<float>(k, 7.0f); });
    ReadsCleanly(key, [](const std::string& k) { (void)UserData::Load<bool>(k, true); });
    ReadsCleanly(key, [](const std::string& k) { (void)UserData::Load<std::string>(k, std::string("x")); });
    ReadsCleanly(key, [](const std::string& k) { (void)UserData::Load<std::vector<int>>(k, {}); });
    ReadsCleanly(key, [](const std::string& k) { (void)UserData::Load<int>(k); });
    ReadsCleanly(key, [](const std::string& k) { (void)UserData::Load<std::string>(k); });
  }
  if (!damaged) {
    UserData::ForceSyncSaveData();
    const auto first = fuzzsupport::ReadFile(file);
    UserData::ResetForTests();
    UserData::Init();
    Check(!std::filesystem::exists(aside), "a file the store wrote could not be read back");
    UserData::ForceSyncSaveData();
    Check(fuzzsupport::ReadFile(file) == first, "load, save, load, save changed the stored file");
  }
  UserData::ResetForTests();
  logs.Take();
  return 0;
}
