#pragma once
// Class-wide state of the mediation wrapper: the switches, the banner geometry and style,
// the start-up stopwatch and the persistent instance.
#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "sdk/services/mediation/QuillopIronSource.h"

namespace com::quillop::sdk::mediation {

struct MediationState {
  engine::Ref<QuillopIronSource> instance;
  double stopwatchStart = 0;
  bool stopwatchRunning = false;
  std::optional<engine::Color> bannerBGStyle;  // the backdrop's colour, made on the first pass
  float bannerHeight = -1;
  float bannerNoScaledHeight = -1;
  float screenResolutionHeight = 0;
  bool bannerShown = false;
  bool isLastAdRewarded = false;
  bool isInterstitialEnabled = true;
  bool isBannerEnabled = true;
  std::optional<QuillopIronSource::BannerBackdrop> lastBackdrop;
};

MediationState& S();

}  // namespace com::quillop::sdk::mediation
