/*
 * The rating event starts a coroutine that runs two store operations in turn, the second fed by
 * what the first returns. OnBeforeSceneLoad has to subscribe before the event is raised, or
 * nothing starts the routine. Opening the store page is a separate path that the event does not
 * use.
 */
#include "sdk/services/rating/RatingSystem.h"

#include <memory>

#include "platform/services/store/ReviewService.h"
#include "platform/services/store/UrlOpener.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/runtime/ICoroutineRunner.h"

namespace com::quillop::sdk {
namespace {

namespace ps = platform::services;

}  // namespace

void RatingSystem::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::BeforeSceneLoad, "RatingSystem", &OnBeforeSceneLoad);
}

void RatingSystem::OnBeforeSceneLoad() {
  QuillopSDK::AddListener(QuillopEvent::AppRating::OnRateEvent, SdkCallback::Of<&OnRateEvent>());
}

void RatingSystem::OnRateEvent() { QuillopSDK::CoroutineRunner()->StartCoroutine(RequestAndLaunchReview()); }

engine::Routine RatingSystem::RequestAndLaunchReview() {
  auto& reviews = ps::ReviewService::Instance();
  // The coroutine's own shared pointer keeps the operation alive from frame to frame while it is
  // polled.
  std::shared_ptr<const ps::ReviewOperation> request = reviews.RequestReviewFlow();
  // Polled without a capturing predicate: no temporary in the await holds the operation.
  while (!request->IsDone()) co_await engine::Wait::NextFrame();
  // The info is used only after a request without error; a failed request ends the routine here
  // and launches nothing.
  if (request->error != ps::ReviewErrorCode::NoError) {
    QuillopSDK::LogError("RatingSystem", ps::ReviewErrorName(request->error));
    co_return;
  }
  std::shared_ptr<const ps::ReviewOperation> launch = reviews.LaunchReviewFlow(request->info);
  while (!launch->IsDone()) co_await engine::Wait::NextFrame();
  if (launch->error != ps::ReviewErrorCode::NoError) QuillopSDK::LogError("RatingSystem", ps::ReviewErrorName(launch->error));
}

void RatingSystem::OpenStorePage(const std::string& appIdentifier) {
  ps::UrlOpener::Instance().OpenUrl(QuillopSDK::FormatIndexed(STORE_PAGE_FORMAT, {appIdentifier}));
}

}  // namespace com::quillop::sdk
