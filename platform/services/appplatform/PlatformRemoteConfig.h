#pragma once
// Stand-in for the app platform's remote configuration: fetch, activate and typed values.
// A fetch takes 0.5 s of real time and then completes on a worker thread; activation
// completes on a worker thread; both continuations run on the main thread.
//
// The server's values come from a test (SetServerValues) or from a JSON file of key to value
// (the app's `<data>/remote-config.json`). With neither, or a missing file, there is nothing
// to fetch: the fetch succeeds at once (in the next frame) with no values, so the built-in
// defaults hold and no time-out is waited for. A malformed file is logged and fails the
// fetch. Fetched values wait until an activation takes them; activated values last for the
// run (there is no cache across runs).
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/services/appplatform/ConfigValue.h"
#include "platform/services/common/CallLog.h"

namespace platform::services {

struct FetchResult {
  bool success = false;
  std::string error;  // when it failed
};

struct ActivateResult {
  bool faulted = false;
  bool activated = false;  // new values are in force
  std::string error;       // when it faulted
};

enum class FetchBehaviour { Complete, Fail, NeverAnswer };
enum class ActivateBehaviour { Normal, NoChange, Fault };

class PlatformRemoteConfig {
 public:
  static PlatformRemoteConfig& Instance();

  void FetchAsync(double cacheExpirationSeconds, std::function<void(FetchResult)> done);
  void ActivateAsync(std::function<void(ActivateResult)> done);
  // The values in force.
  const std::map<std::string, ConfigValue>& AllValues() const { return _active; }
  // A key not in force gives an empty value of source Static.
  ConfigValue GetValue(const std::string& key) const;

  // ---- test side ----
  void SetServerValues(std::map<std::string, std::string> values);
  void SetServerFile(std::filesystem::path file);
  void SetFetchBehaviour(FetchBehaviour behaviour) { _fetchBehaviour = behaviour; }
  void SetActivateBehaviour(ActivateBehaviour behaviour) { _activateBehaviour = behaviour; }
  double& fetchSeconds() { return _fetchSeconds; }
  // Fetched values not yet activated.
  const std::optional<std::map<std::string, ConfigValue>>& pending() const { return _pending; }
  CallLog& calls() { return _calls; }
  void Reset();

  // Reads a JSON object of key to value; texts stay as they are, other values become their
  // JSON text. Empty (with the reason) when the file is missing or malformed.
  static std::optional<std::map<std::string, std::string>> ReadValuesFile(const std::filesystem::path& file,
                                                                          std::string& error);

 private:
  std::optional<std::map<std::string, std::string>> _serverValues;
  std::filesystem::path _serverFile;
  FetchBehaviour _fetchBehaviour = FetchBehaviour::Complete;
  ActivateBehaviour _activateBehaviour = ActivateBehaviour::Normal;
  double _fetchSeconds = 0.5;
  std::optional<std::map<std::string, ConfigValue>> _pending;
  std::map<std::string, ConfigValue> _active;
  std::uint64_t _generation = 0;
  CallLog _calls;
};

}  // namespace platform::services
