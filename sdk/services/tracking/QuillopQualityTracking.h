#pragma once
// Start-up quality: the UTC time of each engine start-up stage and of the remote-
// configuration fetch, kept in GlobalData ("QuillopQT_..."), "RC_ResponseTime" for a fetch
// that succeeded, and the start-up durations once the app reports that it is ready to
// interact ("AppIsReadyToInteract") and at the first touch after that
// ("FirstUserInteraction").
#include <string_view>

#include "platform/engine/Bootstrap.h"

namespace com::quillop::sdk {

class QuillopQualityTracking {
 public:
  static constexpr std::string_view SUBSYSTEM_REGISTRATION = "QuillopQT_SubsystemRegistrationDateTime";
  static constexpr std::string_view ASSEMBLY_LOAD = "QuillopQT_AssemblyLoadDateTime";
  static constexpr std::string_view BEFORE_SPLASH_SCREEN = "QuillopQT_BeforeSplashScreenLoadDateTime";
  static constexpr std::string_view BEFORE_SCENE_LOAD = "QuillopQT_BeforeSceneLoadDateTime";
  static constexpr std::string_view AFTER_SCENE_LOAD = "QuillopQT_AfterSceneLoadDateTime";
  static constexpr std::string_view RC_FETCHING_START = "QuillopQT_RC_FetchingStartDateTime";
  static constexpr std::string_view RC_FETCHING_COMPLETED = "QuillopQT_RC_FetchingCompletedDateTime";
  static constexpr std::string_view RC_FETCHING_DURATION = "QuillopQT_RC_FetchingDuration";
  static constexpr std::string_view USER_FIRST_TOUCH = "QuillopQT_UserFirstTouchTime";

  // A time stamp in each of the five stages; the subscriptions after code load.
  static void Register(engine::Bootstrap& bootstrap);
  static void OnFetchingStarted();
  static void OnFetchingCompleted(bool fetched);
  static void OnAppReadyToInteract();
  static void OnFirstTouch(int touchCount);
  static void ResetForTests();
};

}  // namespace com::quillop::sdk
