// The review flow, the URL opener, the alert dialog, the native bridge and the package info.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/services/device/NativeBridge.h"
#include "platform/services/device/PackageInfo.h"
#include "platform/services/dialog/NativeAlert.h"
#include "platform/services/store/ReviewService.h"
#include "platform/services/store/UrlOpener.h"
#include "tests/platform/services/StandInFixture.h"

using namespace platform::services;

namespace {

class StoreDialogDeviceTest : public standins_test::StandInFixture {};

TEST_F(StoreDialogDeviceTest, ReviewFlowSucceedsOrFailsAtTheStepTheTestChose) {
  auto& review = ReviewService::Instance();
  auto request = review.RequestReviewFlow();
  EXPECT_FALSE(request->IsDone());
  Advance(0.25);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->error, ReviewErrorCode::NoError);
  auto launch = review.LaunchReviewFlow(request->info);
  Advance(1.05);
  ASSERT_TRUE(launch->IsDone());
  EXPECT_EQ(launch->error, ReviewErrorCode::NoError);
  EXPECT_EQ(review.completedReviews(), 1);

  // Arms one failure only: the later request yields information good enough for its launch to get
  // as far as InternalError.
  review.FailNextRequest(ReviewErrorCode::NoActiveNetwork);
  auto failed = review.RequestReviewFlow();
  Advance(0.25);
  ASSERT_TRUE(failed->IsDone());
  EXPECT_STREQ(ReviewErrorName(failed->error), "NoActiveNetwork");
  auto invalid = review.LaunchReviewFlow(failed->info);  // no review information
  // Done without any clock step, unlike the launch above: missing information is refused at once.
  EXPECT_TRUE(invalid->IsDone());
  EXPECT_EQ(invalid->error, ReviewErrorCode::InvalidRequest);

  review.FailNextLaunch(ReviewErrorCode::InternalError);
  auto again = review.RequestReviewFlow();
  Advance(0.25);
  auto launchFailed = review.LaunchReviewFlow(again->info);
  Advance(1.05);
  EXPECT_EQ(launchFailed->error, ReviewErrorCode::InternalError);
  // Still 1 from the first launch; neither the refused nor the failed launch is counted.
  EXPECT_EQ(review.completedReviews(), 1);
}

TEST_F(StoreDialogDeviceTest, AlertsAreAnsweredOldestFirstInAFrameOncePerAlert) {
  auto& alert = NativeAlert::Instance();
  std::vector<std::string> answers;
  alert.Show({"Privacy Policy", "Please agree", "Continue", "Privacy Policy"},
             [&](AlertResult r) { answers.push_back(std::string("first:") + AlertResultName(r)); });
  alert.Show({"Second", "m", "Yes", "No"}, [&](AlertResult r) { answers.push_back(std::string("second:") + AlertResultName(r)); });
  ASSERT_TRUE(alert.IsShowing());
  EXPECT_EQ(alert.Current()->title, "Privacy Policy");
  Advance(30);
  EXPECT_TRUE(answers.empty());  // nobody answers by default

  // Answer takes the front alert away at once, so Second becomes current, but the callback waits
  // for the next frame; that is why answers is still empty after this.
  EXPECT_TRUE(alert.Answer(AlertResult::SecondButton));
  EXPECT_EQ(alert.Current()->title, "Second");
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(alert.Answer(AlertResult::Dismissed));
  EXPECT_FALSE(alert.Answer(AlertResult::FirstButton));  // nothing left to answer
  Frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"first:SecondButton", "second:Dismissed"}));
  EXPECT_FALSE(alert.IsShowing());
  EXPECT_EQ(alert.calls().Of("Show")[0].Text(), "Show(Privacy Policy, Please agree, Continue, Privacy Policy)");
}

TEST_F(StoreDialogDeviceTest, AppSettingAnswersAlertsByItselfAfterItsDelayUnlessATestAnswersFirst) {
  auto& alert = NativeAlert::Instance();
  // The second value is the automatic answer and the third its delay in seconds: nothing at 0.9,
  // FirstButton by 1.1.
  StandInSetup::Configure({DataFolder(), AlertResult::FirstButton, 1.0});
  std::vector<AlertResult> answers;
  alert.Show({"T", "M", "Continue", "Privacy Policy"}, [&](AlertResult r) { answers.push_back(r); });
  Advance(0.9);
  EXPECT_TRUE(answers.empty());
  Advance(0.2);
  EXPECT_EQ(answers, std::vector<AlertResult>{AlertResult::FirstButton});

  alert.Show({"T", "M", "Continue", "Privacy Policy"}, [&](AlertResult r) { answers.push_back(r); });
  // Answers before the 1 s delay is over. The 2 s step then passes the time the automatic answer
  // was due, and the list must gain SecondButton only.
  alert.Answer(AlertResult::SecondButton);
  Advance(2);
  EXPECT_EQ(answers, (std::vector<AlertResult>{AlertResult::FirstButton, AlertResult::SecondButton}));
}

TEST_F(StoreDialogDeviceTest, UrlOpenerRecordsEveryAddress) {
  UrlOpener::Instance().OpenUrl("market://details?id=com.example.app&reviewId=0");
  UrlOpener::Instance().OpenUrl("https://example.org/privacy");
  EXPECT_EQ(UrlOpener::Instance().opened(),
            (std::vector<std::string>{"market://details?id=com.example.app&reviewId=0", "https://example.org/privacy"}));
}

TEST_F(StoreDialogDeviceTest, WatchdogRunsAfterCreateThenStartAndAMissingOperationFails) {
  auto& bridge = NativeBridge::Instance();
  EXPECT_TRUE(bridge.HasClass("ANRDetector"));
  // True means that the operation exists, not that it had an effect; watchdogRunning tells the
  // latter.
  EXPECT_TRUE(bridge.CallStatic("ANRDetector", "start"));  // callable, but nothing was created to start
  EXPECT_FALSE(bridge.watchdogRunning());
  EXPECT_TRUE(bridge.CallStatic("ANRDetector", "create"));
  EXPECT_TRUE(bridge.CallStatic("ANRDetector", "start"));
  EXPECT_TRUE(bridge.watchdogRunning());

  bridge.Reset();
  // Takes away start alone, so the class and create still answer; after RemoveClass create fails
  // too.
  bridge.RemoveOperation("ANRDetector", "start");
  EXPECT_TRUE(bridge.CallStatic("ANRDetector", "create"));
  EXPECT_FALSE(bridge.CallStatic("ANRDetector", "start"));
  EXPECT_FALSE(bridge.watchdogRunning());
  bridge.RemoveClass("ANRDetector");
  EXPECT_FALSE(bridge.HasClass("ANRDetector"));
  EXPECT_FALSE(bridge.CallStatic("ANRDetector", "create"));
}

TEST_F(StoreDialogDeviceTest, PackageVersionFollowsTheApplicationUnlessSet) {
  engine::Application::SetVersion("1.4.2", 142);
  EXPECT_EQ(PackageInfo::Instance().VersionName(), "1.4.2");
  EXPECT_EQ(PackageInfo::Instance().VersionCode(), 142);
  // A version set here wins over the application's: 1.4.2 and 142 give way to 2.0 and 200.
  PackageInfo::Instance().SetVersion("2.0", 200);
  EXPECT_EQ(PackageInfo::Instance().VersionName(), "2.0");
  EXPECT_EQ(PackageInfo::Instance().VersionCode(), 200);
}

}  // namespace
