// Rewarded videos, the banner and its backdrop, loads and their retries.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/utilities/NativeUtilities.h"
#include "sdk/services/ads/QuillopIronSourceAdapter.h"
#include "sdk/services/mediation/MediationState.h"
#include "sdk/services/mediation/QuillopIronSource.h"

namespace com::quillop::sdk {

namespace ps = platform::services;
using mediation::S;

namespace mediation {
// The state shared by the static methods and the callbacks, built on first use, so a switch can be
// set before an instance exists.
MediationState& S() {
  static MediationState state;
  return state;
}
}  // namespace mediation

namespace {
ps::MediationSdk& Sdk() { return ps::MediationSdk::Instance(); }
}  // namespace

// ---- rewarded videos ----

void QuillopIronSource::ConfigureRewardedPipeline() {
  // Both conditions must hold for a show: the spam timer has run out and the SDK has a video.
  // Otherwise the request is refused, and the placement is emptied as it is read so that no stale
  // one is left for a later result.
  _rewardedPipeline->AddSuccessCondition([this] { return _rewardedSpamPreventTimer.IsDone(); })
      .AddSuccessCondition([this] { return IsRewardedReady(); })
      .AddSuccessCallback([this] { ShowRewardedNow(); })
      .AddFailCallback([this] { RefuseRewarded(std::exchange(_rewardedImpressionSource, {})); })
      .SetRunRepeatedly();
}

void QuillopIronSource::ShowRewarded(const std::string& placement) {
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdRewOPP);
  // A video already on screen keeps its placement and its result; this request ends now.
  if (_rewardedInFlight) {
    // Going through the pipeline would first overwrite the placement that the running video still
    // has to report.
    RefuseRewarded(placement);
    return;
  }
  _rewardedImpressionSource = placement;
  _rewardedPipeline->Evaluate();
}

void QuillopIronSource::RefuseRewarded(const std::string& placement) {
  QuillopSDK::SendSDKEvent(QuillopEvent::MediationRVHandle::OnRewardedResulted, RewardedResult{placement, false});
}

// The result and the in-flight flag are set before the SDK call, so a callback raised from within
// it already finds the state of this show. The placement stays in its field until OnRewardedClosed
// or OnRewardedShowFailed takes it.
void QuillopIronSource::ShowRewardedNow() {
  _rewardedResult = false;
  _rewardedInFlight = true;
  QuillopAdInfo info = QuillopAdInfo::New(QuillopAdType::REWARDED);
  // The start record describes the last loaded video; with none recorded it still goes out, with
  // zero revenue and a marker as the network.
  if (_lastLoadedRewAdInfo) {
    QuillopIronSourceAdapter::Set(info, *_lastLoadedRewAdInfo);
  } else {
    info.Country = QuillopSDK::GetCountry();
    info.Revenue = 0.0;
    info.AdNetwork = "NullAdInfo";
  }
  info.ImpressionSource = _rewardedImpressionSource;
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnAdRewStart, info);
  QuillopSDK::SendSDKEvent(QuillopEvent::MediationRV::OnJustBeforeAdStartEvent);
  Sdk().ShowRewardedVideo(_rewardedImpressionSource);
  _rewardedSpamPreventTimer.Restart();
}

bool QuillopIronSource::IsRewardedReady() const { return Sdk().IsRewardedVideoAvailable(); }

// ---- banner ----

void QuillopIronSource::ShowBanner() {
  auto& s = S();
  if (s.bannerShown) return;
  Sdk().DisplayBanner();
  s.bannerShown = true;
}

void QuillopIronSource::HideBanner() {
  auto& s = S();
  if (!s.bannerShown) return;
  Sdk().HideBanner();
  s.bannerShown = false;
  s.lastBackdrop.reset();
}

void QuillopIronSource::EnableBanner() {
  auto& s = S();
  if (s.isBannerEnabled) return;
  s.isBannerEnabled = true;
  if (!IsInitialized()) return;
  Instance()->LoadBanner();
  if (SDKConfig::GetConfigSafe<bool>(SDKConfigKeys::BOOL_SHOW_BANNER_AUTOMATICALLY, true)) Sdk().DisplayBanner();
}

void QuillopIronSource::DisableBanner() {
  auto& s = S();
  if (!s.isBannerEnabled) return;
  // Switched off first, so LoadBanner makes no request from here on. Before initialisation the
  // switch and the backdrop are all there is to change.
  s.isBannerEnabled = false;
  s.lastBackdrop.reset();
  if (!IsInitialized()) return;
  HideBanner();
  Sdk().DestroyBanner();
}

bool QuillopIronSource::AreBannerAdsDisabled() { return !S().isBannerEnabled; }

float QuillopIronSource::GetBannerHeight(bool scaled) {
  return scaled ? S().bannerHeight : S().bannerNoScaledHeight;
}

const std::optional<QuillopIronSource::BannerBackdrop>& QuillopIronSource::LastBackdrop() { return S().lastBackdrop; }

void QuillopIronSource::LateUpdate() {
  if (engine::Application::isFocused()) OnGUI();
}

void QuillopIronSource::OnGUI() {
  auto& s = S();
  // The colour is looked up once and then kept, so a later change of the setting is not picked up.
  // A value of another type gives opaque magenta.
  if (!s.bannerBGStyle) {
    auto color = SDKConfig::GetConfigSafe(SDKConfigKeys::COLOR_BANNER_BACKGROUND_COLOR);
    const auto* typed = std::any_cast<engine::Color>(&color);
    s.bannerBGStyle = typed ? *typed : engine::Color(1, 0, 1, 1);
  }
  if (!s.isBannerEnabled || !s.bannerShown) return;
  // The render resolution: a lowered one leaves the display's size as it is.
  const float resolutionHeight = static_cast<float>(engine::Screen::height());
  // Converts display pixels to render pixels. With a stored height of 2400, a render height of
  // 1200 and 50 dp equal to 150 pixels, the ratio is 0.5: the unscaled height stays 150, the
  // scaled one is 75 and the backdrop starts at y 1125. A stored height of zero gives a ratio of
  // 1.
  const float ratio = s.screenResolutionHeight > 0 ? resolutionHeight / s.screenResolutionHeight : 1.0f;
  s.bannerHeight = utilities::ScreenSizeUtils::DPToPixels(50);
  s.bannerNoScaledHeight = s.bannerHeight;
  s.bannerHeight *= ratio;
  s.lastBackdrop = BannerBackdrop{0, std::ceil(resolutionHeight - s.bannerHeight),
                                  static_cast<float>(engine::Screen::width()), std::ceil(s.bannerHeight),
                                  *s.bannerBGStyle};
}

// ---- loads and retries ----

void QuillopIronSource::LoadInterstitial() {
  if (!S().isInterstitialEnabled) return;
  QuillopSDK::SendSDKEvent(QuillopEvent::MediationInt::OnAdLoadRequested, QuillopAdInfo::New(QuillopAdType::INTERSTITIAL));
  Sdk().LoadInterstitial();
  QuillopSDK::SendAnalyticEvent("AD_INT_LOAD_REQUESTED");
}

// Unlike the other two loads, this one has no switch to check. The event goes out before the SDK
// call, so listeners hear of the request before its outcome.
void QuillopIronSource::LoadRewarded() {
  QuillopSDK::SendSDKEvent(QuillopEvent::MediationRV::OnAdLoadRequested, QuillopAdInfo::New(QuillopAdType::REWARDED));
  Sdk().LoadRewardedVideo();
  QuillopSDK::SendAnalyticEvent("AD_REW_LOAD_REQUESTED");
}

void QuillopIronSource::LoadBanner() {
  if (!S().isBannerEnabled) return;
  QuillopSDK::SendSDKEvent(QuillopEvent::MediationBan::OnAdLoadRequested, QuillopAdInfo::New(QuillopAdType::BANNER));
  ps::BannerSize size;
  size.adaptive = true;
  Sdk().LoadBanner(size, ps::BannerPosition::Bottom);
  QuillopSDK::SendAnalyticEvent("AD_BANNER_LOAD_REQUESTED");
}

// Waits for the gap at the current position, then moves one on and stays at the last. With gaps of
// 5, 10 and 30 seconds, failures in a row wait 5, 10, 30 and 30. The gap is read before the
// position moves, so the list needs at least one entry.
void QuillopIronSource::ScheduleRetry(Timer& timer, int& index) {
  timer.SetDuration(static_cast<float>(_requestGaps[static_cast<std::size_t>(index)]));
  timer.Restart();
  index = std::min(index + 1, static_cast<int>(_requestGaps.size()) - 1);
}

}  // namespace com::quillop::sdk
