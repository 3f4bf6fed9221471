// The touched element in what the operator reads: after the players' presses, every button and
// level event sent with game progress in the events file names the pressed element's path.
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

struct SentEvent {
  std::string name;
  nlohmann::json parameters;  // name -> value
};

class TouchedElementApp : public AppFixture {
 protected:
  // The analytics events sent with game progress (they all carry "PrevOppLevelIndex"), in order.
  std::vector<SentEvent> EventsWithGameProgress() const {
    std::vector<SentEvent> found;
    std::istringstream in(Read(data / "events.jsonl"));
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      const auto e = nlohmann::json::parse(line);
      if (e["source"] != "analytics" || e["kind"] != "event") continue;
      SentEvent sent{e["name"], nlohmann::json::object()};
      for (const auto& p : e["parameters"]) sent.parameters[p["name"].get<std::string>()] = p["value"];
      if (sent.parameters.contains("PrevOppLevelIndex")) found.push_back(std::move(sent));
    }
    return found;
  }
  static bool IsButtonOrLevelEvent(const std::string& name) {
    return name.rfind("UI_Button_", 0) == 0 || name.rfind("SDK_Level", 0) == 0 || name == "GD_StageComplete";
  }
  static std::string Trigger(const SentEvent& e) {
    return e.parameters.contains("TriggerAction") ? e.parameters["TriggerAction"].get<std::string>() : "";
  }
};

// "parent/name", as the element's last touch left it or while the finger is on it.
bool IsElementPath(std::string text) {
  for (const char* cached : {"[CachedTrack(Down)]", "[CachedTrack(Up)]"})
    if (text.rfind(cached, 0) == 0) text = text.substr(std::string(cached).size());
  const auto slash = text.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
  if (text.find('/', slash + 1) != std::string::npos) return false;
  return text.substr(0, slash).find_first_of("[]") == std::string::npos;
}

TEST_F(TouchedElementApp, AfterThePlayersPressesEveryButtonAndLevelEventNamesThePressedElement) {
  // Levels whose every touch lands on a button or a tool: a touch on nothing clears the name.
  const auto run = RunLevels({"Aa", "Ab", "Ac"}, "win", 3);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.Summary("won"), 3) << run.out;
  const auto events = EventsWithGameProgress();
  const auto firstStart = std::find_if(events.begin(), events.end(), [](const SentEvent& e) { return e.name == "SDK_LevelStart"; });
  ASSERT_NE(firstStart, events.end());
  EXPECT_EQ(Trigger(*firstStart), "[NO_CLICKS_YET]") << "nothing pressed yet";

  bool pressed = false;
  int levelEnds = 0;
  for (const auto& e : events) {
    const std::string trigger = Trigger(e);
    pressed |= IsElementPath(trigger);
    if (!pressed || !IsButtonOrLevelEvent(e.name)) continue;
    EXPECT_TRUE(IsElementPath(trigger)) << e.name << " carries \"" << trigger << "\"";
    if (e.name == "SDK_LevelComplete") {
      ++levelEnds;
      EXPECT_TRUE((trigger.find("Real") != std::string::npos || trigger.find("Fake") != std::string::npos || trigger.find("Decision") != std::string::npos))
          << "the level ends on the player's real-or-fake call: " << trigger;
    }
  }
  EXPECT_TRUE(pressed);
  EXPECT_EQ(levelEnds, 3);
}

TEST_F(TouchedElementApp, ARandomPlayersRestartNamesTheRestartButton) {
  const auto run = Run({"--monkey", "7", "--seconds", "120", "--log-level", "error"});
  ASSERT_EQ(run.status, 0) << run.err;
  int refreshes = 0;
  for (const auto& e : EventsWithGameProgress()) {
    if (e.name != "UI_Button_Refresh") continue;
    ++refreshes;
    EXPECT_EQ(Trigger(e), "Hideable/Restart");
  }
  EXPECT_GE(refreshes, 1) << "the random player pressed the restart button";
}

}  // namespace
}  // namespace apptest
