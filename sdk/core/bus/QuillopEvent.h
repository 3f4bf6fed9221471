/*
 * Gives the names that producers and listeners of the bus must agree on, as compile-time text
 * grouped by area. A name is the key of the bus's listener table and of its emitted set, so both
 * sides must use identical text. The payload note decides which kind of listener works: a raise
 * without payload walks only the plain callbacks, and a raise with one walks only the object
 * callbacks. No type check ties a payload to its name.
 */
#pragma once
// Every bus event name of the system, grouped by area. Beside each name: the payload its
// producer raises it with ("none" = raised without payload, so only plain callbacks hear
// it). Payload types are in sdk/core/bus/EventPayloads.h.
#include <string_view>

namespace com::quillop::sdk {

struct QuillopEvent {
  // SDK readiness
  static constexpr std::string_view OnSDKReady = "OnSDKReady";  // none

  // Advertisement, general
  struct Mediation {
    // The texts in this group have no common prefix, so a new one must be unique among all event
    // names by itself.
    static constexpr std::string_view OnMediationSdkInitializedEvent = "OnMediationSdkInitializedEvent";  // none
    static constexpr std::string_view ImpressionDataReady = "ImpressionDataReady";  // the service's impression record
    // Consent and refusal are two names rather than one name with a flag, so plain callbacks can
    // tell them apart, and so can IsEventEmitted.
    static constexpr std::string_view UserConsented = "UserConsented";              // none
    static constexpr std::string_view UserDidNotConsent = "UserDidNotConsent";      // none
  };

  // Rewarded result
  struct MediationRVHandle {
    // Does not start with "MediationRV_": after "MediationRV" comes "H" here and "_" there, so a
    // prefix test for the rewarded video group does not match this one.
    static constexpr std::string_view Prefix = "MediationRVHandle_";
    // RewardedResult (placement, rewarded)
    static constexpr std::string_view OnRewardedResulted = "MediationRVHandle_OnRewardedResulted";
  };

  // Rewarded video; payloads are the mediation service's ad and error records unless noted.
  struct MediationRV {
    // The interstitial and banner groups reuse many of the names below; only the prefix keeps, for
    // example, the three OnAdLoadedEvent texts apart.
    static constexpr std::string_view Prefix = "MediationRV_";
    static constexpr std::string_view OnAdLoadRequested = "MediationRV_OnAdLoadRequested";
    // Raised without payload, unlike its neighbours, so it needs a plain callback where they need
    // object callbacks.
    static constexpr std::string_view OnJustBeforeAdStartEvent = "MediationRV_OnJustBeforeAdStartEvent";  // none
    static constexpr std::string_view OnAdLoadedEvent = "MediationRV_OnAdLoadedEvent";
    static constexpr std::string_view OnAdLoadFailedEvent = "MediationRV_OnAdLoadFailedEvent";
    static constexpr std::string_view OnAdDisplayedEvent = "MediationRV_OnAdDisplayedEvent";
    static constexpr std::string_view OnAdDisplayFailedEvent = "MediationRV_OnAdDisplayFailedEvent";
    static constexpr std::string_view OnAdClickedEvent = "MediationRV_OnAdClickedEvent";
    static constexpr std::string_view OnAdRevenuePaidEvent = "MediationRV_OnAdRevenuePaidEvent";
    static constexpr std::string_view OnAdHiddenEvent = "MediationRV_OnAdHiddenEvent";
    // Reward and closing are separate events. A listener that needs both must track both and not
    // assume an order from this list.
    static constexpr std::string_view OnAdReceivedRewardEvent = "MediationRV_OnAdReceivedRewardEvent";
  };

  // Interstitial; payloads are the mediation service's ad and error records unless noted.
  struct MediationInt {
    // Both forms of OnAdHiddenEvent carry a payload, so a plain callback hears neither. The empty
    // text is still a value inside the std::any; a listener that casts straight to the ad record
    // gets nothing from it.
    static constexpr std::string_view Prefix = "MediationInt_";
    static constexpr std::string_view OnAdLoadRequested = "MediationInt_OnAdLoadRequested";
    static constexpr std::string_view OnJustBeforeAdStartEvent = "MediationInt_OnJustBeforeAdStartEvent";  // none
    static constexpr std::string_view OnAdLoadedEvent = "MediationInt_OnAdLoadedEvent";
    static constexpr std::string_view OnAdLoadFailedEvent = "MediationInt_OnAdLoadFailedEvent";
    static constexpr std::string_view OnAdDisplayedEvent = "MediationInt_OnAdDisplayedEvent";
    static constexpr std::string_view OnAdClickedEvent = "MediationInt_OnAdClickedEvent";
    // Two forms: the closed ad's record, or std::string{} when nothing was shown. Listeners
    // accept both (see IsEmptyTextPayload).
    static constexpr std::string_view OnAdHiddenEvent = "MediationInt_OnAdHiddenEvent";
    static constexpr std::string_view OnAdDisplayFailedEvent = "MediationInt_OnAdDisplayFailedEvent";  // error record
    static constexpr std::string_view OnAdRevenuePaidEvent = "MediationInt_OnAdRevenuePaidEvent";
  };

  // Banner; payloads are the mediation service's records.
  struct MediationBan {
    // This group covers loading, revenue and clicks; it has no displayed or hidden name like the
    // two groups above.
    static constexpr std::string_view Prefix = "MediationBan_";
    static constexpr std::string_view OnAdLoadRequested = "MediationBan_OnAdLoadRequested";
    static constexpr std::string_view OnAdLoadedEvent = "MediationBan_OnAdLoadedEvent";
    static constexpr std::string_view OnAdLoadFailedEvent = "MediationBan_OnAdLoadFailedEvent";
    static constexpr std::string_view OnAdRevenuePaidEvent = "MediationBan_OnAdRevenuePaidEvent";
    static constexpr std::string_view OnAdClickedEvent = "MediationBan_OnAdClickedEvent";
  };

  // Runtime lifecycle, all none.
  struct Runtime {
    // Plain callbacks hear the events of this group. A name counts as emitted from its first
    // raise, or already from binding an invoker to it, and stays so until it is consumed and
    // removed. DoIfOrWhenOccured on a repeating event such as OnFrame therefore runs its callback
    // at once after the first raise instead of waiting for the next.
    static constexpr std::string_view OnCreated = "Runtime_OnCreated";
    static constexpr std::string_view OnStarted = "Runtime_OnStarted";
    static constexpr std::string_view OnFrame = "Runtime_OnFrame";
    static constexpr std::string_view OnLateFrame = "Runtime_OnLateFrame";
    static constexpr std::string_view OnResume = "Runtime_OnResume";
    static constexpr std::string_view OnFocusGained = "Runtime_OnFocusGained";
    static constexpr std::string_view OnFocusLost = "Runtime_OnFocusLost";
    static constexpr std::string_view OnPaused = "Runtime_OnPaused";
    static constexpr std::string_view OnUnpaused = "Runtime_OnUnpaused";
    static constexpr std::string_view OnQuit = "Runtime_OnQuit";
    // A listener added after the raise does not hear it; DoIfOrWhenOccured covers both the early
    // and the late case.
    static constexpr std::string_view OnCoroutineRunnerReady = "Runtime_OnCoroutineRunnerReady";
  };

  struct IPLocation {
    static constexpr std::string_view Prefix = "IPLocation_";
    // The event carries no location. A listener gets the text separately, for which the function
    // key IPL_GetIPLocation has the shape () -> string.
    static constexpr std::string_view OnObtained = "IPLocation_OnObtained";  // none
  };

  struct AppRating {
    static constexpr std::string_view OnRateEvent = "AppRating_OnRateEvent";  // none
  };

  // Internal analytics; the ad events carry the mediation service's records.
  struct InternalAnalytic {
    static constexpr std::string_view Prefix = "InternalAnalytic_";
    static constexpr std::string_view OnAdStatusEvent = "InternalAnalytic_OnAdStatusEvent";
    static constexpr std::string_view OnAdErrorEvent = "InternalAnalytic_OnAdErrorEvent";
    static constexpr std::string_view OnAdBannerStart = "InternalAnalytic_OnAdBannerStart";
    static constexpr std::string_view OnAdIntStart = "InternalAnalytic_OnAdIntStart";
    static constexpr std::string_view OnAdRewStart = "InternalAnalytic_OnAdRewStart";
    static constexpr std::string_view OnAdIntOpp = "InternalAnalytic_OnAdIntOpp";
    static constexpr std::string_view OnAdIntGOpp = "InternalAnalytic_OnAdIntGOpp";
    static constexpr std::string_view OnAdIntMOpp = "InternalAnalytic_OnAdIntMOpp";
    static constexpr std::string_view OnAdRewOPP = "InternalAnalytic_OnAdRewOPP";
    static constexpr std::string_view OnROASUpdateEvent = "InternalAnalytic_OnROASUpdateEvent";
    static constexpr std::string_view UserPropertyUpdated = "InternalAnalytic_UserPropertyUpdated";
    // The payload must be exactly an AnalyticEventData, since any_cast matches the exact type and
    // does not convert.
    static constexpr std::string_view EventOccured = "InternalAnalytic_EventOccured";  // AnalyticEventData
    // EventOccured is the beginning of this text and of the per-platform one, so compare whole
    // names, not beginnings. EventOccuredForPlatform is not complete by itself: with a platform
    // named "X" the event is "InternalAnalytic_EventOccuredForPlatform_X".
    static constexpr std::string_view EventOccuredForAllPlatforms = "InternalAnalytic_EventOccuredForAllPlatforms";
    // Followed by a platform name.
    static constexpr std::string_view EventOccuredForPlatform = "InternalAnalytic_EventOccuredForPlatform_";
  };

  struct InternalAppTracking {
    static constexpr std::string_view Prefix = "InternalAppTracking_";
    static constexpr std::string_view ATTResulted = "InternalAppTracking_ATTResulted";
    static constexpr std::string_view AppTrackerInitialized = "InternalAppTracking_AppTrackerInitialized";  // none
    static constexpr std::string_view AppTrackerCustomEvent = "InternalAppTracking_AppTrackerCustomEvent";  // AppTrackingEventData
    // Uses another payload type than AppTrackerCustomEvent although the two share several fields;
    // casting one to the other fails.
    static constexpr std::string_view AppTrackerIAPEvent = "InternalAppTracking_AppTrackerIAPEvent";  // IAPTrackingEventData
  };

  struct Analytics {
    static constexpr std::string_view ANALYTICS_INITIALIZED = "Analytics_ANALYTICS_INITIALIZED";  // none
  };

  // The two raises of FetchingCompleted reach different listeners: object callbacks get the bool,
  // then plain callbacks run. Because the trigger-once state belongs to the whole record, a
  // trigger-once record is used up by the first raise, and plain callbacks on it do not run for
  // the second.
  struct RConf {
    static constexpr std::string_view Prefix = "RConf_";
    static constexpr std::string_view FetchingStarted = "RConf_FetchingStarted";
    // Raised twice: first with a bool (fetch succeeded), then without payload.
    static constexpr std::string_view FetchingCompleted = "RConf_FetchingCompleted";
  };

  struct QT {
    static constexpr std::string_view AppReadyToInteract = "QT_AppReadyToInteract";  // none
  };

  struct LT {
    static constexpr std::string_view Prefix = "LT_";
    static constexpr std::string_view BeginTracking = "LT_BeginTracking";  // none
    static constexpr std::string_view FirstTouch = "LT_FirstTouch";
    static constexpr std::string_view EndTracking = "LT_EndTracking";      // none
  };

  struct CONSENT {
    // The bus links no names: raising one of these does not raise UserConsented or
    // UserDidNotConsent.
    static constexpr std::string_view Prefix = "CONSENT_";
    static constexpr std::string_view PP_OPEN = "CONSENT_PP_OPEN";
    static constexpr std::string_view ACCEPTED = "CONSENT_ACCEPTED";
    static constexpr std::string_view SHOWN = "CONSENT_SHOWN";
  };

  struct FBase {
    static constexpr std::string_view Prefix = "FBase_";
    // Success and failure have separate names, so code that waits only for this one gets no call
    // when InitializationError is raised instead.
    static constexpr std::string_view Initialized = "FBase_Initialized";
    static constexpr std::string_view InitializationError = "FBase_InitializationError";
    static constexpr std::string_view RemoteConfigInitializationStarted = "FBase_RemoteConfigInitializationStarted";
    // To wait for several parts, pass their names to ConsumeIfEmitted: with this one and
    // AnalyticsInitialized it returns true only once both have been emitted.
    static constexpr std::string_view RemoteConfigInitialized = "FBase_RemoteConfigInitialized";
    static constexpr std::string_view AnalyticsInitialized = "FBase_AnalyticsInitialized";
  };

  struct CP {
    static constexpr std::string_view Prefix = "CP_";
    static constexpr std::string_view InitializeFinalized = "CP_InitializeFinalized";
  };

  struct BGHANDLE {
    static constexpr std::string_view Prefix = "BGHANDLE_";
    // Emitting one of this pair does not clear the other. After one trip to the background and
    // back both count as emitted, so IsEventEmitted cannot tell the current state.
    static constexpr std::string_view OnBackground = "BGHANDLE_OnBackground";  // none
    static constexpr std::string_view OnForeground = "BGHANDLE_OnForeground";  // none
  };
};

}  // namespace com::quillop::sdk
