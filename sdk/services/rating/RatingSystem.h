#pragma once
// The store's in-app review flow, started by "AppRating_OnRateEvent": a routine on the SDK's
// delayed-action host asks the review service for a flow and then launches it; an error at
// either step is only logged (label "RatingSystem"). Nothing is reported back.
#include <string>

#include "platform/engine/Bootstrap.h"
#include "platform/engine/Routine.h"

namespace com::quillop::sdk {

class RatingSystem {
 public:
  static constexpr const char* STORE_PAGE_FORMAT = "market://details?id={0}&reviewId=0";

  static void Register(engine::Bootstrap& bootstrap);
  // Before the first scene: subscribes to "AppRating_OnRateEvent".
  static void OnBeforeSceneLoad();
  static void OnRateEvent();
  // Opens the app's store page.
  static void OpenStorePage(const std::string& appIdentifier);

 private:
  static engine::Routine RequestAndLaunchReview();
};

}  // namespace com::quillop::sdk
