#pragma once
// Conditions tied to success and failure actions (QuillopSDK::Pipeline). Built with chained
// calls, kept by its module, evaluated on request or on every frame while bound:
//
//   _gate = Pipeline::Create();
//   _gate->AddSuccessCondition([this] { return _gap.IsDone(); }).AddSuccessCallback([this] { Show(); });
//
// Evaluate: no fail condition holds and every success condition holds (tested in order,
// stopping at the first answer that decides) -> success callbacks, else fail callbacks.
// A run-once pipeline (the default) acts on its first evaluation only. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace com::quillop::sdk {

class Pipeline : public std::enable_shared_from_this<Pipeline> {
 public:
  static std::shared_ptr<Pipeline> Create();

  Pipeline& AddSuccessCondition(std::function<bool()> condition);
  // Kept and never evaluated.
  Pipeline& AddSuccessCondition(std::function<bool(const std::string&)> condition);
  Pipeline& AddFailCondition(std::function<bool()> condition);
  Pipeline& AddSuccessCallback(std::function<void()> action);
  Pipeline& AddFailCallback(std::function<void()> action);
  Pipeline& SetRunOnce();
  Pipeline& SetRunRepeatedly();
  // While bound, Evaluate runs on every "Runtime_OnFrame" and the pipeline is kept alive.
  Pipeline& BindEvaluationToFrameUpdate();
  Pipeline& UnbindEvaluationFromFrameUpdate();

  void Evaluate();

  bool evaluated() const { return _evaluated; }
  static std::size_t BoundCount();
  static void ResetForTests();

 private:
  Pipeline() = default;

  std::vector<std::function<bool()>> _successPreconditions;
  std::vector<std::function<bool(const std::string&)>> _successStringInputPreconditions;
  std::vector<std::function<bool()>> _failPreconditions;
  std::vector<std::function<void()>> _successCallbacks;
  std::vector<std::function<void()>> _failCallbacks;
  bool _runOnce = true;
  bool _evaluated = false;
};

}  // namespace com::quillop::sdk
