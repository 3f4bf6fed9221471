#pragma once
// The game's remote-configuration client: once the SDK reports remote values active
// ("RConf_FetchingCompleted"), copies them into GameConfig before any other listener of that
// report runs, and again at every later report.
#include <string_view>

namespace engine {
class Bootstrap;
}

namespace MiniGameSystem::Config {

class RCClientSetup {
 public:
  static constexpr std::string_view FetchingCompletedEvent = "RConf_FetchingCompleted";

  // Adds OnInit to the bootstrap's "before the first scene" stage.
  static void Register(engine::Bootstrap& bootstrap);
  // Applies at once when the report was already raised; otherwise listens to it at the first
  // position of its listener list, for good.
  static void OnInit();
  // Reads the game's remote keys, in a fixed order, into GameConfig.
  static void ApplySettingsOnApplicationStart();
  // Per-game options from a "MGConfigs" text: items of "<MiniGameTypes name>|key_value:key_value".
  // A malformed item logs "Remote Config Parse Error in \"<item>\"" and the next item is parsed;
  // pairs of that item stored before the fault stay stored.
  static void ApplyMiniGameConfigs(std::string_view text);
};

}  // namespace MiniGameSystem::Config
