// The consent gate, the country lookup and the in-app review.
#include "platform/services/dialog/NativeAlert.h"
#include "platform/services/store/ReviewService.h"
#include "platform/services/store/UrlOpener.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/store/UserData.h"
#include "tests/sdk/services/ServicesIFixture.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;

namespace {

// Each action writes its name to the journal when it runs, so the journal shows which actions ran
// and in what order, while Answer plays the user's part at the alert.
class Consent : public servicestest::ServicesIFixture {
 protected:
  // The name is captured by copy, since the action may run long after this call has returned.
  std::function<void()> Record(std::string name) {
    return [this, name] { journal.Add(name); };
  }
  static ps::NativeAlert& Alert() { return ps::NativeAlert::Instance(); }
  // Fails when no alert is there to answer. The frame afterwards lets the answer take effect
  // before the caller checks anything. A failed assertion here leaves only this helper, not the
  // calling test.
  void Answer(ps::AlertResult result) {
    ASSERT_TRUE(Alert().Answer(result));
    Frames(1);
  }
};

TEST_F(Consent, TheFirstActionShowsTheAlertOnceAndWaitingActionsRunInOrderAfterAcceptance) {
  QuillopSDK::DoConsentRequiringAction(Record("first"));
  QuillopSDK::DoConsentRequiringAction(Record("second"));
  QuillopSDK::DoConsentRequiringAction(Record("third"));
  Frames(2);  // the app platform asks too
  // Three actions and the app platform have asked by now, yet only one alert was shown: requests
  // made while it is open wait for its answer.
  EXPECT_EQ(Alert().shownCount(), 1);
  auto shown = Alert().Current();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->title, "Privacy Policy");
  EXPECT_EQ(shown->message, "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.");
  EXPECT_EQ(shown->firstButton, "Continue");
  EXPECT_EQ(shown->secondButton, "Privacy Policy");
  EXPECT_TRUE(journal.entries().empty());

  Answer(ps::AlertResult::FirstButton);
  // The action that opened the alert runs last. The ones that waited go first in their own order,
  // so first, second, third come out as second, third, first.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"second", "third", "first"}));
  EXPECT_TRUE(UserData::Load<bool>("USER_CONSENT", false));
  EXPECT_FALSE(QuillopConsent::IsPopupOpen());
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::CONSENT::SHOWN));
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::CONSENT::ACCEPTED));
  EXPECT_EQ(Sent("CONSENT_SHOWN").size(), 1u);
  EXPECT_EQ(Sent("CONSENT_ACCEPTED").size(), 1u);
  EXPECT_TRUE(ps::PlatformAnalytics::Instance().collectionEnabled());

  // Given consent runs at once, and nothing runs twice.
  QuillopSDK::DoConsentRequiringAction(Record("later"));
  // No frame passes between the call and this check, so the action ran inside the call itself.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"second", "third", "first", "later"}));
}

TEST_F(Consent, ThePrivacyPolicyButtonOpensTheAddressAndAsksAgain) {
  SDKConfig::SetConfig(SDKConfigKeys::STR_IRON_SRC_URL_PRIVACY_POLICY, std::string("https://example.test/privacy"));
  QuillopSDK::DoConsentRequiringAction(Record("action"));
  // Opening the policy is not an answer to the question: the alert comes back as the second one
  // shown and the action keeps waiting.
  Answer(ps::AlertResult::SecondButton);
  EXPECT_EQ(ps::UrlOpener::Instance().opened(), (std::vector<std::string>{"https://example.test/privacy"}));
  EXPECT_EQ(Alert().shownCount(), 2);
  EXPECT_TRUE(Alert().IsShowing());
  EXPECT_TRUE(journal.entries().empty());
  QuillopSDK::DoConsentRequiringAction(Record("waiting"));
  // The repeated alert holds back new actions just as the first did, so the count stays at 2.
  EXPECT_EQ(Alert().shownCount(), 2);
  Answer(ps::AlertResult::FirstButton);
  // The action that opened the first alert keeps its last place, even though the question had to
  // be asked twice.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"waiting", "action"}));
  EXPECT_EQ(Sent("CONSENT_PP_OPEN").size(), 1u);
}

// Each press of the second button brings the alert back, which is what lets this test press it
// three times under three settings.
TEST_F(Consent, WithoutTheSettingTheFallbackAddressOpensOrNothing) {
  ExpectErrors();
  QuillopSDK::DoConsentRequiringAction(Record("action"));
  Answer(ps::AlertResult::SecondButton);
  EXPECT_EQ(ps::UrlOpener::Instance().opened(), (std::vector<std::string>{QuillopConsent::DefaultPrivacyPolicyUrl}))
      << "the built-in fallback address";
  // The settings are changed while the alert is open and apply from the next press on.
  QuillopConsent::Configure(QuillopConsent::Settings{.fallbackPrivacyPolicyUrl = "https://fallback.test/pp"});
  Answer(ps::AlertResult::SecondButton);
  EXPECT_EQ(ps::UrlOpener::Instance().opened().back(), "https://fallback.test/pp");
  QuillopConsent::Configure(QuillopConsent::Settings{.fallbackPrivacyPolicyUrl = ""});
  Answer(ps::AlertResult::SecondButton);
  // The third press opens nothing: the count stays at the two addresses opened before, and an
  // error is logged instead.
  EXPECT_EQ(ps::UrlOpener::Instance().opened().size(), 2u);
  EXPECT_TRUE(log.ContainsError("No privacy-policy address is set"));
}

TEST_F(Consent, ADismissalGivesNoConsentAndAsksAgain) {
  QuillopSDK::DoConsentRequiringAction(Record("action"));
  Answer(ps::AlertResult::Dismissed);
  EXPECT_TRUE(journal.entries().empty());
  EXPECT_FALSE(QuillopConsent::HasConsent());
  // A dismissal stores nothing at all, so it cannot be mistaken later for a stored answer.
  EXPECT_FALSE(UserData::HasKey("USER_CONSENT"));
  EXPECT_TRUE(Sent("CONSENT_ACCEPTED").empty());
  EXPECT_FALSE(ps::PlatformAnalytics::Instance().collectionEnabled());
  // The alert is asked again at once, without a new action having to request it.
  EXPECT_EQ(Alert().shownCount(), 2);
  EXPECT_TRUE(Alert().IsShowing());
  EXPECT_TRUE(QuillopConsent::IsPopupOpen());
  QuillopSDK::DoConsentRequiringAction(Record("waiting"));
  EXPECT_EQ(Alert().shownCount(), 2) << "one alert at a time";
  Answer(ps::AlertResult::FirstButton);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"waiting", "action"}));
  EXPECT_TRUE(QuillopConsent::HasConsent());
}

TEST_F(Consent, AFailingWaitingActionDoesNotStopTheOthers) {
  ExpectErrors();
  QuillopSDK::DoConsentRequiringAction(Record("own"));
  // The throwing action sits between the two recorded ones, so both the action waiting behind it
  // and the opening action, which runs last, must survive the exception.
  QuillopSDK::DoConsentRequiringAction([] { throw std::runtime_error("boom"); });
  QuillopSDK::DoConsentRequiringAction(Record("after"));
  Answer(ps::AlertResult::FirstButton);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"after", "own"}));
  EXPECT_TRUE(QuillopConsent::HasConsent());
}

TEST_F(Consent, StoredConsentRunsActionsAtOnceInTheNextRun) {
  QuillopSDK::DoConsentRequiringAction(Record("first run"));
  Answer(ps::AlertResult::FirstButton);
  // The stored consent and the journal outlive the new run, while the alert's count starts again
  // from 0. That is why the checks below expect two journal entries but no alert.
  NewRun();
  QuillopSDK::DoConsentRequiringAction(Record("second run"));
  Frames(3);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"first run", "second run"}));
  EXPECT_EQ(Alert().shownCount(), 0);
  EXPECT_TRUE(ps::PlatformAnalytics::Instance().collectionEnabled());
}

// ---- country ----

class CountryLookup : public servicestest::ServicesIFixture {
 protected:
  // The bootstrap is held back so that each test can prepare its setting first and then call
  // RunBootstrap itself.
  void SetUp() override {
    runBootstrap = false;
    ServicesIFixture::SetUp();
    // The hook reads the address when it runs, not when it is set, so a test can still change it
    // before RunBootstrap. The requester records each request and keeps its callback, so no
    // network is used and the test decides when the answer comes.
    beforeBootstrap = [this] {
      SDKConfig::SetConfig(SDKConfigKeys::STR_IP_LOCATION_URL, address);
      QuillopLocation::SetRequester([this](const ps::HttpsRequest& request, std::function<void(ps::HttpsResponse)> done) {
        requests.push_back(request);
        pending = std::move(done);
      });
    };
  }
  // The callback is taken out before it is called, so each request is answered once and a second
  // answer without a new request fails the assertion. A request made from inside the callback
  // would also keep its own pending entry.
  void AnswerWith(ps::HttpsResponse response) {
    ASSERT_TRUE(pending);
    auto done = std::exchange(pending, nullptr);
    done(std::move(response));
  }
  static ps::HttpsResponse Ok(std::string body) { return ps::HttpsResponse{true, 200, std::move(body), ""}; }
  std::string address = "https://country.test/";
  std::vector<ps::HttpsRequest> requests;
  std::function<void(ps::HttpsResponse)> pending;
};

TEST_F(CountryLookup, ACountryIsFetchedOnceAndCachedForLaterRuns) {
  RunBootstrap();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].url, "https://country.test/");
  EXPECT_DOUBLE_EQ(requests[0].timeoutSeconds, 10.0);
  EXPECT_FALSE(requests[0].allowPlainHttp);
  // While the request is open the country reads as the placeholder and the event has not been
  // raised.
  EXPECT_EQ(QuillopSDK::GetCountry(), "NOT-SET");
  EXPECT_FALSE(QuillopSDK::IsEventEmitted(QuillopEvent::IPLocation::OnObtained));
  AnswerWith(Ok(" TR\n"));
  // The blank and the line break around the answer are trimmed: " TR\n" becomes "TR".
  EXPECT_EQ(QuillopSDK::GetCountry(), "TR");
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::IPLocation::OnObtained));

  NewRun();
  // The stored country answers the second run, so the count stays at 1, but the event is raised
  // again for that run's listeners.
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(QuillopSDK::GetCountry(), "TR");
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::IPLocation::OnObtained));
}

TEST_F(CountryLookup, AFailedOrUncheckedAnswerKeepsNotSetAndTheNextStartTriesAgain) {
  ExpectErrors();
  RunBootstrap();
  AnswerWith(ps::HttpsResponse{false, 0, "", "timed out"});
  EXPECT_EQ(QuillopSDK::GetCountry(), "NOT-SET");
  // The event is raised after a failure too, so code that waits for it goes on with the
  // placeholder.
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::IPLocation::OnObtained));
  EXPECT_TRUE(log.ContainsError("The country lookup failed: timed out"));

  NewRun();
  // The placeholder does not count as a cached country, so the new run sends a second request.
  ASSERT_EQ(requests.size(), 2u);
  AnswerWith(Ok("<html><body>Service moved</body></html>"));
  EXPECT_EQ(QuillopSDK::GetCountry(), "NOT-SET");
  EXPECT_EQ(UserData::Load<std::string>("IPLocation_UserLocation", ""), "NOT-SET");
  // The refused body is kept out of the log.
  EXPECT_FALSE(log.Contains("Service moved"));
}

TEST_F(CountryLookup, NoneIsAskedAgainAtTheNextStart) {
  RunBootstrap();
  AnswerWith(Ok("none"));
  EXPECT_EQ(QuillopSDK::GetCountry(), "none");
  NewRun();
  // "none" is accepted and readable, but unlike a real country it does not stop the next run from
  // asking; it stays in use until that answer replaces it with "NL".
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(QuillopSDK::GetCountry(), "none");
  AnswerWith(Ok("NL"));
  EXPECT_EQ(QuillopSDK::GetCountry(), "NL");
}

TEST_F(CountryLookup, WithoutAnAddressNothingIsRequested) {
  // Cleared before the bootstrap, whose hook copies the address into the configuration. The event
  // must still come although nothing was requested.
  address.clear();
  RunBootstrap();
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(QuillopSDK::GetCountry(), "NOT-SET");
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::IPLocation::OnObtained));
}

// An empty accepted value means that the answer must be refused.
struct AnswerCase {
  ps::HttpsResponse response;
  std::optional<std::string> accepted;
};

TEST_F(CountryLookup, OnlyASuccessfulShortPlainTextIsACountry) {
  // Outer white space is trimmed and the case of the letters kept, so "  gb \r\n" gives "gb". A
  // line break inside the text, a quotation mark or a length of 33 characters refuses the whole
  // answer, and so does a failed response even when its body looks like a country.
  const AnswerCase cases[] = {
      {{true, 200, "US", ""}, "US"},
      {{true, 200, "  gb \r\n", ""}, "gb"},
      {{true, 204, "", ""}, std::nullopt},
      {{false, 404, "US", "status 404"}, std::nullopt},
      {{true, 200, std::string(33, 'A'), ""}, std::nullopt},
      {{true, 200, "U\"S", ""}, std::nullopt},
      {{true, 200, "US\nrm -rf", ""}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(QuillopLocation::AcceptAnswer(c.response), c.accepted) << c.response.body;
}

// ---- rating ----

class Rating : public servicestest::ServicesIFixture {
 protected:
  static ps::ReviewService& Reviews() { return ps::ReviewService::Instance(); }
};

TEST_F(Rating, ARateRequestLaunchesTheReviewFlow) {
  QuillopSDK::ShowRateUs();
  Advance(2);
  EXPECT_EQ(Reviews().calls().Names(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow"}));
  EXPECT_EQ(Reviews().completedReviews(), 1);
}

// One failure at one of the two steps, with the log text it must leave and the calls that must
// have been made by then.
struct ReviewErrorCase {
  bool atRequest;
  ps::ReviewErrorCode error;
  const char* logged;
  std::vector<std::string> calls;
};

TEST_F(Rating, ReviewErrorsAreOnlyLogged) {
  const ReviewErrorCase cases[] = {
      {true, ps::ReviewErrorCode::NoActiveNetwork, "[QuillopSDK] - [RatingSystem] -> NoActiveNetwork",
       {"RequestReviewFlow"}},
      {false, ps::ReviewErrorCode::InternalError, "[QuillopSDK] - [RatingSystem] -> InternalError",
       {"RequestReviewFlow", "LaunchReviewFlow"}},
  };
  for (const auto& c : cases) {
    // The review service and the log are cleared for each case, so that calls and messages of the
    // case before cannot satisfy the checks.
    Reviews().Reset();
    log.Clear();
    if (c.atRequest)
      Reviews().FailNextRequest(c.error);
    else
      Reviews().FailNextLaunch(c.error);
    QuillopSDK::ShowRateUs();
    Advance(2);
    // A failed request ends the flow before the launch; a failed launch has both calls behind it.
    // Neither counts as a completed review.
    EXPECT_EQ(Reviews().calls().Names(), c.calls);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    EXPECT_EQ(Reviews().completedReviews(), 0);
  }
}

TEST_F(Rating, TheStorePageOpensWithTheAppIdentifier) {
  RatingSystem::OpenStorePage("com.example.app");
  EXPECT_EQ(ps::UrlOpener::Instance().opened(),
            (std::vector<std::string>{"market://details?id=com.example.app&reviewId=0"}));
}

}  // namespace
