#pragma once
// Revenue goals: the SDK setting STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS lists goals as
// token=value joined by "&" (values read as double). Before the first scene the goals above
// the stored lifetime-value sum "TL_estLTV_ALL" are queued, lowest first; each time the
// stored sum changes, every queued goal that the new sum strictly passes sends its attribution
// event (no parameters) once, in order. Goals passed in earlier runs are not queued again. A
// piece without "=" or with a value that is not a number is logged (without its token) and
// skipped. Main thread only.
#include <string>
#include <vector>

#include "platform/engine/Bootstrap.h"

namespace com::quillop::sdk {

class QuillopRoasGoalTracking {
 public:
  struct Goal {
    double value = 0;
    std::string token;
  };

  static void Register(engine::Bootstrap& bootstrap);
  static void Initialize();
  // The goals still waiting, lowest first.
  static std::vector<Goal> RemainingGoals();
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
