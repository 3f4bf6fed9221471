/*
 * Supplies the compile-time text keys of the named functions, one nested struct per area. Nothing
 * here runs or holds state: a key is plain text, and the argument and result types exist only in
 * the note beside it, so the compiler cannot check a call against them. Each key is written out in
 * full and starts with its group's Prefix, which keeps keys of different groups apart.
 */
#pragma once
// Keys of the named functions (QuillopSDK::SDKQuery), with the shape each is registered in.
#include <string_view>

namespace com::quillop::sdk {

// Serves only as a scope. Static constexpr members are implicitly inline, so the header can be
// included in many source files without separate definitions.
struct SDKQuery {
  struct Mediation {
    // The text differs from the struct name: a key built by hand must start with "MediationQ_",
    // not "Mediation_". The trailing underscore belongs to the prefix.
    static constexpr std::string_view Prefix = "MediationQ_";
    static constexpr std::string_view IsInterstitialAdReady = "MediationQ_IsInterstitialAdReady";        // () -> bool
    static constexpr std::string_view IsInterstitialAdInGap = "MediationQ_IsInterstitialAdInGap";        // () -> bool
    static constexpr std::string_view IsRewardedAdReady = "MediationQ_IsRewardedAdReady";                // () -> bool
    static constexpr std::string_view AreBannerAdsDisabled = "MediationQ_AreBannerAdsDisabled";          // () -> bool
    static constexpr std::string_view AreInterstitialAdsDisabled = "MediationQ_AreInterstitialAdsDisabled";  // () -> bool
    // The text is the placement. This shape returns nothing; the outcome travels as a
    // RewardedResult on MediationRVHandle_OnRewardedResulted.
    static constexpr std::string_view ShowRewardedAd = "MediationQ_ShowRewardedAd";                      // (string)
    static constexpr std::string_view ShowInterstitialAd = "MediationQ_ShowInterstitialAd";              // (string)
    static constexpr std::string_view ShowGaplessInterstitialAd = "MediationQ_ShowGaplessInterstitialAd";  // (string)
    // Pairs with GetInterstitialGapTimerDuration; both sides use int, so a fractional duration
    // cannot pass through.
    static constexpr std::string_view SetInterstitialGapTimerDuration = "MediationQ_SetInterstitialGapTimerDuration";  // (int)
    static constexpr std::string_view SetInterstitialAfterRewardedGapDuration =
        "MediationQ_SetInterstitialAfterRewardedGapDuration";  // (int)
    static constexpr std::string_view GetInterstitialGapTimerDuration = "MediationQ_GetInterstitialGapTimerDuration";  // () -> int
    static constexpr std::string_view GetInterstitialAfterRewardedGapDuration =
        "MediationQ_GetInterstitialAfterRewardedGapDuration";  // () -> int
    static constexpr std::string_view DisableInterstitialAds = "MediationQ_DisableInterstitialAds";  // ()
    static constexpr std::string_view EnableInterstitialAds = "MediationQ_EnableInterstitialAds";    // ()
    static constexpr std::string_view ShowBannerField = "MediationQ_ShowBannerField";                // ()
    static constexpr std::string_view HideBannerField = "MediationQ_HideBannerField";                // ()
    static constexpr std::string_view DisableBannerAds = "MediationQ_DisableBannerAds";              // ()
    static constexpr std::string_view EnableBannerAds = "MediationQ_EnableBannerAds";                // ()
    // The one key in this group that both takes an argument and returns a value.
    static constexpr std::string_view GetBannerHeight = "MediationQ_GetBannerHeight";                // (bool scaled) -> float
  };
  struct Analytics {
    static constexpr std::string_view Prefix = "Analytics_";
    // Both arguments are text, so swapping name and value still compiles; keep the order.
    static constexpr std::string_view UpdateUserProperty = "Analytics_UpdateUserProperty";  // (string name, string value)
  };
  struct Privacy {
    static constexpr std::string_view Prefix = "Privacy_";
    static constexpr std::string_view ConsentCheckAction = "Privacy_ConsentCheckAction";  // (std::function<void()>)
  };
  struct Coroutines {
    static constexpr std::string_view Prefix = "Coroutines_";
    // The result is a raw pointer, so its type says nothing about who owns the runner.
    static constexpr std::string_view GetCoroutineRunner = "Coroutines_GetCoroutineRunner";  // () -> ICoroutineRunner*
  };
  struct RC {
    static constexpr std::string_view Prefix = "RC_";
    // In this group the default has the same type as the result, so the key chosen also fixes the
    // default's type.
    static constexpr std::string_view GetString = "RC_GetString";  // (string key, string default) -> string
    static constexpr std::string_view GetInt = "RC_GetInt";        // (string key, int default) -> int
    // Needed for values beyond a 32-bit int, whose maximum is 2147483647; 3000000000 fits only
    // here.
    static constexpr std::string_view GetLong = "RC_GetLong";      // (string key, int64 default) -> int64
    static constexpr std::string_view GetFloat = "RC_GetFloat";    // (string key, float default) -> float
    static constexpr std::string_view GetDouble = "RC_GetDouble";  // (string key, double default) -> double
    static constexpr std::string_view GetBool = "RC_GetBool";      // (string key, bool default) -> bool
  };
  struct RD {
    static constexpr std::string_view Prefix = "RD_";
    // (std::vector<std::string> path, RemoteDocumentCallback callback, bool force)
    static constexpr std::string_view GetDoc = "RD_GetDoc";
  };
  struct IPL {
    static constexpr std::string_view Prefix = "IPL_";
    static constexpr std::string_view GetIPLocation = "IPL_GetIPLocation";  // () -> string
  };
  struct CrossPromo {
    static constexpr std::string_view Prefix = "CrossPromo_";
    static constexpr std::string_view PlayVideo = "CrossPromo_PlayVideo";
    static constexpr std::string_view StopVideo = "CrossPromo_StopVideo";
    static constexpr std::string_view RewindVideo = "CrossPromo_RewindVideo";
  };
};

}  // namespace com::quillop::sdk
