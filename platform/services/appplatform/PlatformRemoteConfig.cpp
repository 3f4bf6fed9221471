/*
 * Plays a remote-config server whose values reach the app in two steps: a fetch puts them in
 * _pending, and an activation moves them to _active, where GetValue reads them. The work runs
 * through WorkerCompletion on copies of the settings, and the continuations change the members.
 * Both steps carry the _generation of their call, so a Reset in between makes their results void.
 */
#include "platform/services/appplatform/PlatformRemoteConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/services/common/StandInClock.h"
#include "platform/services/common/WorkerCompletion.h"

namespace platform::services {
namespace {

struct FetchOutcome {
  bool success = false;
  std::string error;
  std::optional<std::map<std::string, std::string>> values;  // none: nothing was fetched
};

}  // namespace

PlatformRemoteConfig& PlatformRemoteConfig::Instance() {
  static PlatformRemoteConfig config;
  return config;
}

std::optional<std::map<std::string, std::string>> PlatformRemoteConfig::ReadValuesFile(
    const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "no remote values (" + file.filename().string() + " not found)";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
  auto j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = file.string() + " is not a JSON object of key to value";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  // Text is copied without quotes and the rest is dumped as JSON: true becomes "true" and 3
  // becomes "3", which ConfigValue can read back.
  for (const auto& [key, value] : j.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

void PlatformRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(FetchResult)> done) {
  _calls.Record("FetchAsync", {std::to_string(static_cast<long long>(cacheExpirationSeconds))});
  // The call is recorded, but done is dropped and never called.
  if (_fetchBehaviour == FetchBehaviour::NeverAnswer) return;
  // The worker gets copies, so it shares no members with the main thread, and settings changed
  // after this call do not affect this fetch.
  const auto behaviour = _fetchBehaviour;
  const auto serverValues = _serverValues;
  const auto serverFile = _serverFile;
  const auto generation = _generation;
  std::function<FetchOutcome()> fetch = [behaviour, serverValues, serverFile] {
    FetchOutcome out;
    // Order of precedence: a forced failure, then values set directly, then the file.
    if (behaviour == FetchBehaviour::Fail) {
      out.error = "fetch failed: the server did not answer";
    } else if (serverValues) {
      out.success = true;
      out.values = serverValues;
    } else if (!serverFile.empty()) {
      if (auto values = ReadValuesFile(serverFile, out.error)) {
        out.success = true;
        out.values = std::move(values);
      } else if (std::error_code ec; std::filesystem::exists(serverFile, ec)) {
        // The file exists but could not be read as values, so success stays false and the reason
        // reaches the caller.
        engine::Debug::LogError("[RemoteConfig] " + out.error + "; nothing is fetched");
      } else {
        out.success = true;  // the file is gone: nothing to fetch
        out.error.clear();
      }
    } else {
      out.success = true;  // nothing to fetch
    }
    return out;
  };
  std::function<void(FetchOutcome)> finish = [this, generation, done = std::move(done)](FetchOutcome out) {
    // A Reset since the call drops the result, and done is not called.
    if (generation != _generation) return;
    if (out.success && out.values) {
      std::map<std::string, ConfigValue> values;
      for (auto& [k, v] : *out.values) values[k] = ConfigValue(std::move(v), ConfigValueSource::Remote);
      // Replaces an earlier unactivated fetch as a whole, without merging keys. A fetch that
      // succeeds with no values leaves _pending as it was.
      _pending = std::move(values);
    }
    if (done) done(FetchResult{out.success, out.error});
  };

  std::error_code ec;
  // Decides only whether to skip the delay; the fetch itself looks at the file again when it runs.
  // A forced failure still waits out _fetchSeconds.
  const bool nothingToFetch = behaviour == FetchBehaviour::Complete && !serverValues &&
                              (serverFile.empty() || !std::filesystem::exists(serverFile, ec));
  if (nothingToFetch) {
    WorkerCompletion::Run<FetchOutcome>(std::move(fetch), std::move(finish));
    return;
  }
  // The delay passes first, and only then does the worker run the fetch.
  StandInClock::After(_fetchSeconds, [fetch = std::move(fetch), finish = std::move(finish)] {
    WorkerCompletion::Run<FetchOutcome>(fetch, finish);
  });
}

void PlatformRemoteConfig::ActivateAsync(std::function<void(ActivateResult)> done) {
  _calls.Record("ActivateAsync");
  const auto behaviour = _activateBehaviour;
  const auto generation = _generation;
  WorkerCompletion::Run<ActivateBehaviour>([behaviour] { return behaviour; },
                                           [this, generation, done = std::move(done)](ActivateBehaviour b) {
                                             if (generation != _generation) return;
                                             ActivateResult result;
                                             if (b == ActivateBehaviour::Fault) {
                                               result.faulted = true;
                                               result.error = "activation failed";
                                             } else if (b == ActivateBehaviour::Normal && _pending) {
                                               // Compared before the move below empties _pending.
                                               // Fetching the same values again gives activated =
                                               // false, yet the pending set is still used up.
                                               result.activated = *_pending != _active;
                                               // The new set replaces the old one entirely, so a
                                               // key missing from it is no longer in force.
                                               // NoChange and Fault leave _pending for a later
                                               // activation.
                                               _active = std::move(*_pending);
                                               _pending.reset();
                                             }
                                             if (done) done(result);
                                           });
}

ConfigValue PlatformRemoteConfig::GetValue(const std::string& key) const {
  auto it = _active.find(key);
  return it == _active.end() ? ConfigValue{} : it->second;
}

void PlatformRemoteConfig::SetServerValues(std::map<std::string, std::string> values) {
  _serverValues = std::move(values);
}

void PlatformRemoteConfig::SetServerFile(std::filesystem::path file) {
  _serverFile = std::move(file);
  // Direct values win over the file in a fetch, so they must go for the file to be used.
  _serverValues.reset();
}

void PlatformRemoteConfig::Reset() {
  // Makes fetches and activations still under way stale, so they cannot write old values into the
  // cleared state.
  ++_generation;
  _serverValues.reset();
  _serverFile.clear();
  _fetchBehaviour = FetchBehaviour::Complete;
  _activateBehaviour = ActivateBehaviour::Normal;
  _fetchSeconds = 0.5;
  _pending.reset();
  _active.clear();
  _calls.Clear();
}

}  // namespace platform::services
