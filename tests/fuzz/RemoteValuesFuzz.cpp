// A remote-config.json document through the whole start: the remote-configuration stand-in
// serves it, the SDK's services start and activate it, and every remote reader runs (the
// game's settings and orders, the SDK's interstitial gaps and configuration id, the no-touch
// switch). The start reaches its remote-configuration report with no exception; each typed
// getter gives the value when the text is of its type and the reader's default otherwise;
// the level orders change only to what the document's "LevelOrder" says.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/LoadStages.h"
#include "game/framework/config/GameConfig.h"
#include "platform/engine/Bootstrap.h"
#include "platform/engine/Engine.h"
#include "platform/services/StandInSetup.h"
#include "platform/services/appplatform/ConfigValue.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/bus/QuillopEvent.h"
#include "sdk/services/SdkServicesBootstrap.h"
#include "tests/fuzz/FuzzSupport.h"

using com::quillop::sdk::QuillopSDK;
using MiniGameSystem::Config::GameConfig;
using platform::services::ConfigValue;
using platform::services::ConfigValueSource;
using fuzzsupport::Check;

namespace {

// Each input becomes the remote-config.json of a start made from scratch in the same process. The
// three orders are copied first, the start-up stages run, and the engine ticks until the
// fetch-completed event arrives. The document is then parsed a second time here, and each of its
// keys is read through the SDK getters and compared with a ConfigValue built from the same text.
// Last come the orders, checked by applying the document's own order again, and the exceptions
// gathered by a log hook that stays installed across inputs.
struct Orders {
  // The initialisers run at each construction, so merely declaring an Orders takes the snapshot.
  std::vector<MiniGameSystem::GameData::LevelIDs> level = GameConfig::LevelOrder();
  std::vector<int> front = GameConfig::FrontMicroGameOrder();
  std::vector<int> end = GameConfig::EndMicroGameOrder();
  bool operator==(const Orders&) const = default;
};

// ConfigValue acts as the reference: where it yields no value the getter must return the default
// passed here. The key must exist in the document, since RC_GetString may not fall back to "d",
// even for an empty text.
void CheckGetters(const std::string& key, const std::string& raw) {
  const ConfigValue value(raw, ConfigValueSource::Remote);
  Check(QuillopSDK::RC_GetString(key, "d") == raw, "RC_GetString(" + key + ") is not the text");
  const auto whole = value.AsLong();
  Check(QuillopSDK::RC_GetLong(key, 7) == (whole ? *whole : 7), "RC_GetLong(" + key + ") of " + raw);
  // A whole number of 3000000000 must pass through RC_GetLong, yet it exceeds the int maximum of
  // 2147483647, so RC_GetInt must give 7 and not a truncated number.
  const bool fitsInt = whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max();
  Check(QuillopSDK::RC_GetInt(key, 7) == (fitsInt ? static_cast<int>(*whole) : 7), "RC_GetInt(" + key + ") of " + raw);
  const auto number = value.AsDouble();
  const double d = QuillopSDK::RC_GetDouble(key, 7.5);
  Check(std::isfinite(d) && d == (number ? *number : 7.5), "RC_GetDouble(" + key + ") of " + raw);
  // A double such as 1e39 is finite but beyond float's range, so the default is expected; testing
  // the range first also keeps the cast below defined.
  const bool fitsFloat = number && std::abs(*number) <= std::numeric_limits<float>::max();
  const float f = QuillopSDK::RC_GetFloat(key, 7.5f);
  Check(f == (fitsFloat ? static_cast<float>(*number) : 7.5f), "RC_GetFloat(" + key + ") of " + raw);
  const auto flag = value.AsBool();
  Check(QuillopSDK::RC_GetBool(key, true) == (flag ? *flag : true), "RC_GetBool(" + key + ") of " + raw);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace ps = platform::services;
  static std::mutex mutex;
  static std::vector<std::string> exceptions;
  // A static initialiser runs once per process, so later inputs do not add a second hook that
  // would record each exception twice.
  static const auto hook = [] {
    engine::Debug::SetStderrEnabled(false);
    return engine::Debug::AddThreadedHook([](const engine::LogEntry& entry) {
      if (entry.type != engine::LogType::Exception) return;
      std::lock_guard lock(mutex);
      exceptions.push_back(entry.message);
    });
  }();
  (void)hook;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto folder = fuzzsupport::Scratch();
  // Scratch() creates its folder only on its first call. Emptying it drops files left by the
  // preceding input, and it must exist again before WriteFile, which creates no folders.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  fuzzsupport::WriteFile(folder / "remote-config.json", text);
  const Orders before;

  engine::EngineOptions options;
  options.dataFolder = folder;
  auto& eng = engine::Engine::Create(options);
  com::quillop::sdk::SdkServicesBootstrap::ResetForTests();
  ps::StandInSetup::ResetAll();
  ps::StandInSetup::Configure({folder});
  bool initialised = false;
  // Subscribed before the stages run, so a report raised during them counts too. The callback
  // refers to a local and must not run after this call returns.
  QuillopSDK::AddListener(com::quillop::sdk::QuillopEvent::RConf::FetchingCompleted,
                          com::quillop::sdk::SdkCallback([&initialised] { initialised = true; }));
  engine::Bootstrap bootstrap;
  verimo::RegisterLoadStages(bootstrap);
  bootstrap.RunThrough(engine::StartupStage::BeforeSceneLoad);
  bootstrap.RunThrough(engine::StartupStage::AfterSceneLoad);
  // At most 1200 ticks; none at all if the report already came during the stages.
  for (int frame = 0; frame < 60 * 20 && !initialised; ++frame) eng.Tick();
  Check(initialised, "the remote configuration never reported its start");
  eng.Frames(2);

  // With exceptions turned off, malformed text gives a discarded value that is no object, so the
  // getter checks are skipped.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_object()) {
    for (const auto& item : json.items())
      CheckGetters(item.key(), item.value().is_string() ? item.value().get<std::string>() : item.value().dump());
  }
  const Orders after;
  if (!(after == before)) {
    // This has to come before the get<std::string>() below, which throws on a value that is not a
    // string.
    Check(json.is_object() && json.contains("LevelOrder") && json["LevelOrder"].is_string(),
          "the orders changed without a remote order");
    // The parser runs first and Orders() reads its result afterwards, so the text must be accepted
    // again and lead to the same three orders.
    Check(GameConfig::LevelOrderParser(json["LevelOrder"].get<std::string>()) && Orders() == after,
          "the orders changed to something the remote order does not say");
  }
  {
    // The hook takes this mutex as well, so the block releases it before Shutdown, which may log.
    std::lock_guard lock(mutex);
    Check(exceptions.empty(), "an exception in the start: " + (exceptions.empty() ? "" : exceptions.front()));
  }
  engine::Engine::Shutdown();
  com::quillop::sdk::SdkServicesBootstrap::ResetForTests();
  return 0;
}
