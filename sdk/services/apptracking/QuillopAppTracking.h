#pragma once
// The tracking hub between the mediation wrapper and the analytics and attribution services.
//
// Every advertisement opportunity becomes an attribution event (opportunity token) and the
// analytics event "AD_INT_OPP" / "AD_REW_OPP"; every advertisement start an attribution event
// (the format's token) and "AD_INT_START_IronSource" / "AD_REW_START_IronSource" /
// "AD_BANNER_START_IronSource". Paid interstitials and rewarded videos grow the per-format
// lifetime-value estimates "TL_estLTV_INT" / "TL_estLTV_RV" (never lowered) and the start
// counts "TL_count_INT" / "TL_count_RV"; paid banners grow "TL_estLTV_Banner". Their sum
// "TL_estLTV_ALL" drives the conversion ladder ("TL_conv_est_0f000", ..., app platform only,
// each step once per install). Each paid impression raises "InternalAnalytic_OnROASUpdateEvent"
// once.
//
// The estimates and counts are user properties (shortest round-trip text) and always stored
// in the SDK's store as well, so nothing earned is lost while the app platform cannot take
// user properties. The hub also sends the mediation's error events, the impression revenue
// and every custom and purchase attribution event of the SDK, and the game-analytics
// advertisement events. Main thread only.
#include <any>
#include <string>

#include "platform/engine/Bootstrap.h"
#include "sdk/services/ads/QuillopAdInfo.h"

namespace com::quillop::sdk {

class QuillopAppTracking {
 public:
  enum class AdType : int { Banner = 0, Interstitial = 1, Rewarded = 2 };

  static constexpr const char* LAST_SENT_EST_LTV = "_lastSentEstLTV";
  static constexpr const char* EVENT_PREFIX = "TL_conv_est_";
  static constexpr const char* NOT_SET = "NOT-SET";

  static constexpr const char* EST_LTV_INT = "TL_estLTV_INT";
  static constexpr const char* EST_LTV_RV = "TL_estLTV_RV";
  static constexpr const char* EST_LTV_BANNER = "TL_estLTV_Banner";
  static constexpr const char* EST_LTV_ALL = "TL_estLTV_ALL";
  static constexpr const char* COUNT_INT = "TL_count_INT";
  static constexpr const char* COUNT_RV = "TL_count_RV";
  static constexpr const char* CAN_GATHER_ID = "TL_CGI";
  // Per-run start counts.
  static constexpr const char* INT_SHOW_COUNT = "INT_SHOW_COUNT";
  static constexpr const char* REW_SHOW_COUNT = "REW_SHOW_COUNT";

  // After code load: the game-analytics advertisement events and, with its token set, the
  // social platform's revenue events. Before the first scene: the hub's subscriptions.
  static void Register(engine::Bootstrap& bootstrap);
  static void OnCodeLoaded();
  static void OnBeforeSceneLoad();

  // One advertisement start; a banner start raised by its own revenue raises no second
  // impression event.
  static void SendAdStart(const QuillopAdInfo& info, AdType type, bool raiseImpression = true);
  static void SendAdOpportunity(AdType type);
  // The summed estimate, its user property and the ladder.
  static void UpdateUserLTV();
  static void UpdateConversionLadder(double sum);

  // The opportunity clock: seconds since attribution was ready, 0 before.
  static double OpportunityClockSeconds();

  // Hooks kept for the platforms that use them; they do nothing.
  static void ConversionInitialize() {}
  static void OnUserLTVChanged(double) {}
  static void SkAdNetworkUpdateConversionValue(int) {}
  static void UpdateUserTrackingStatus() {}

  static void ResetForTests();
};

}  // namespace com::quillop::sdk
