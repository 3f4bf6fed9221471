#pragma once
// A bench fixture's run outcome with its measured finish delay checked against the delay the
// game asked for, within a frame: a finish asked for in a frame's input or update step closes
// a frame sooner, as its delayed call counts that frame. The delay entry then reads
// "finish delay".
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gamebench {

template <class Bench>
class FinishDelayCheck : public Bench {
 protected:
  std::vector<std::string> OutcomeWithDelay(double asked) const {
    auto outcome = this->Outcome();
    if (!outcome.empty() && outcome.back().rfind("finish delay", 0) == 0) {
      EXPECT_NEAR(this->FinishDelay(), asked, 1.5 / 60) << outcome.back();
      outcome.back() = "finish delay";
    }
    return outcome;
  }
};

}  // namespace gamebench
