// The app's tester console: the listed test id opens it, any other id leaves it off, and the
// flow says which; the sample script opens the commands panel by the corner square, runs a few
// commands and closes the console, each step in the flow.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::string kSample = std::string(VERIMO_SOURCE_DIR) + "/app/tester-console.touch";

class TesterConsoleApp : public AppFixture {};

// The log's lines that contain the text.
std::vector<std::string> LogLinesWith(const AppRun& run, const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(run.err);
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

TEST_F(TesterConsoleApp, PrintsWhetherTheDeviceIsAListedTester) {
  const auto listed = Run({"--advertising-id", "verimo-tester-0001", "--seconds", "3"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.LinesWith("tester console: device allowed").size(), 1u) << listed.out;

  const auto other = Run({"--seconds", "3"});
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(other.LinesWith("tester console: device not listed, console off").size(), 1u) << other.out;
  EXPECT_TRUE(other.LinesWith("tester console: device allowed").empty());
}

TEST_F(TesterConsoleApp, TheSampleScriptStepsThroughThePanelsAndRunsCommandsInTheFlow) {
  const auto run = Run({"--advertising-id", "verimo-tester-0001", "--script", kSample, "--seconds", "12"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.LinesWith("tester console: "),
            (std::vector<std::string>{"tester console: device allowed", "tester console: logs panel shown",
                                      "tester console: commands panel shown", "tester console: closed"}))
      << run.out;
  EXPECT_LT(run.TimeOf("logs panel shown"), run.TimeOf("commands panel shown"));

  // A command is tapped by its button's text after its label, on the rows the commands panel
  // builds: every tap finds its element.
  EXPECT_EQ(LogLinesWith(run, "Touch script: no element shows"), std::vector<std::string>{});
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  const std::vector<std::string> commands{"debug overlay shown: FPS Counter",
                                          "debug overlay shown: TimeScaleDrawer",
                                          "popup shown: SDK Configuration[1/11]",
                                          "popup shown: SDK Configuration[2/11]",
                                          "debug overlay removed: TimeScaleDrawer"};
  std::vector<std::string> seen;
  for (const auto& line : run.Lines())
    for (const auto& c : commands)
      if (line.find(c) != std::string::npos) seen.push_back(c);
  EXPECT_EQ(seen, commands) << run.out;
  EXPECT_LT(run.TimeOf("debug overlay removed: TimeScaleDrawer"), run.TimeOf("tester console: closed"));
}

TEST_F(TesterConsoleApp, WithTheDefaultIdTheSampleOpensNothing) {
  const auto run = Run({"--script", kSample, "--seconds", "10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.LinesWith("tester console: "), std::vector<std::string>{"tester console: device not listed, console off"});
  EXPECT_TRUE(run.LinesWith("popup shown").empty());
  EXPECT_TRUE(run.LinesWith("debug overlay").empty());
  // The switching button does not exist for the script to tap.
  EXPECT_FALSE(LogLinesWith(run, "no object '~InGameConsole/~_switchingButton'").empty()) << run.err;
}

}  // namespace
}  // namespace apptest
