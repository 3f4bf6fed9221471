// The app killed at random moments (SIGKILL, seeded) while it plays, and restarted on the same
// data folder: no store file is ever partial or damaged, the restart loads exactly what the
// files held, and the stored next level never goes back. VERIMO_KILLS and VERIMO_KILL_SEED
// set the number of kills and the seed (scripts/killtest runs it long).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/app/AppRun.h"
#include "tests/app/KillLoop.h"

namespace apptest {
namespace {

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return end && *end == '\0' && value > 0 ? value : fallback;
}

class KillMidSave : public AppFixture {};

TEST_F(KillMidSave, EveryKillLeavesWholeStoreFilesAndTheRestartLoadsThem) {
  const int kills = static_cast<int>(FromEnvironment("VERIMO_KILLS", 20));
  const auto seed = static_cast<std::uint64_t>(FromEnvironment("VERIMO_KILL_SEED", 1));
  // Up to a second and a half of play: the start, a few levels and their saves.
  KillLoop loop(Folder(), VERIMO_BINARY, seed, 1500);
  const KillReport report = loop.Run(kills);
  std::printf("kills %d (seed %llu): %d during a save, %d restarts checked their loaded progress, stored next level "
              "reached %ld\n",
              report.kills, static_cast<unsigned long long>(seed), report.duringSave, report.loadsChecked,
              report.highestLevel);
  for (const auto& fault : report.faults) ADD_FAILURE() << fault;
  EXPECT_EQ(report.kills, kills);
  EXPECT_GT(report.loadsChecked, 0) << "no restart reached its progress load before its kill";
  EXPECT_GT(report.highestLevel, 1) << "no level's end was ever stored";
}

}  // namespace
}  // namespace apptest
