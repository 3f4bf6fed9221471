#pragma once
// A fresh engine with the tester console: the configuration resource, an advertising-id reader
// that answers at once, and waits for the capture thread.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Assets.h"
#include "platform/engine/ScopedConnections.h"
#include "tests/support/EngineFixture.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleConfig.h"
#include "tools/console/InGameConsoleViewManager.h"
#include "tools/console/extensions/StringExtensions.h"

namespace consoletest {

namespace igc = com::Quillop::InGameConsole;

inline constexpr const char* kTesterId = "a1b2c3d4-tester-0001";

// Polls until the predicate holds (true) or the time is up (false).
inline bool WaitFor(const std::function<bool()>& predicate, double seconds = 20) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!predicate()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline std::string ConfigListing(const std::vector<std::string>& digests) {
  std::string json = "{\"_hashedIDFAs\": [";
  for (std::size_t i = 0; i < digests.size(); ++i) json += (i ? ", \"" : "\"") + digests[i] + "\"";
  return json + "]}";
}

class ConsoleFixture : public testsupport::EngineFixture {
 protected:
  void TearDown() override {
    igc::InGameConsole::Shutdown();
    EngineFixture::TearDown();
  }

  static void ListIds(const std::vector<std::string>& ids) {
    std::vector<std::string> digests;
    for (const auto& id : ids) digests.push_back(igc::Extensions::StringExtensions::Sha256(id));
    engine::Resources::RegisterText(igc::InGameConsoleConfig::kResourcePath, ConfigListing(digests));
  }
  // The reader answers with the id at once, on the asking thread.
  static void AnswerWith(std::string id) {
    igc::InGameConsole::SetAdvertisingIdReader(
        [id](std::function<void(std::string)> done) { done(id); });
  }
  // The reader keeps the callback for the test to call.
  void HoldAnswer() {
    igc::InGameConsole::SetAdvertisingIdReader(
        [this](std::function<void(std::string)> done) { _heldAnswer = std::move(done); });
  }
  void Answer(const std::string& id) {
    ASSERT_TRUE(_heldAnswer) << "the gate has not asked for the id";
    _heldAnswer(id);
  }
  // The start hook with a listed tester, and frames until the gate has allowed.
  void StartAllowed() {
    ListIds({kTesterId});
    AnswerWith(kTesterId);
    igc::InGameConsole::InGameConsoleInit();
    Frames(3);
    ASSERT_EQ(igc::InGameConsole::Gate(), igc::InGameConsole::GateState::Allowed);
  }

  static std::vector<std::string> Conditions() {
    std::vector<std::string> out;
    if (auto logs = igc::InGameConsole::Logs())
      for (const auto& e : *logs) out.push_back(e.Condition);
    return out;
  }
  static std::string LastCondition() {
    igc::LogEntry entry;
    return igc::InGameConsole::TryGetLogItem(igc::InGameConsole::LogCount() - 1, entry) ? entry.Condition : "";
  }
  // Logs a marker ("~settle" and a number) and waits until the capture thread has appended it.
  void Settle() {
    const std::string marker = "~settle " + std::to_string(++_settles);
    engine::Debug::Log(marker);
    ASSERT_TRUE(WaitFor([&] { return LastCondition() == marker; })) << "the capture never appended " << marker;
  }

  std::function<void(std::string)> _heldAnswer;
  int _settles = 0;
};

}  // namespace consoletest
