// The console in the real scene: a listed tester's run captures the game's lines in order and
// draws the frame-rate read-out during an autoplayed level; an unlisted device keeps nothing.
#include "game/autoplay/Autoplayer.h"
#include "game/framework/managers/LevelManager.h"
#include "platform/engine/DebugGui.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "tests/gamebench/WholeGameFixture.h"
#include "tests/tools/console/ConsoleFixture.h"
#include "tools/console/InGameConsole.h"
#include "tools/console/InGameConsoleConfig.h"
#include "tools/console/internal/Debugging.h"

namespace consoletest {
namespace {

namespace igc = com::Quillop::InGameConsole;
using igc::InGameConsole;
using Gate = InGameConsole::GateState;

class ConsoleInTheScene : public gamebench::WholeGameFixture {
 protected:
  void StartWithId(const std::string& id) {
    platform::services::AttributionSdk::Instance().SetAdvertisingId(id);
    StartScene();
    auto* player = engine::GameObject::Create("Players")->AddComponent<Autoplay::Autoplayer>();
    player->_mode = Autoplay::Autoplayer::Mode::Win;
    ASSERT_TRUE(AdvanceUntil([] { return InGameConsole::Gate() != Gate::Undecided; }, 5));
  }
};

TEST_F(ConsoleInTheScene, AListedTesterCapturesTheGamesLinesInOrderAndSeesTheFrameRate) {
  StartWithId("verimo-tester-0001");
  ASSERT_EQ(InGameConsole::Gate(), Gate::Allowed);
  igc::InGameConsoleConfig::SetMaxTrackedLogCount(100000);
  com::quillop::sdk::Internal::Debugging::ToggleFPSCounter();
  int sessions = 0;
  engine::ScopedConnections c;
  c += MiniGameSystem::Managers::LevelManager::LevelSessionStarted.Subscribe([&sessions] { ++sessions; });
  ASSERT_TRUE(AdvanceUntil([&sessions] { return sessions > 0; }, 60));
  Advance(3);
  EXPECT_TRUE(engine::DebugGui::Drew("60.0"));
  // No frame runs while the capture thread catches up, so this is the last line logged.
  engine::Debug::Log("~last line");
  ASSERT_TRUE(consoletest::WaitFor([] {
    igc::LogEntry e;
    return InGameConsole::TryGetLogItem(InGameConsole::LogCount() - 1, e) && e.Condition == "~last line";
  }));

  // The kept lines are the log's own, in the log's order, from the console's start on.
  const auto kept = InGameConsole::Logs();
  ASSERT_TRUE(kept);
  ASSERT_GT(kept->size(), 10u);
  const auto all = log.Entries();
  std::size_t at = 0;
  for (const auto& entry : *kept) {
    while (at < all.size() && all[at].message != entry.Condition) ++at;
    ASSERT_LT(at, all.size()) << "not in the log's order: " << entry.Condition;
    ++at;
  }
}

TEST_F(ConsoleInTheScene, AnUnlistedDeviceKeepsNothing) {
  StartWithId("player-device-42");
  EXPECT_EQ(InGameConsole::Gate(), Gate::Refused);
  Advance(2);
  EXPECT_FALSE(InGameConsole::Logs().has_value());
  EXPECT_FALSE(InGameConsole::IsAttached());
}

}  // namespace
}  // namespace consoletest
