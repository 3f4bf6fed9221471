// The box drawn behind the banner: scaled by the render resolution (also a lowered one) and
// placed at the bottom of it; none while the banner is hidden or switched off.
#include <cmath>

#include "platform/engine/Screen.h"
#include "sdk/core/utilities/NativeUtilities.h"
#include "sdk/services/mediation/QuillopIronSource.h"
#include "tests/sdk/services/ServicesIIFixture.h"

using namespace com::quillop::sdk;
using servicestest::ServicesIIFixture;

namespace {

class BannerBackdrop : public ServicesIIFixture {
 protected:
  static const std::optional<QuillopIronSource::BannerBackdrop>& Drawn() { return QuillopIronSource::LastBackdrop(); }
};

TEST_F(BannerBackdrop, FollowsTheRenderResolutionAndGoesWithTheBanner) {
  StartMediation();
  QuillopSDK::ShowBanner();
  Frames(1);
  const float height = utilities::ScreenSizeUtils::DPToPixels(50);
  const float fullHeight = static_cast<float>(engine::Screen::height());
  ASSERT_TRUE(Drawn().has_value());
  EXPECT_FLOAT_EQ(Drawn()->y, std::ceil(fullHeight - height));
  EXPECT_FLOAT_EQ(Drawn()->height, std::ceil(height));

  // The quality tuning halves the render resolution; the display keeps its size.
  const int width = engine::Screen::width() / 2;
  const int lowered = engine::Screen::height() / 2;
  engine::Screen::SetResolution(width, lowered, true);
  Frames(1);
  ASSERT_TRUE(Drawn().has_value());
  EXPECT_FLOAT_EQ(Drawn()->height, std::ceil(height / 2));
  EXPECT_FLOAT_EQ(Drawn()->y, std::ceil(static_cast<float>(lowered) - height / 2)) << "on the lowered screen";
  EXPECT_FLOAT_EQ(Drawn()->width, static_cast<float>(width));
  EXPECT_FLOAT_EQ(QuillopSDK::GetBannerHeight(true), height / 2);
  EXPECT_FLOAT_EQ(QuillopSDK::GetBannerHeight(false), height);

  QuillopSDK::HideBanner();
  Frames(1);
  EXPECT_FALSE(Drawn().has_value()) << "hidden: no backdrop";
  QuillopSDK::ShowBanner();
  Frames(1);
  EXPECT_TRUE(Drawn().has_value());
  QuillopSDK::DisableBanner();
  Frames(1);
  EXPECT_FALSE(Drawn().has_value()) << "switched off: no backdrop";
}

TEST_F(BannerBackdrop, SwitchedOnAgainItDrawsNothingUntilShowBanner) {
  StartMediation();
  QuillopSDK::ShowBanner();
  Frames(1);
  ASSERT_TRUE(Drawn().has_value());
  QuillopSDK::DisableBanner();
  QuillopSDK::EnableBanner();
  Frames(3);
  EXPECT_FALSE(Drawn().has_value());
  QuillopSDK::ShowBanner();
  Frames(1);
  EXPECT_TRUE(Drawn().has_value());
}

}  // namespace
