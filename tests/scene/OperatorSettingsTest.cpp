// What the operator sets in "sdk-config.json" reaches the running game: the country lookup's
// address, and the privacy policy opened from the consent alert.
#include <fstream>
#include <ostream>

#include "platform/services/common/WorkerCompletion.h"
#include "platform/services/dialog/NativeAlert.h"
#include "platform/services/store/UrlOpener.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/services/consent/QuillopConsent.h"
#include "tests/scene/GameSceneFixture.h"

namespace scenetest {
namespace {

using com::quillop::sdk::QuillopConsent;
using com::quillop::sdk::QuillopSDK;

class OperatorSettings : public GameSceneFixture {
 protected:
  // Replaces the whole file. The temporary stream is flushed and closed at the end of the
  // statement, so a Start that follows finds the complete settings.
  void WriteSdkConfig(const nlohmann::json& values) { std::ofstream(DataFolder() / "sdk-config.json") << values.dump(); }
  static ps::NativeAlert& Alert() { return ps::NativeAlert::Instance(); }
};

TEST_F(OperatorSettings, TheCountryLookupAddressComesFromTheSettingsFile) {
  AllowError("The country lookup failed");
  // Port 1 on the loopback address makes the request fail without leaving the machine.
  WriteSdkConfig({{"STR_IP_LOCATION_URL", "https://127.0.0.1:1/country"}});  // nothing answers there
  Start();
  // Each poll first waits for the worker in real time. Without that wait the simulated frames
  // could use up the limit before the request had failed.
  ASSERT_TRUE(RunUntil([this] {
    ps::WorkerCompletion::WaitIdle(15);  // the request runs on a worker in real time
    return log.ContainsError("The country lookup failed");
  }, 15))
      << "the lookup was sent to the operator's address";
  EXPECT_FALSE(log.Contains("No country lookup address is set"));
  // A failed lookup still raises the obtained event, so its listeners are not left waiting, and
  // the country keeps its placeholder value.
  EXPECT_TRUE(QuillopSDK::IsEventEmitted("IPLocation_OnObtained"));
  EXPECT_EQ(QuillopSDK::GetCountry(), "NOT-SET");
}

TEST_F(OperatorSettings, WithoutTheAddressNoLookupIsSent) {
  Start();
  ASSERT_TRUE(RunUntil([] { return QuillopSDK::IsEventEmitted("IPLocation_OnObtained"); }, 5));
  EXPECT_TRUE(log.Contains("No country lookup address is set"));
}

// One settings file content and the address that the privacy policy button must open with it.
struct PrivacyCase {
  const char* name;
  nlohmann::json settings;
  std::string opened;
};
void PrintTo(const PrivacyCase& c, std::ostream* out) { *out << c.name; }

class PrivacyPolicyAddress : public OperatorSettings, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(PrivacyPolicyAddress, ThePrivacyPolicyButtonOpensTheSetAddressOrTheBuiltInOne) {
  // The empty second value leaves the alert unanswered, so the answers below decide the flow.
  ps::StandInSetup::Configure({DataFolder(), std::nullopt});  // nobody answers the alert but the test
  WriteSdkConfig(GetParam().settings);
  Start();
  ASSERT_TRUE(RunUntil([] { return Alert().IsShowing(); }, 10)) << "the first run asks for consent";
  // The second button opens the policy and is no consent: the alert has to come back, and the
  // first button then gives the consent.
  ASSERT_TRUE(Alert().Answer(ps::AlertResult::SecondButton));
  Frames(1);
  // Comparing the whole list also proves that exactly one address was opened.
  EXPECT_EQ(ps::UrlOpener::Instance().opened(), std::vector<std::string>{GetParam().opened});
  EXPECT_TRUE(Alert().IsShowing()) << "asked again";
  ASSERT_TRUE(Alert().Answer(ps::AlertResult::FirstButton));
  Frames(1);
  EXPECT_TRUE(QuillopConsent::HasConsent());
}

// BuiltIn writes an empty object, so the default address has to come from the code. Set supplies
// the key and expects its value back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Settings, PrivacyPolicyAddress,
    ::testing::Values(PrivacyCase{"BuiltIn", nlohmann::json::object(), QuillopConsent::DefaultPrivacyPolicyUrl},
                      PrivacyCase{"Set", {{"STR_IRON_SRC_URL_PRIVACY_POLICY", "https://operator.test/privacy"}},
                                  "https://operator.test/privacy"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenetest
