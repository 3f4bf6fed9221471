/*
 * Brings the service singletons to a known start and points them at the app's data folder.
 * ResetAll must come before Configure: it closes the events file and clears the remote-config file
 * path, so the other order would undo the setup. Both work only through the singletons and keep no
 * state here.
 */
#include "platform/services/StandInSetup.h"

#include "platform/services/appplatform/AppPlatform.h"
#include "platform/services/appplatform/PlatformAnalytics.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "platform/services/common/EventsFile.h"
#include "platform/services/device/NativeBridge.h"
#include "platform/services/device/PackageInfo.h"
#include "platform/services/gameanalytics/GameAnalyticsSdk.h"
#include "platform/services/mediation/MediationSdk.h"
#include "platform/services/store/ReviewService.h"
#include "platform/services/store/UrlOpener.h"

namespace platform::services {

void StandInSetup::ResetAll() {
  GameAnalyticsSdk::Instance().Reset();  // before the mediation SDK, whose impressions it hears
  MediationSdk::Instance().Reset();
  AppPlatform::Instance().Reset();
  PlatformAnalytics::Instance().Reset();
  PlatformRemoteConfig::Instance().Reset();
  AttributionSdk::Instance().Reset();
  ReviewService::Instance().Reset();
  UrlOpener::Instance().Reset();
  NativeAlert::Instance().Reset();
  NativeBridge::Instance().Reset();
  PackageInfo::Instance().Reset();
  EventsFile::Close();
}

void StandInSetup::Configure(const StandInSettings& settings) {
  // Without a data folder no events file is opened and no remote file is set; the alert answer
  // below is applied either way.
  if (!settings.dataFolder.empty()) {
    PlatformRemoteConfig::Instance().SetServerFile(settings.dataFolder / kRemoteConfigFile);
    EventsFile::Open(settings.dataFolder / kEventsFile);
  }
  NativeAlert::Instance().SetAutoAnswer(settings.alertAnswer, settings.alertAnswerSeconds);
}

}  // namespace platform::services
