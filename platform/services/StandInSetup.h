#pragma once
// The one place that prepares the vendor stand-ins for a run: ResetAll makes every stand-in
// fresh (as a new app process); Configure applies the app's defaults from its data folder:
// remote values from `<data>/remote-config.json` when it exists (else the fetch succeeds at
// once with none), every event and user property appended to `<data>/events.jsonl`, and the
// alert dialog answered by the app's setting. The timed defaults (loads 1 s, shows 2 s, fetch 0.5 s) are the stand-ins' own.
#include <filesystem>
#include <optional>

#include "platform/services/dialog/NativeAlert.h"

namespace platform::services {

struct StandInSettings {
  std::filesystem::path dataFolder;
  // How the app answers the alert dialog by itself; empty: nobody answers.
  std::optional<AlertResult> alertAnswer = AlertResult::FirstButton;
  double alertAnswerSeconds = 1.0;
};

class StandInSetup {
 public:
  static constexpr const char* kRemoteConfigFile = "remote-config.json";
  static constexpr const char* kEventsFile = "events.jsonl";

  static void ResetAll();
  static void Configure(const StandInSettings& settings);
};

}  // namespace platform::services
