// The app's tester console: the listed test id opens it, any other id leaves it off, and the
// flow says which.
#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

class TesterConsoleApp : public AppFixture {};

TEST_F(TesterConsoleApp, PrintsWhetherTheDeviceIsAListedTester) {
  const auto listed = Run({"--advertising-id", "verimo-tester-0001", "--seconds", "3"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.LinesWith("tester console: device allowed").size(), 1u) << listed.out;

  const auto other = Run({"--seconds", "3"});
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(other.LinesWith("tester console: device not listed, console off").size(), 1u) << other.out;
  EXPECT_TRUE(other.LinesWith("tester console: device allowed").empty());
}

}  // namespace
}  // namespace apptest
