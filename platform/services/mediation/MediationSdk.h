#pragma once
// Stand-in for the advertising mediation SDK: meta-data, user id, consent, initialisation
// with an app key and formats, loads, readiness, shows by placement, the banner, the
// per-format callbacks with their records and error codes, impression data, the ad-quality
// add-on and the test suite. Every call is recorded in order; tests script the outcomes.
//
// Defaults (as the app runs): a load completes after 1 s of real time and succeeds; a show
// opens in the next frame, closes 2 s after it was asked for, and a rewarded video rewards.
// Callbacks run on the main thread, in a frame. The app key is kept, never logged or recorded.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/services/common/CallLog.h"
#include "platform/services/common/StandInClock.h"
#include "platform/services/mediation/MediationRecords.h"

namespace platform::services {

enum class AdFormat { RewardedVideo = 0, Interstitial = 1, Banner = 2 };
const char* AdFormatName(AdFormat format);  // "REWARDED_VIDEO", "INTERSTITIAL", "BANNER"

enum class BannerPosition { Top, Bottom };
struct BannerSize {
  std::string description = "BANNER";  // the standard banner
  int width = 320;
  int height = 50;
  bool adaptive = false;
};

enum class ShowOutcome {
  Complete,            // opens, (a video rewards,) closes after the show time
  CloseWithoutReward,  // a video closes without its reward (an interstitial closes)
  Fail,                // the show fails with the scripted error
  Hold,                // opens and stays until FinishShow
};
struct ScriptedShow {
  ShowOutcome outcome = ShowOutcome::Complete;
  int errorCode = 0;  // Fail: the error code (default 509)
  std::string description;
};

struct AdQualityConfig {
  std::string userId;
  int logLevel = 0;
};

struct InterstitialCallbacks {
  engine::Event<const MediationAdInfo&> OnAdReady;
  engine::Event<const MediationError&> OnAdLoadFailed;
  engine::Event<const MediationAdInfo&> OnAdOpened;
  engine::Event<const MediationAdInfo&> OnAdShowSucceeded;
  engine::Event<const MediationError&, const MediationAdInfo&> OnAdShowFailed;
  engine::Event<const MediationAdInfo&> OnAdClicked;
  engine::Event<const MediationAdInfo&> OnAdClosed;
};

struct RewardedCallbacks {
  engine::Event<const MediationAdInfo&> OnAdReady;  // manual loading: a load succeeded
  engine::Event<const MediationError&> OnAdLoadFailed;
  engine::Event<const MediationAdInfo&> OnAdAvailable;  // automatic loading: a video became available
  engine::Event<> OnAdUnavailable;
  engine::Event<const MediationAdInfo&> OnAdOpened;
  engine::Event<const MediationPlacement&, const MediationAdInfo&> OnAdRewarded;
  engine::Event<const MediationPlacement&, const MediationAdInfo&> OnAdClicked;
  engine::Event<const MediationError&, const MediationAdInfo&> OnAdShowFailed;
  engine::Event<const MediationAdInfo&> OnAdClosed;
};

struct BannerCallbacks {
  engine::Event<const MediationAdInfo&> OnAdLoaded;
  engine::Event<const MediationError&> OnAdLoadFailed;
  engine::Event<const MediationAdInfo&> OnAdClicked;
};

class MediationSdk {
 public:
  static MediationSdk& Instance();

  // ---- vendor interface (main thread) ----
  void SetMetaData(const std::string& key, const std::string& value);
  void SetUserId(const std::string& userId);
  void SetPauseGame(bool pause);
  void SetConsent(bool consent);
  void SetManualLoadRewardedVideo(bool manual);
  void OnApplicationPause(bool paused);
  void Init(const std::string& appKey, const std::vector<AdFormat>& formats);
  void LaunchTestSuite();
  // The SDK's check of its adapters' integration; the result goes to the log.
  void ValidateIntegration();
  void AdQualityInitialize(const std::string& appKey, const AdQualityConfig& config);
  void AdQualitySetUserConsent(bool consent);

  void LoadInterstitial();
  bool IsInterstitialReady() const;
  void ShowInterstitial(const std::string& placement);

  void LoadRewardedVideo();
  bool IsRewardedVideoAvailable() const;
  void ShowRewardedVideo(const std::string& placement);

  void LoadBanner(const BannerSize& size, BannerPosition position);
  void DisplayBanner();
  void HideBanner();
  void DestroyBanner();

  engine::Event<> OnSdkInitializationCompleted;
  engine::Event<const MediationImpressionData&> OnImpressionDataReady;
  InterstitialCallbacks Interstitial;
  RewardedCallbacks Rewarded;
  BannerCallbacks Banner;

  // ---- test side ----
  struct Timing {
    double initSeconds = 0.0;  // 0: the next frame
    double loadSeconds = 1.0;
    double showSeconds = 2.0;
  };
  Timing& timing() { return _timing; }
  CallLog& calls() { return _calls; }

  // The next `count` loads of the format fail with the code (509/510 no fill, 520 no connection).
  void FailNextLoads(AdFormat format, int code, int count = 1, std::string description = {});
  // While held, loads of the format stay pending; releasing completes them in the next frame.
  void HoldLoads(AdFormat format, bool hold);
  void HoldInit(bool hold);
  void ScriptNextShow(AdFormat format, ScriptedShow show);
  // Closes the advertisement on screen now (its callbacks in the next frame).
  void FinishShow(bool rewarded);
  // The player taps the advertisement on screen, or the banner.
  void Click(AdFormat format);
  // The record the next loads of the format carry (the auction id is still numbered).
  void SetAdInfo(AdFormat format, MediationAdInfo info);

  bool initialized() const { return _initialized; }
  bool showing() const { return _showing.has_value(); }
  bool bannerLoaded() const { return _ads[Index(AdFormat::Banner)].ready; }
  bool bannerDisplayed() const { return _bannerDisplayed; }
  bool loadPending(AdFormat format) const { return _ads[Index(format)].loadPending; }
  const std::string& appKey() const { return _appKey; }
  const std::string& userId() const { return _userId; }
  std::optional<bool> consent() const { return _consent; }
  bool manualRewardedLoading() const { return _manualRewarded; }
  const std::map<std::string, std::string>& metaData() const { return _metaData; }

  // A fresh SDK: state, script, call log and every subscription cleared.
  void Reset();

 private:
  MediationSdk();
  struct FormatState {
    bool ready = false;
    bool loadPending = false;
    bool held = false;
    MediationAdInfo loaded;
    std::deque<MediationError> failures;
    std::deque<ScriptedShow> shows;
    std::optional<MediationAdInfo> infoTemplate;
  };
  struct ShowState {
    AdFormat format;
    std::string placement;
    MediationAdInfo info;
    TaskId closeTask = 0;
  };
  static std::size_t Index(AdFormat f) { return static_cast<std::size_t>(f); }
  void Later(double seconds, std::function<void()> action);
  void CompleteInitLater();
  void Load(AdFormat format);
  void CompleteLoad(AdFormat format);
  void Show(AdFormat format, const std::string& placement);
  void Close(bool rewarded);
  MediationAdInfo NewAdInfo(AdFormat format);
  MediationImpressionData Impression(const MediationAdInfo& info, const std::string& placement) const;
  MediationPlacement PlacementRecord(const std::string& placement) const;

  Timing _timing;
  CallLog _calls;
  FormatState _ads[3];
  std::optional<ShowState> _showing;
  bool _initialized = false;
  bool _initPending = false;
  bool _initHeld = false;
  bool _manualRewarded = false;
  bool _rewardedFormat = false;  // initialised with rewarded videos: loads itself unless manual
  bool _bannerDisplayed = false;
  std::optional<bool> _consent;
  std::string _appKey;
  std::string _userId;
  std::map<std::string, std::string> _metaData;
  std::uint64_t _auctions = 0;
  double _lifetimeRevenue = 0;
  std::uint64_t _generation = 0;  // pending actions of an earlier Reset are dropped
};

}  // namespace platform::services
