/*
 * Runs lists of conditions to choose between two lists of callbacks, on a direct call or on each
 * frame. Binding puts the pipeline in a shared cache, which owns it, and registers a frame hook
 * that refers to it weakly; unbinding undoes both. A callback may release the last owner midway,
 * so Evaluate holds a reference to its own pipeline. The evaluated flag lasts between calls and
 * stops run-once pipelines.
 */
#include "sdk/core/pipeline/Pipeline.h"

#include <algorithm>

#include "sdk/core/QuillopSDK.h"

namespace com::quillop::sdk {
namespace {

std::vector<std::shared_ptr<Pipeline>>& EventCache() {
  static std::vector<std::shared_ptr<Pipeline>> cache;
  return cache;
}

// Its address identifies the hook; the value plays no part.
constexpr char kEvaluateKey = 0;

// The frame hook of a pipeline: equal for the same pipeline, harmless once it is gone.
SdkCallback FrameHook(Pipeline* pipeline) {
  std::weak_ptr<Pipeline> weak = pipeline->weak_from_this();
  return SdkCallback::Make(&kEvaluateKey, pipeline, [weak] {
    if (auto p = weak.lock()) p->Evaluate();
  });
}

// By index over a copy of each entry: a callback may add callbacks to the pipeline.
void RunAll(const std::vector<std::function<void()>>& callbacks) {
  // The size is read again on each turn, so when the only callback appends another, that one runs
  // as index 1 in the same pass.
  for (std::size_t i = 0; i < callbacks.size(); ++i) {
    auto callback = callbacks[i];
    if (callback) callback();
  }
}

}  // namespace

std::shared_ptr<Pipeline> Pipeline::Create() { return std::shared_ptr<Pipeline>(new Pipeline()); }

Pipeline& Pipeline::AddSuccessCondition(std::function<bool()> condition) {
  _successPreconditions.push_back(std::move(condition));
  return *this;
}
Pipeline& Pipeline::AddSuccessCondition(std::function<bool(const std::string&)> condition) {
  _successStringInputPreconditions.push_back(std::move(condition));
  return *this;
}
Pipeline& Pipeline::AddFailCondition(std::function<bool()> condition) {
  _failPreconditions.push_back(std::move(condition));
  return *this;
}
Pipeline& Pipeline::AddSuccessCallback(std::function<void()> action) {
  _successCallbacks.push_back(std::move(action));
  return *this;
}
Pipeline& Pipeline::AddFailCallback(std::function<void()> action) {
  _failCallbacks.push_back(std::move(action));
  return *this;
}
Pipeline& Pipeline::SetRunOnce() {
  _runOnce = true;
  return *this;
}
Pipeline& Pipeline::SetRunRepeatedly() {
  _runOnce = false;
  return *this;
}

Pipeline& Pipeline::BindEvaluationToFrameUpdate() {
  auto& cache = EventCache();
  // Needs a shared owner, which Create provides; without one, shared_from_this throws.
  auto self = shared_from_this();
  if (std::find(cache.begin(), cache.end(), self) == cache.end()) cache.push_back(self);
  QuillopSDK::AddListener(QuillopEvent::Runtime::OnFrame, FrameHook(this));
  return *this;
}

Pipeline& Pipeline::UnbindEvaluationFromFrameUpdate() {
  // Keep this pipeline alive until the call returns, even when the cache held the last owner.
  auto self = shared_from_this();
  if (QuillopSDK::FindEventRecord(QuillopEvent::Runtime::OnFrame))
    QuillopSDK::RemoveListener(QuillopEvent::Runtime::OnFrame, FrameHook(this));
  std::erase(EventCache(), self);
  return *this;
}

void Pipeline::Evaluate() {
  if (_runOnce && _evaluated) return;
  auto keepAlive = weak_from_this().lock();
  bool failed = false;
  // One fail condition that holds decides, and the success conditions are then not called.
  // Conditions are walked in place, so one must not add conditions to its own pipeline.
  for (const auto& condition : _failPreconditions) {
    if (condition && condition()) {
      failed = true;
      break;
    }
  }
  bool succeeded = false;
  if (!failed) {
    // Starts true, so a pipeline without conditions succeeds; empty functions are passed over.
    succeeded = true;
    for (const auto& condition : _successPreconditions) {
      if (condition && !condition()) {
        succeeded = false;
        break;
      }
    }
  }
  if (!failed && succeeded) {
    // Set before the callbacks, so a run-once pipeline evaluated again from one of them returns at
    // once.
    _evaluated = true;
    RunAll(_successCallbacks);
  } else {
    // A failure also uses up a run-once pipeline: after failing on frame 1, conditions that pass
    // on frame 2 change nothing.
    RunAll(_failCallbacks);
    _evaluated = true;
  }
}

std::size_t Pipeline::BoundCount() { return EventCache().size(); }

void Pipeline::ResetForTests() { EventCache().clear(); }

}  // namespace com::quillop::sdk
