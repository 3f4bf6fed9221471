#pragma once
// The game's side of the SDK's in-game analytics provider: the current level number (counted
// from 1), the current level tag and the extra parameters. Registered with the SDK's provider
// during the start-up bootstrap (Register).
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Bootstrap;
}

namespace MiniGameSystem {

class InGameAnalyticsProvider {
 public:
  using Dictionary = nlohmann::ordered_json;
  using LevelIndexGetter = std::function<int()>;
  using LevelTagGetter = std::function<std::string()>;
  using AdditionalAnalyticsGetter = std::function<Dictionary()>;
  // The SDK provider's registration of the three operations.
  using Registrar = std::function<void(LevelIndexGetter, LevelTagGetter, AdditionalAnalyticsGetter)>;

  // No value before the first level has loaded.
  static std::optional<int> GetCurrentLevelIndex();
  static std::optional<std::string> GetCurrentLevelTag();
  // Logs "GetAdditionalAnalytics is NOT IMPLEMENTED!" and gives no dictionary.
  static std::optional<Dictionary> GetAdditionalAnalytics();

  // Hands the three operations to the SDK's provider. An operation without a value throws, so
  // that the SDK falls back to its defaults (-1, "-1", nothing).
  static void RegisterWith(const Registrar& registrar);
  // Adds the hand-over to the SDK's provider to the bootstrap (after code load).
  static void Register(engine::Bootstrap& bootstrap);
  static void OnCodeLoaded();
};

}  // namespace MiniGameSystem
