#include "sdk/services/SdkServicesBootstrap.h"

#include "platform/services/StandInSetup.h"
#include "sdk/core/SdkCoreBootstrap.h"
#include "sdk/services/analytics/InGameAnalyticsProvider.h"
#include "sdk/services/analytics/QuillopAnalytics.h"
#include "sdk/services/apptracking/QuillopAppTracking.h"
#include "sdk/services/apptracking/QuillopRoasGoalTracking.h"
#include "sdk/services/attribution/QuillopAdjust.h"
#include "sdk/services/consent/QuillopConsent.h"
#include "sdk/services/firebase/QuillopFirebase.h"
#include "sdk/services/gameanalytics/QuillopGAnalytics.h"
#include "sdk/services/location/QuillopLocation.h"
#include "sdk/services/mediation/QuillopIronSource.h"
#include "sdk/services/notouch/NoTouchInterstitialController.h"
#include "sdk/services/rating/RatingSystem.h"
#include "sdk/services/remoteconfig/QuillopRemoteConfig.h"
#include "sdk/services/tracking/QuillopBackgroundTracking.h"
#include "sdk/services/tracking/QuillopLevelTracking.h"
#include "sdk/services/tracking/QuillopQualityTracking.h"
#include "sdk/services/tracking/QuillopSessionTracking.h"

namespace com::quillop::sdk {

void SdkServicesBootstrap::Register(engine::Bootstrap& bootstrap) {
  // The position in this list decides who runs first among registrations of the same stage, so
  // moving a line can change start-up behaviour. For example, where QuillopConsent and
  // QuillopFirebase share a stage, consent runs first. Place a new service after those whose work
  // it relies on.
  SdkCoreBootstrap::Register(bootstrap);
  QuillopQualityTracking::Register(bootstrap);
  QuillopConsent::Register(bootstrap);
  QuillopLocation::Register(bootstrap);
  QuillopFirebase::Register(bootstrap);
  QuillopRemoteConfig::Register(bootstrap);
  QuillopAnalytics::Register(bootstrap);
  QuillopGAnalytics::Register(bootstrap);
  InGameAnalyticsProvider::Register(bootstrap);
  QuillopSessionTracking::Register(bootstrap);
  QuillopLevelTracking::Register(bootstrap);
  QuillopBackgroundTracking::Register(bootstrap);
  RatingSystem::Register(bootstrap);
  QuillopAdjust::Register(bootstrap);
  QuillopIronSource::Register(bootstrap);
  QuillopAppTracking::Register(bootstrap);
  QuillopRoasGoalTracking::Register(bootstrap);
}

void SdkServicesBootstrap::ResetForTests() {
  // This order is not that of Register, and a service with process-wide state needs its own line
  // here, or that state carries over into the next test.
  QuillopFirebase::ResetForTests();
  InGameAnalyticsProvider::ResetForTests();
  QuillopLevelTracking::ResetForTests();
  QuillopBackgroundTracking::ResetForTests();
  QuillopSessionTracking::ResetForTests();
  QuillopQualityTracking::ResetForTests();
  QuillopConsent::ResetForTests();
  QuillopLocation::ResetForTests();
  QuillopIronSource::ResetForTests();
  QuillopAdjust::ResetForTests();
  QuillopAppTracking::ResetForTests();
  QuillopRoasGoalTracking::ResetForTests();
  // Reset here although Register does not name it.
  NoTouchInterstitialController::ResetForTests();
  SdkCoreBootstrap::ResetForTests();
  platform::services::StandInSetup::ResetAll();
}

}  // namespace com::quillop::sdk
