// Pipelines: condition order and short-cuts, run-once and repeated evaluation, frame binding.
#include <string>
#include <vector>

#include "sdk/core/QuillopSDK.h"
#include "tests/sdk/core/SdkFixture.h"

using com::quillop::sdk::Pipeline;
using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;

namespace {

// Tests pipelines that evaluate conditions and then run either success or fail callbacks. Fail
// conditions come first, and one that holds settles the outcome; otherwise each success condition
// must hold. A pipeline acts on one evaluation unless set to run repeatedly, and it can be bound
// to the frame update so that frames evaluate it. The helpers append names to a shared list, which
// shows the order and also what was skipped.
class Pipelines : public sdktest::BareSdkFixture {
 protected:
  std::vector<std::string> calls;
  std::function<bool()> Cond(std::string name, bool answer) {
    return [this, name, answer] {
      // Recorded at evaluation, not at registration, so a skipped condition leaves no trace.
      calls.push_back(name);
      return answer;
    };
  }
  std::function<void()> Act(std::string name) {
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(Pipelines, WithoutConditionsTheFirstEvaluationSucceeds) {
  auto p = Pipeline::Create();
  p->AddSuccessCallback(Act("ok")).AddFailCallback(Act("fail"));
  p->Evaluate();
  EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
}

// f1 is false, so the search goes on; f2 holds and ends it. Neither f3 nor s1 is asked.
TEST_F(Pipelines, AHoldingFailConditionSkipsTheSuccessConditions) {
  auto p = Pipeline::Create();
  p->AddFailCondition(Cond("f1", false)).AddFailCondition(Cond("f2", true)).AddFailCondition(Cond("f3", true));
  p->AddSuccessCondition(Cond("s1", true)).AddFailCallback(Act("fail"));
  p->Evaluate();
  EXPECT_EQ(calls, (std::vector<std::string>{"f1", "f2", "fail"}));
}

// s2 is false, so s3 is not asked and the fail callback runs.
TEST_F(Pipelines, TheFirstFalseSuccessConditionStopsTheTest) {
  auto p = Pipeline::Create();
  p->AddSuccessCondition(Cond("s1", true)).AddSuccessCondition(Cond("s2", false)).AddSuccessCondition(Cond("s3", true));
  p->AddSuccessCallback(Act("ok")).AddFailCallback(Act("fail"));
  p->Evaluate();
  EXPECT_EQ(calls, (std::vector<std::string>{"s1", "s2", "fail"}));
}

// A failure uses up the single run too. The second evaluation does nothing, although the condition
// would now hold.
TEST_F(Pipelines, ARunOncePipelineThatFailedIgnoresLaterEvaluations) {
  bool ready = false;
  auto p = Pipeline::Create();
  p->AddSuccessCondition([&] { return ready; }).AddSuccessCallback(Act("ok")).AddFailCallback(Act("fail"));
  p->Evaluate();
  ready = true;
  p->Evaluate();
  EXPECT_EQ(calls, (std::vector<std::string>{"fail"}));
}

// Success does not depend on earlier results: two failures are followed by a success once the
// condition turns true.
TEST_F(Pipelines, ARepeatedPipelineActsOnEveryEvaluation) {
  bool ready = false;
  auto p = Pipeline::Create();
  p->SetRunRepeatedly().AddSuccessCondition([&] { return ready; }).AddSuccessCallback(Act("ok")).AddFailCallback(
      Act("fail"));
  p->Evaluate();
  p->Evaluate();
  ready = true;
  p->Evaluate();
  EXPECT_EQ(calls, (std::vector<std::string>{"fail", "fail", "ok"}));
}

class BoundPipelines : public sdktest::SdkFixture {};

TEST_F(BoundPipelines, AFrameBoundPipelineThatUnbindsOnSuccessSucceedsOnce) {
  int fails = 0, successes = 0;
  bool ready = false;
  // The callback reaches its pipeline through a weak pointer. A shared one stored in the
  // pipeline's own callback would keep it alive in a cycle, and the expiry check at the end would
  // fail.
  std::weak_ptr<Pipeline> weak;
  {
    auto p = Pipeline::Create();
    weak = p;
    p->SetRunRepeatedly()
        .AddSuccessCondition([&] { return ready; })
        .AddFailCallback([&] { ++fails; })
        .AddSuccessCallback([&] {
          ++successes;
          // Unbinding from inside the callback, during an evaluation, is allowed and stops later
          // frames from evaluating.
          weak.lock()->UnbindEvaluationFromFrameUpdate();
        })
        .BindEvaluationToFrameUpdate();
  }  // kept alive while bound
  // The local pointer is gone by now, so three failures prove that the binding holds the pipeline.
  Frames(3);
  EXPECT_EQ(fails, 3);
  ready = true;
  // The first of these frames succeeds and unbinds; the other two evaluate nothing, so both counts
  // stay put.
  Frames(3);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(fails, 3);
  // With the binding gone nothing owns the pipeline any more, and it is destroyed.
  EXPECT_TRUE(weak.expired());
}

}  // namespace
