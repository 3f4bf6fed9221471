/*
 * Plays review operations against StandInClock, with errors taken from two queues that tests fill.
 * A request hands out a numbered ReviewInfo, and a launch must present a number already handed
 * out; both share Complete, which fills the operation when its time is up.
 */
#include "platform/services/store/ReviewService.h"

#include "platform/services/common/StandInClock.h"

namespace platform::services {

const char* ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
    case ReviewErrorCode::NoActiveNetwork: return "NoActiveNetwork";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::InternalError: return "InternalError";
    case ReviewErrorCode::Unknown: return "Unknown";
  }
  return "Unknown";
}

ReviewService& ReviewService::Instance() {
  static ReviewService service;
  return service;
}

std::shared_ptr<const ReviewOperation> ReviewService::RequestReviewFlow() {
  _calls.Record("RequestReviewFlow");
  return Complete(_requestSeconds, _requestErrors, false);
}

std::shared_ptr<const ReviewOperation> ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
  _calls.Record("LaunchReviewFlow", {std::to_string(info.id)});
  // After two requests ids 1 and 2 pass, while 0 and 3 fail at once without using up a scripted
  // launch error.
  if (info.id == 0 || info.id > _nextInfo) {
    auto op = std::make_shared<ReviewOperation>();
    op->done = true;
    op->error = ReviewErrorCode::InvalidRequest;
    return op;
  }
  return Complete(_launchSeconds, _launchErrors, true);
}

std::shared_ptr<const ReviewOperation> ReviewService::Complete(double seconds, std::deque<ReviewErrorCode>& errors,
                                                               bool launch) {
  auto op = std::make_shared<ReviewOperation>();
  ReviewErrorCode error = ReviewErrorCode::NoError;
  if (!errors.empty()) {
    error = errors.front();
    errors.pop_front();
  }
  // The number is taken when the request starts, so a failing request uses one up too, though its
  // operation keeps id 0.
  std::uint64_t info = launch ? 0 : ++_nextInfo;
  StandInClock::After(seconds, [this, op, error, info, launch, generation = _generation] {
    // An operation still pending at Reset is left untouched and stays not done.
    if (generation != _generation) return;
    op->error = error;
    if (error == ReviewErrorCode::NoError) {
      op->info.id = info;
      if (launch) ++_completed;
    }
    op->done = true;
  });
  return op;
}

void ReviewService::Reset() {
  // Must keep growing rather than return to 0, or callbacks from before the Reset would match
  // again.
  ++_generation;
  _requestErrors.clear();
  _launchErrors.clear();
  _requestSeconds = 0.2;
  _launchSeconds = 1.0;
  _nextInfo = 0;
  _completed = 0;
  _calls.Clear();
}

}  // namespace platform::services
