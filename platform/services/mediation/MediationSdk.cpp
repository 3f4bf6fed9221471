/*
 * Simulates an advertising mediation SDK: calls change state at once, and their results follow as
 * events raised from tasks on StandInClock. Load leads to CompleteLoad, which takes the next
 * scripted failure or marks an advertisement ready; Show uses that one up, and Close ends the
 * show. Interstitials and rewarded videos share the single _showing slot, so only one can be on
 * screen, while a banner never enters it. Delayed tasks carry the generation they were made in, so
 * Reset can disown them all.
 */
#include "platform/services/mediation/MediationSdk.h"

#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

namespace platform::services {
namespace {

const char* Bool(bool b) { return b ? "true" : "false"; }

// These names fill the adUnit of default records; the upper-case names from AdFormatName go into
// the call log.
const char* AdUnitName(AdFormat f) {
  switch (f) {
    case AdFormat::RewardedVideo: return "rewarded_video";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Banner: return "banner";
  }
  return "";
}

double DefaultRevenue(AdFormat f) {
  switch (f) {
    case AdFormat::RewardedVideo: return 0.012;
    case AdFormat::Interstitial: return 0.008;
    case AdFormat::Banner: return 0.0004;
  }
  return 0;
}

}  // namespace

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::RewardedVideo: return "REWARDED_VIDEO";
    case AdFormat::Interstitial: return "INTERSTITIAL";
    case AdFormat::Banner: return "BANNER";
  }
  return "";
}

MediationSdk& MediationSdk::Instance() {
  static MediationSdk sdk;
  return sdk;
}

MediationSdk::MediationSdk() = default;

void MediationSdk::Reset() {
  // Tasks already scheduled hold the old number and do nothing when they fire: one made under
  // generation 3 finds 4. The counter itself must not return to 0, or old tasks could match again.
  ++_generation;
  // The task id lives inside _showing, so it has to be cancelled before that is emptied.
  if (_showing) StandInClock::Cancel(_showing->closeTask);
  _timing = Timing{};
  _calls.Clear();
  for (auto& a : _ads) a = FormatState{};
  _showing.reset();
  _initialized = _initPending = _initHeld = false;
  _manualRewarded = _rewardedFormat = _bannerDisplayed = false;
  _consent.reset();
  _appKey.clear();
  _userId.clear();
  _metaData.clear();
  _auctions = 0;
  _lifetimeRevenue = 0;
  // Clearing the events drops listeners owned by other classes too; they have to subscribe again
  // after a reset.
  OnSdkInitializationCompleted.Clear();
  OnImpressionDataReady.Clear();
  Interstitial.OnAdReady.Clear();
  Interstitial.OnAdLoadFailed.Clear();
  Interstitial.OnAdOpened.Clear();
  Interstitial.OnAdShowSucceeded.Clear();
  Interstitial.OnAdShowFailed.Clear();
  Interstitial.OnAdClicked.Clear();
  Interstitial.OnAdClosed.Clear();
  Rewarded.OnAdReady.Clear();
  Rewarded.OnAdLoadFailed.Clear();
  Rewarded.OnAdAvailable.Clear();
  Rewarded.OnAdUnavailable.Clear();
  Rewarded.OnAdOpened.Clear();
  Rewarded.OnAdRewarded.Clear();
  Rewarded.OnAdClicked.Clear();
  Rewarded.OnAdShowFailed.Clear();
  Rewarded.OnAdClosed.Clear();
  Banner.OnAdLoaded.Clear();
  Banner.OnAdLoadFailed.Clear();
  Banner.OnAdClicked.Clear();
}

void MediationSdk::Later(double seconds, std::function<void()> action) {
  // The generation is copied at scheduling time and compared with the member when the task runs.
  StandInClock::After(seconds, [this, generation = _generation, action = std::move(action)] {
    if (generation == _generation) action();
  });
}

// ---- settings ----

void MediationSdk::SetMetaData(const std::string& key, const std::string& value) {
  _calls.Record("SetMetaData", {key, value});
  _metaData[key] = value;
}

void MediationSdk::SetUserId(const std::string& userId) {
  _calls.Record("SetUserId", {userId});
  _userId = userId;
}

void MediationSdk::SetPauseGame(bool pause) { _calls.Record("SetPauseGame", {Bool(pause)}); }

void MediationSdk::SetConsent(bool consent) {
  _calls.Record("SetConsent", {Bool(consent)});
  _consent = consent;
}

void MediationSdk::SetManualLoadRewardedVideo(bool manual) {
  _calls.Record("SetManualLoadRewardedVideo", {Bool(manual)});
  _manualRewarded = manual;
}

void MediationSdk::OnApplicationPause(bool paused) { _calls.Record("OnApplicationPause", {Bool(paused)}); }

void MediationSdk::LaunchTestSuite() { _calls.Record("LaunchTestSuite"); }

void MediationSdk::ValidateIntegration() {
  _calls.Record("ValidateIntegration");
  engine::Debug::Log("Mediation integration check: every adapter is integrated");
}

void MediationSdk::AdQualityInitialize(const std::string& appKey, const AdQualityConfig& config) {
  (void)appKey;  // a deployment secret: kept out of the record
  _calls.Record("AdQualityInitialize", {"userId=" + config.userId, "logLevel=" + std::to_string(config.logLevel)});
}

void MediationSdk::AdQualitySetUserConsent(bool consent) {
  _calls.Record("AdQualitySetUserConsent", {Bool(consent)});
}

void MediationSdk::Init(const std::string& appKey, const std::vector<AdFormat>& formats) {
  std::vector<std::string> names;
  for (AdFormat f : formats) names.emplace_back(AdFormatName(f));
  _calls.Record("Init", names);
  _appKey = appKey;
  // The flag is only ever switched on, and before the early return below, so a second Init made
  // while the first is pending can still add rewarded videos.
  for (AdFormat f : formats) _rewardedFormat = _rewardedFormat || f == AdFormat::RewardedVideo;
  // Repeated calls update the key and formats but do not lead to a second completion event.
  if (_initialized || _initPending) return;
  _initPending = true;
  if (!_initHeld) CompleteInitLater();
}

void MediationSdk::CompleteInitLater() {
  Later(_timing.initSeconds, [this] {
    // A hold may have begun since this was scheduled. Holding and releasing within the delay also
    // leaves two tasks, and the second finds _initPending already false.
    if (!_initPending || _initHeld) return;
    _initPending = false;
    // Set before the event is raised, so a listener that asks initialized() gets true.
    _initialized = true;
    OnSdkInitializationCompleted.Raise();
    if (_rewardedFormat && !_manualRewarded) Load(AdFormat::RewardedVideo);
  });
}

void MediationSdk::HoldInit(bool hold) {
  bool release = _initHeld && !hold;
  _initHeld = hold;
  // Releasing starts the full initSeconds again instead of completing at once.
  if (release && _initPending) CompleteInitLater();
}

// ---- loads ----

MediationAdInfo MediationSdk::NewAdInfo(AdFormat format) {
  MediationAdInfo info;
  auto& state = _ads[Index(format)];
  if (state.infoTemplate) {
    // A template supplies every field except the auction id, and its lifetime revenue is
    // recalculated below when it has a revenue.
    info = *state.infoTemplate;
  } else {
    info.adUnit = AdUnitName(format);
    info.country = "US";
    info.ab = "A";
    info.segmentName = "";
    info.adNetwork = "simnetwork";
    info.instanceName = "Bidding";
    info.instanceId = "0";
    info.revenue = DefaultRevenue(format);
    info.precision = "BID";
    info.encryptedCpm = "";
  }
  info.auctionId = "auction-" + std::to_string(++_auctions);
  // This is the total as it will stand once this advertisement counts: with 0.020 earned so far,
  // an interstitial at 0.008 carries 0.028. The total itself moves in Show, or for a banner in
  // CompleteLoad.
  if (info.revenue) info.lifetimeRevenue = _lifetimeRevenue + *info.revenue;
  return info;
}

void MediationSdk::Load(AdFormat format) {
  auto& state = _ads[Index(format)];
  if (state.loadPending) return;  // one load at a time per format
  // Marked even while loads are held, because HoldLoads looks for this flag on release.
  state.loadPending = true;
  if (!state.held) Later(_timing.loadSeconds, [this, format] { CompleteLoad(format); });
}

void MediationSdk::CompleteLoad(AdFormat format) {
  auto& state = _ads[Index(format)];
  // The load may have been dropped by DestroyBanner or completed by another task in the meantime.
  if (!state.loadPending) return;
  state.loadPending = false;
  if (!state.failures.empty()) {
    // Copied because pop_front destroys the queued element.
    MediationError error = state.failures.front();
    state.failures.pop_front();
    // A failed load also takes away an advertisement that was ready from an earlier load.
    state.ready = false;
    switch (format) {
      case AdFormat::Interstitial: Interstitial.OnAdLoadFailed.Raise(error); break;
      case AdFormat::RewardedVideo:
        // Only manual loading hears the error; automatic loading is just told that no video is
        // available.
        if (_manualRewarded)
          Rewarded.OnAdLoadFailed.Raise(error);
        else
          Rewarded.OnAdUnavailable.Raise();
        break;
      case AdFormat::Banner: Banner.OnAdLoadFailed.Raise(error); break;
    }
    return;
  }
  state.ready = true;
  state.loaded = NewAdInfo(format);
  // Listeners get a copy, since state.loaded can be overwritten by a later load.
  MediationAdInfo info = state.loaded;
  switch (format) {
    case AdFormat::Interstitial: Interstitial.OnAdReady.Raise(info); break;
    case AdFormat::RewardedVideo:
      if (_manualRewarded)
        Rewarded.OnAdReady.Raise(info);
      else
        Rewarded.OnAdAvailable.Raise(info);
      break;
    case AdFormat::Banner:
      // A banner earns its revenue and raises its impression on every successful load, whether or
      // not it is displayed. The other formats do so when shown.
      if (info.revenue) _lifetimeRevenue += *info.revenue;
      Banner.OnAdLoaded.Raise(info);
      OnImpressionDataReady.Raise(Impression(info, "DefaultBanner"));
      break;
  }
}

void MediationSdk::FailNextLoads(AdFormat format, int code, int count, std::string description) {
  // Code 520 gets the connection text and other codes the no-ads text, unless the caller gives its
  // own.
  if (description.empty())
    description = code == MediationError::kNoConnection ? "No internet connection" : "No ads to show";
  // Failures join the end of the queue, one used per completed load; a count of 0 or less adds
  // none.
  for (int i = 0; i < count; ++i) _ads[Index(format)].failures.push_back({code, description});
}

void MediationSdk::HoldLoads(AdFormat format, bool hold) {
  auto& state = _ads[Index(format)];
  bool release = state.held && !hold;
  state.held = hold;
  // A pending load completes in the next frame, without waiting loadSeconds again.
  if (release && state.loadPending) Later(0, [this, format] { CompleteLoad(format); });
}

// The template serves every later load until it is replaced or Reset clears it; an advertisement
// already loaded keeps its record.
void MediationSdk::SetAdInfo(AdFormat format, MediationAdInfo info) { _ads[Index(format)].infoTemplate = std::move(info); }

void MediationSdk::LoadInterstitial() {
  _calls.Record("LoadInterstitial");
  Load(AdFormat::Interstitial);
}

bool MediationSdk::IsInterstitialReady() const { return _ads[Index(AdFormat::Interstitial)].ready; }

void MediationSdk::LoadRewardedVideo() {
  _calls.Record("LoadRewardedVideo");
  Load(AdFormat::RewardedVideo);
}

bool MediationSdk::IsRewardedVideoAvailable() const { return _ads[Index(AdFormat::RewardedVideo)].ready; }

void MediationSdk::LoadBanner(const BannerSize& size, BannerPosition position) {
  _calls.Record("LoadBanner", {size.description, size.adaptive ? "adaptive" : "fixed",
                               position == BannerPosition::Bottom ? "BOTTOM" : "TOP"});
  Load(AdFormat::Banner);
}

void MediationSdk::DisplayBanner() {
  _calls.Record("DisplayBanner");
  _bannerDisplayed = true;
}

void MediationSdk::HideBanner() {
  _calls.Record("HideBanner");
  _bannerDisplayed = false;
}

void MediationSdk::DestroyBanner() {
  _calls.Record("DestroyBanner");
  _bannerDisplayed = false;
  auto& banner = _ads[Index(AdFormat::Banner)];
  // From here bannerLoaded() is false, so Click ignores the banner until another load succeeds.
  banner.ready = false;
  banner.loadPending = false;  // a load under way is dropped with the banner
}

// ---- shows ----

MediationPlacement MediationSdk::PlacementRecord(const std::string& placement) const {
  return {placement.empty() ? "DefaultRewardedVideo" : placement, "Virtual Item", 1};
}

MediationImpressionData MediationSdk::Impression(const MediationAdInfo& info, const std::string& placement) const {
  MediationImpressionData d;
  d.auctionId = info.auctionId;
  d.adUnit = info.adUnit;
  d.country = info.country;
  d.ab = info.ab;
  d.segmentName = info.segmentName;
  d.placement = placement;
  d.adNetwork = info.adNetwork;
  d.instanceName = info.instanceName;
  d.instanceId = info.instanceId;
  d.revenue = info.revenue;
  d.precision = info.precision;
  d.lifetimeRevenue = info.lifetimeRevenue;
  d.encryptedCpm = info.encryptedCpm;
  // Going through ToJson keeps its key order and leaves absent revenues out, so allData differs
  // from the advertisement's own text only by the added placement.
  nlohmann::ordered_json all = nlohmann::ordered_json::parse(info.ToJson());
  all["placement"] = placement;
  d.allData = all.dump();
  return d;
}

void MediationSdk::ShowInterstitial(const std::string& placement) {
  _calls.Record("ShowInterstitial", {placement});
  Show(AdFormat::Interstitial, placement);
}

void MediationSdk::ShowRewardedVideo(const std::string& placement) {
  _calls.Record("ShowRewardedVideo", {placement});
  Show(AdFormat::RewardedVideo, placement);
}

void MediationSdk::ScriptNextShow(AdFormat format, ScriptedShow show) {
  // One script is used per show that passes the checks in Show; refused shows leave the queue
  // alone.
  _ads[Index(format)].shows.push_back(std::move(show));
}

void MediationSdk::Show(AdFormat format, const std::string& placement) {
  auto& state = _ads[Index(format)];
  // Failures are reported through a later task, never inside the Show call, so the error and
  // record are captured by value.
  auto fail = [this, format](MediationError error, MediationAdInfo info) {
    Later(0, [this, format, error, info] {
      if (format == AdFormat::Interstitial)
        Interstitial.OnAdShowFailed.Raise(error, info);
      else
        Rewarded.OnAdShowFailed.Raise(error, info);
    });
  };
  // Checked before readiness, so a refused show leaves the loaded advertisement ready for another
  // try.
  if (_showing) {
    fail({MediationError::kShowWhileShowing, "An advertisement is already showing"}, MediationAdInfo{});
    return;
  }
  if (!state.ready) {
    fail({MediationError::kNoFill, "No ads to show"}, MediationAdInfo{});
    return;
  }
  // Without a script the default outcome is Complete.
  ScriptedShow script;
  if (!state.shows.empty()) {
    script = state.shows.front();
    state.shows.pop_front();
  }
  MediationAdInfo info = state.loaded;
  state.ready = false;  // the advertisement is used up, shown or not
  if (script.outcome == ShowOutcome::Fail) {
    // An errorCode of 0 means none was scripted and gives 509.
    int code = script.errorCode ? script.errorCode : MediationError::kNoFill;
    fail({code, script.description.empty() ? "Show failed" : script.description}, info);
    return;
  }
  // Occupied at once, although the opened event comes later, so a second show in the same frame is
  // already refused.
  _showing = ShowState{format, placement, info, 0};
  if (info.revenue) _lifetimeRevenue += *info.revenue;
  // Opening is announced before the impression. The impression carries the placement as given,
  // even when empty, whereas PlacementRecord puts in a default name.
  Later(0, [this, format, info, placement] {
    if (format == AdFormat::Interstitial) {
      Interstitial.OnAdOpened.Raise(info);
      Interstitial.OnAdShowSucceeded.Raise(info);
    } else {
      Rewarded.OnAdOpened.Raise(info);
    }
    OnImpressionDataReady.Raise(Impression(info, placement));
  });
  // No close task is set, so the show lasts until FinishShow or Reset.
  if (script.outcome == ShowOutcome::Hold) return;
  const bool rewarded = format == AdFormat::RewardedVideo && script.outcome == ShowOutcome::Complete;
  const std::uint64_t generation = _generation;
  // Scheduled directly because Later does not hand back the task id that FinishShow and Reset need
  // for cancelling; hence the generation check is repeated here. The time runs from the show call,
  // not from the opened event.
  _showing->closeTask = StandInClock::After(_timing.showSeconds, [this, rewarded, generation] {
    if (generation == _generation) Close(rewarded);
  });
}

void MediationSdk::FinishShow(bool rewarded) {
  if (!_showing) return;
  // A timer left running could close the next show. With 2 s shows, one finished at 0.5 s and
  // another begun at 1 s, the old timer would end the second at 2 s, halfway through.
  StandInClock::Cancel(_showing->closeTask);
  _showing->closeTask = 0;
  Later(0, [this, rewarded] { Close(rewarded); });
}

void MediationSdk::Close(bool rewarded) {
  if (!_showing) return;
  // Copied and cleared before any event is raised, so a listener on the close can start another
  // show.
  ShowState shown = *_showing;
  _showing.reset();
  if (shown.format == AdFormat::Interstitial) {
    Interstitial.OnAdClosed.Raise(shown.info);
    return;
  }
  // The reward is announced before the close, so a listener on the close can already know whether
  // it was earned.
  if (rewarded) Rewarded.OnAdRewarded.Raise(PlacementRecord(shown.placement), shown.info);
  Rewarded.OnAdClosed.Raise(shown.info);
  // Automatic loading fetches the next video by itself; with manual loading the app must call
  // LoadRewardedVideo.
  if (!_manualRewarded) {
    Rewarded.OnAdUnavailable.Raise();
    Load(AdFormat::RewardedVideo);
  }
}

void MediationSdk::Click(AdFormat format) {
  if (format == AdFormat::Banner) {
    if (!bannerLoaded()) return;
    MediationAdInfo info = _ads[Index(AdFormat::Banner)].loaded;
    Later(0, [this, info] { Banner.OnAdClicked.Raise(info); });
    return;
  }
  // A click counts only for the format on screen; with nothing showing it is dropped without an
  // event.
  if (!_showing || _showing->format != format) return;
  // The show is copied at the click, so the event still has its record if the show closes before
  // the task runs.
  ShowState shown = *_showing;
  Later(0, [this, shown] {
    if (shown.format == AdFormat::Interstitial)
      Interstitial.OnAdClicked.Raise(shown.info);
    else
      Rewarded.OnAdClicked.Raise(PlacementRecord(shown.placement), shown.info);
  });
}

}  // namespace platform::services
