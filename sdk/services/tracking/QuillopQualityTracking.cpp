/*
 * Start-up moments are stored as time stamps under fixed keys, and the reports are differences
 * between them. Each stage therefore has to leave its stamp before a report reads it. The ready
 * event sends the first report and arms a one-time touch subscription, whose touch sends the
 * second. The remote-configuration fetch is timed separately, from its own pair of stamps.
 */
#include "sdk/services/tracking/QuillopQualityTracking.h"

#include <any>
#include <chrono>
#include <string>

#include "platform/engine/Time.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"

namespace com::quillop::sdk {
namespace {

using Clock = std::chrono::system_clock;
using Q = QuillopQualityTracking;
using engine::StartupStage;
using utilities::instanced::TouchTrackingUtility;

bool& WaitingForFirstTouch() {
  static bool waiting = false;
  return waiting;
}

// A later stamp under the same key replaces the earlier one.
void Stamp(std::string_view key) { GlobalData::Set(key, engine::Time::UtcNow()); }

// Stored by every stage of a run that went through the bootstrap.
Clock::time_point Stamped(std::string_view key) { return GlobalData::Get(key)->GetData<Clock::time_point>(); }

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The first four durations, shared by both reports.
SdkDictionary LoadDurations() {
  // Each duration starts where the one before it ends. Stamps at 0, 0.4, 0.5, 0.9 and 1.6 s give
  // 0.4, 0.1, 0.4 and 0.7, which add up to the whole time until the scene is loaded.
  SdkDictionary d = SdkDictionary::object();
  d["m_duration_AssemblyLoad"] = Seconds(Stamped(Q::SUBSYSTEM_REGISTRATION), Stamped(Q::ASSEMBLY_LOAD));
  d["m_duration_AssemblyToSplash"] = Seconds(Stamped(Q::ASSEMBLY_LOAD), Stamped(Q::BEFORE_SPLASH_SCREEN));
  d["m_duration_SplashToSceneLoadStart"] = Seconds(Stamped(Q::BEFORE_SPLASH_SCREEN), Stamped(Q::BEFORE_SCENE_LOAD));
  d["m_duration_FirstSceneLoad"] = Seconds(Stamped(Q::BEFORE_SCENE_LOAD), Stamped(Q::AFTER_SCENE_LOAD));
  return d;
}

void OnFetchingCompletedPayload(const std::any& payload) {
  // A payload that is not a bool gives null here and counts as not fetched.
  const bool* fetched = std::any_cast<bool>(&payload);
  Q::OnFetchingCompleted(fetched && *fetched);
}

void SubscribeAfterCodeLoad() {
  // The stamp is taken ahead of the subscriptions, so their cost falls into the next duration.
  Stamp(Q::ASSEMBLY_LOAD);
  QuillopSDK::AddListener(QuillopEvent::RConf::FetchingStarted, SdkCallback::Of<&Q::OnFetchingStarted>(), 0);
  QuillopSDK::AddListener(QuillopEvent::RConf::FetchingCompleted, SdkObjectCallback::Of<&OnFetchingCompletedPayload>());
  QuillopSDK::AddListener(QuillopEvent::QT::AppReadyToInteract, SdkCallback::Of<&Q::OnAppReadyToInteract>(), 0);
}

}  // namespace

void QuillopQualityTracking::Register(engine::Bootstrap& bootstrap) {
  // Stamps are written by the stages themselves, so a stage left out here would leave the reports
  // without one of their end points.
  bootstrap.Add(StartupStage::SubsystemRegistration, "QuillopQualityTracking", [] { Stamp(SUBSYSTEM_REGISTRATION); })
      .Add(StartupStage::AfterAssembliesLoaded, "QuillopQualityTracking", &SubscribeAfterCodeLoad)
      .Add(StartupStage::BeforeSplashScreen, "QuillopQualityTracking", [] { Stamp(BEFORE_SPLASH_SCREEN); })
      .Add(StartupStage::BeforeSceneLoad, "QuillopQualityTracking", [] { Stamp(BEFORE_SCENE_LOAD); })
      .Add(StartupStage::AfterSceneLoad, "QuillopQualityTracking", [] { Stamp(AFTER_SCENE_LOAD); });
}

void QuillopQualityTracking::OnFetchingStarted() { Stamp(RC_FETCHING_START); }

void QuillopQualityTracking::OnFetchingCompleted(bool fetched) {
  Stamp(RC_FETCHING_COMPLETED);
  // Without a fetch (the platform was not available) there is no start and no duration.
  const auto* start = std::any_cast<Clock::time_point>(&GlobalData::Get(RC_FETCHING_START)->data());
  if (!start) return;
  // A second completion without a new start is measured from the same start: completions 10 s and
  // 25 s after it store 10 and then 25.
  double duration = Seconds(*start, Stamped(RC_FETCHING_COMPLETED));
  GlobalData::Set(RC_FETCHING_DURATION, duration);
  // The duration is stored in either case, but only a successful fetch counts as a response time
  // for analytics.
  if (fetched) QuillopSDK::SendAnalyticEvent("RC_ResponseTime", SdkDictionary{{"rsp_time", duration}});
}

void QuillopQualityTracking::OnAppReadyToInteract() {
  // A repeated ready event sends its report again but must not add a second touch subscription.
  if (!WaitingForFirstTouch()) {
    WaitingForFirstTouch() = true;
    TouchTrackingUtility::TouchDownTracked.Subscribe<&OnFirstTouch>();
  }
  auto now = engine::Time::UtcNow();
  SdkDictionary d = LoadDurations();
  d["m_duration_SceneLoadToInteractable"] = Seconds(Stamped(AFTER_SCENE_LOAD), now);
  // This total equals the four load durations plus the scene-to-interactable time, as they share
  // their end points.
  d["m_duration_AppOpenToInteractable"] = Seconds(Stamped(SUBSYSTEM_REGISTRATION), now);
  QuillopSDK::SendAnalyticEvent("AppIsReadyToInteract", std::move(d));
}

void QuillopQualityTracking::OnFirstTouch(int) {
  // Clearing the flag together with the subscription lets a later ready event wait for a touch
  // again.
  WaitingForFirstTouch() = false;
  TouchTrackingUtility::TouchDownTracked.Unsubscribe<&OnFirstTouch>();
  Stamp(USER_FIRST_TOUCH);
  // Reading the stamp back makes the reported durations end at exactly the stored touch time.
  auto touch = Stamped(USER_FIRST_TOUCH);
  SdkDictionary d = LoadDurations();
  d["m_duration_SceneLoadToTouch"] = Seconds(Stamped(AFTER_SCENE_LOAD), touch);
  d["m_duration_AppOpenToTouch"] = Seconds(Stamped(SUBSYSTEM_REGISTRATION), touch);
  QuillopSDK::SendAnalyticEvent("FirstUserInteraction", std::move(d));
}

void QuillopQualityTracking::ResetForTests() {
  // Only the touch wait is undone; the stamps in GlobalData stay.
  if (WaitingForFirstTouch()) TouchTrackingUtility::TouchDownTracked.Unsubscribe<&OnFirstTouch>();
  WaitingForFirstTouch() = false;
}

}  // namespace com::quillop::sdk
