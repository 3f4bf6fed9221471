#pragma once
// Stand-in for the store's in-app review service: request a review flow, then launch it
// with the review information received. Each step is an operation a routine can wait on
// (IsDone); it completes on the main thread after its time. A test scripts the errors.
#include <deque>
#include <memory>
#include <string>

#include "platform/services/common/CallLog.h"

namespace platform::services {

enum class ReviewErrorCode { NoError, StoreNotFound, NoActiveNetwork, InvalidRequest, InternalError, Unknown };
const char* ReviewErrorName(ReviewErrorCode code);  // "NoError", "StoreNotFound", ...

struct ReviewInfo {
  std::uint64_t id = 0;
};

struct ReviewOperation {
  bool done = false;
  ReviewErrorCode error = ReviewErrorCode::NoError;
  ReviewInfo info;  // the request's result
  bool IsDone() const { return done; }
};

class ReviewService {
 public:
  static ReviewService& Instance();

  std::shared_ptr<const ReviewOperation> RequestReviewFlow();
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

  // ---- test side ----
  void FailNextRequest(ReviewErrorCode code) { _requestErrors.push_back(code); }
  void FailNextLaunch(ReviewErrorCode code) { _launchErrors.push_back(code); }
  double& requestSeconds() { return _requestSeconds; }
  double& launchSeconds() { return _launchSeconds; }
  int completedReviews() const { return _completed; }
  CallLog& calls() { return _calls; }
  void Reset();

 private:
  std::shared_ptr<const ReviewOperation> Complete(double seconds, std::deque<ReviewErrorCode>& errors, bool launch);
  std::deque<ReviewErrorCode> _requestErrors, _launchErrors;
  double _requestSeconds = 0.2;
  double _launchSeconds = 1.0;
  std::uint64_t _nextInfo = 0;
  int _completed = 0;
  std::uint64_t _generation = 0;
  CallLog _calls;
};

}  // namespace platform::services
