// The SDK debug commands, called through their console bindings, and their read-outs.
#include "platform/engine/Application.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/DebugGui.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/services/appplatform/AppPlatform.h"
#include "platform/services/attribution/AttributionSdk.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/utilities/NativeUtilities.h"
#include "sdk/services/analytics/AnalyticsPayloads.h"
#include "tests/tools/console/SdkDebugFixture.h"

namespace consoletest {
namespace {

using Keys = sdk::SDKConfig::SDKConfigKeys;

// Gives the third column of the listing below. A method ignores the mode; anything else is
// "property" at mode 0 and carries its number otherwise, so Version, filed with mode 1, reads
// "auto 1".
std::string KindOf(const MemberRegistry::StaticMemberInfo& m, int mode) {
  if (m.kind == MemberRegistry::StaticKind::Method) return "method";
  return mode == 0 ? "property" : "auto " + std::to_string(mode);
}

TEST_F(SdkDebugFixture, TheSystemsCommandsAreFiledInTheirGroupsAndOrder) {
  Start();
  // The dictionary is flattened in its own iteration order, so one comparison covers the groups'
  // order, the commands' order within a group, the labels and the kinds. A command that is added,
  // renamed or moved has to change the list below too.
  std::vector<std::string> rows;
  for (const auto& [group, records] : InGameConsoleCommandsPanel::CommandsDictionary())
    for (const auto& r : records) rows.push_back(group + " | " + r.Label + " | " + KindOf(*r.Binding, r.UpdateMode));
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "In Game Console | Set Tracking Log Types | method",
                      "In Game Console | Set Buffered Log Count | method",
                      "In Game Console | Stop Tracking After An Exception | property",
                      "RESOLUTION | Incr Res | method",
                      "RESOLUTION | Decr Res | method",
                      "RESOLUTION | CurrentResolution | property",
                      "SDK CONFIG | Show Config Values | method",
                      "MEDIATION DEBUGGING | Copy User Id | method",
                      "MEDIATION DEBUGGING | IronSource Validator | method",
                      "MEDIATION DEBUGGING | Show IronSrc Debugger | method",
                      "MEDIATION DEBUGGING | AreBannerAdsEnabled | property",
                      "MEDIATION DEBUGGING | AreInterstitialAdsEnabled | property",
                      "ANALYTICS DEBUGGING | Show Analytic Events | method",
                      "ANALYTICS DEBUGGING | Firebase Log Level | method",
                      "ANALYTICS DEBUGGING | Crashlytics-FakeCrash | method",
                      "TIMING DEBUGGING | Toggle TimeScale Display | method",
                      "PERFORMANCE DEBUGGING | Toggle FPS Counter | method",
                      "USER DATA | Delete User Data | method",
                      "App Info | Version | auto 1",
                  }));
  // A group without records would add no row above, so the count is checked on its own.
  EXPECT_EQ(InGameConsoleCommandsPanel::CommandsDictionary().size(), 9u);
  // The parameters a panel shows.
  const auto& types = Command("Set Tracking Log Types");
  ASSERT_EQ(types.parameters.size(), 5u);
  EXPECT_EQ(types.parameters.front().name, "trackError");
  EXPECT_EQ(types.parameters.back().name, "trackException");
  EXPECT_EQ(Command("Set Buffered Log Count").parameters.at(0).name, "maxTrackedLogCount");
  // A settable property shows its new value as a parameter called "value", so a panel can treat it
  // like a method's argument.
  EXPECT_EQ(Command("Stop Tracking After An Exception").parameters.at(0).name, "value");
  const auto& level = Command("Firebase Log Level").parameters.at(0);
  // Asserted, not just expected, because the next line reads through this pointer.
  ASSERT_NE(level.type.enumeration, nullptr);
  EXPECT_EQ(level.type.enumeration->entries.front().first, "Verbose");
}

TEST_F(SdkDebugFixture, TheConsoleSettingsChangeThroughTheirBindings) {
  ListIds({kTesterId});
  Start();
  // This is the id listed before Start; four frames later the gate has to stand at Allowed, and
  // the test stops here if it does not.
  ps::AttributionSdk::Instance().SetAdvertisingId(kTesterId);
  Frames(4);
  ASSERT_EQ(igc::InGameConsole::Gate(), igc::InGameConsole::GateState::Allowed);
  // A count below the range is raised to the lowest allowed one: -5 reads back as 1. The explicit
  // int32_t picks the alternative that the Value holds.
  Call("Set Buffered Log Count", {Value(std::int32_t{-5})});
  EXPECT_EQ(igc::InGameConsole::MaxTrackedLogCount(), 1);
  Command("Stop Tracking After An Exception").set(Value(false));
  EXPECT_EQ(Command("Stop Tracking After An Exception").get(), Value(false));
}

TEST_F(SdkDebugFixture, ConfigurationPagesMaskEveryCredentialAndListIntLists) {
  Start();
  // Recognisable texts stand in the credential keys, so that a leak can be found by plain search
  // whatever page it lands on.
  sdk::SDKConfig::SetConfig(Keys::STR_IRON_SRC_APP_KEY_ANDROID, std::string("medkey-secret"));
  sdk::SDKConfig::SetConfig(Keys::STR_ADJUST_APP_TOKEN, std::string("attr-token-secret"));
  sdk::SDKConfig::SetConfig(Keys::STR_GAMEANALYTICS_SECRET_KEY_ANDROID, std::string("ga-secret"));
  sdk::SDKConfig::SetConfig(Keys::STR_FACEBOOK_CLIENT_TOKEN, std::string("social-secret"));
  // Here the credential is the part after the colon of a compound value. The search below looks
  // for that part alone, so showing the value with only its number hidden would still fail.
  sdk::SDKConfig::SetConfig(Keys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, std::string("0.5:goal-token-secret"));
  const auto pages = Debugging::ConfigPages();
  ASSERT_EQ(pages.size(), 11u);
  // The pages are joined so that the searches do not depend on how the keys are split over them.
  std::string all;
  for (const auto& p : pages) all += p + "\n";
  for (const char* secret : {"medkey-secret", "attr-token-secret", "ga-secret", "social-secret", "goal-token-secret"})
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  // The searches above would also pass if the key had been dropped from the pages; this one
  // requires the key to be listed with a mask in place of its value.
  EXPECT_NE(all.find("STR_ADJUST_APP_TOKEN :\n********"), std::string::npos);
  EXPECT_NE(all.find("ARRAY_INT_AD_REQUEST_GAPS :\n[1, 2, 4, 8, 16, 32, 64]"), std::string::npos);
  // rfind with position 0 can match only at the start, so this tests that the first page begins
  // with that key.
  EXPECT_EQ(pages.front().rfind("STR_IRON_SRC_APP_KEY_IOS :\n", 0), 0u);
}

TEST_F(SdkDebugFixture, ConfigurationPagesAreBrowsedWithNextAndPrev) {
  Start();
  Call("Show Config Values");
  auto open = OpenPopups();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->_titleText->text, "SDK Configuration[1/11]");
  // The first page offers no "Prev", just as the last one, checked after the loop, offers no
  // "Next".
  EXPECT_EQ(ButtonLabels(open[0]), (std::vector<std::string>{"Next", "Close"}));
  // The page wraps and shrinks to fit the popup's body.
  engine::TextLabel& body = *open[0]->_contentText;
  EXPECT_TRUE(body.enableWordWrapping);
  EXPECT_TRUE(body.resizeTextForBestFit);
  engine::Vector2 room = body.rectTransform()->rect().size(), laid = body.Layout().size();
  EXPECT_LE(laid.x, room.x);
  EXPECT_LE(laid.y, room.y);
  for (int page = 2; page <= 11; ++page) {
    // The popup is looked up again after a click instead of keeping the earlier pointer, and
    // exactly one must be open, so that turning pages neither closes the browser nor piles popups
    // up.
    ButtonLabelled(OpenPopups().at(0), "Next")->Click();
    open = OpenPopups();
    ASSERT_EQ(open.size(), 1u) << page;
    EXPECT_EQ(open[0]->_titleText->text, "SDK Configuration[" + std::to_string(page) + "/11]");
  }
  EXPECT_EQ(ButtonLabels(open[0]), (std::vector<std::string>{"Prev", "Close"}));
  EXPECT_EQ(open[0]->_contentText->text, Debugging::ConfigPages().back());
  ButtonLabelled(open[0], "Prev")->Click();
  EXPECT_EQ(OpenPopups().at(0)->_titleText->text, "SDK Configuration[10/11]");
  ButtonLabelled(OpenPopups().at(0), "Close")->Click();
  EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(SdkDebugFixture, ResolutionStepsFromTheDisplaysOwnSize) {
  Start();
  // The expected sizes are 1.25 and 0.75 times 1080 by 1920, so steps do not compound: a second
  // "Incr Res" stays at 1350 where compounding would pass 1680, and "Decr Res" then gives 810, not
  // three quarters of 1350.
  Call("Incr Res");
  Call("Incr Res");
  EXPECT_EQ(engine::Screen::width(), 1350);
  EXPECT_EQ(engine::Screen::height(), 2400);
  EXPECT_TRUE(engine::Screen::fullScreen());
  Call("Decr Res");
  EXPECT_EQ(engine::Screen::width(), 810);
  EXPECT_EQ(engine::Screen::height(), 1440);
  EXPECT_EQ(Command("CurrentResolution").get(), Value(engine::Screen::currentResolution().ToString()));
}

TEST_F(SdkDebugFixture, CopyUserIdPutsTheStoredIdOnTheClipboard) {
  Start();
  sdk::UserData::Save("USER_APP_WISE_UID", std::string("uid-777"));
  // The command returns the id as well as copying it, so both routes are checked.
  EXPECT_EQ(Call("Copy User Id"), Value(std::string("uid-777")));
  EXPECT_EQ(engine::Clipboard::GetText(), "uid-777");
}

TEST_F(SdkDebugFixture, SwitchesAndTheLogLevelReachTheStandIns) {
  Start();
  Advance(3);
  // The command is phrased as "enabled" and the SDK's query as "disabled", so the sense flips on
  // the way: setting false must make the query true, while the command's own getter still reads
  // false.
  Command("AreBannerAdsEnabled").set(Value(false));
  EXPECT_TRUE(sdk::QuillopSDK::AreBannerAdsDisabled());
  EXPECT_EQ(Command("AreBannerAdsEnabled").get(), Value(false));
  Command("AreBannerAdsEnabled").set(Value(true));
  EXPECT_FALSE(sdk::QuillopSDK::AreBannerAdsDisabled());
  Command("AreInterstitialAdsEnabled").set(Value(false));
  EXPECT_TRUE(sdk::QuillopSDK::AreInterstitialAdsDisabled());
  EXPECT_EQ(Command("AreInterstitialAdsEnabled").get(), Value(false));

  const auto& level = Command("Firebase Log Level");
  // The name is turned into a value by way of the parameter's own type, as text needs an
  // enumeration to resolve against. The result is tested before it is dereferenced for the call.
  auto error = com::quillop::sdk::utilities::MemberValue::Parse(level.parameters[0].type, "Error");
  ASSERT_TRUE(error);
  level.invoke({*error});
  EXPECT_EQ(ps::AppPlatform::Instance().logLevel(), ps::AppPlatformLogLevel::Error);

  Call("IronSource Validator");
  EXPECT_EQ(ps::MediationSdk::Instance().calls().Count("ValidateIntegration"), 1u);
}

TEST_F(SdkDebugFixture, FakeCrashRaisesItsError) {
  Start();
  // Caught by hand so that the message can be compared. FAIL is reached only when the call returns
  // normally, which would mean the error was swallowed on its way through the binding.
  try {
    Call("Crashlytics-FakeCrash");
    FAIL() << "no error raised";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "[IGNORE] CRASHLYTICS FAKE EXCEPTION");
  }
}

TEST_F(SdkDebugFixture, DeletingTheDataQuits) {
  Start();
  // The key is stored and a save forced before the command runs, so the HasKey check at the end
  // has something that was there to lose.
  sdk::UserData::Save("SOME_KEY", 3);
  sdk::UserData::ForceSyncSaveData();
  Call("Delete User Data");
  // Quitting is recorded as a state and does not end the test process, which is why the data can
  // still be checked afterwards.
  EXPECT_TRUE(engine::Application::isQuitting());
  EXPECT_FALSE(sdk::UserData::HasKey("SOME_KEY"));
}

TEST_F(SdkDebugFixture, TheFrameRateReadOutIsZeroUntilTenFramesThenUsesRealTimeEvenAtTimeScaleZero) {
  Start();
  // With the scale at zero, scaled time stands still and could not yield a rate; the 60 expected
  // below can come only from real time.
  engine::Time::SetTimeScale(0);
  Call("Toggle FPS Counter");
  // Five frames are short of the ten needed, so the read-out still shows 0.0; the next ten bring
  // the total to fifteen and the average appears.
  Frames(5);
  EXPECT_TRUE(engine::DebugGui::Drew("0.0"));
  Frames(10);
  EXPECT_FLOAT_EQ(Debugging::FpsAverage(), 60.0f);
  EXPECT_TRUE(engine::DebugGui::Drew("60.0"));
  Call("Toggle FPS Counter");
  // What was drawn is replaced by a later pass, so frames must run before the absence of the text
  // means anything.
  Frames(2);
  EXPECT_FALSE(engine::DebugGui::Drew("60.0"));
  EXPECT_FALSE(Debugging::IsFpsShown());
}

TEST_F(SdkDebugFixture, TheTimeScaleReadOutTogglesOnEachCommand) {
  Start();
  engine::Time::SetTimeScale(0.5f);
  Call("Toggle TimeScale Display");
  Frames(2);
  EXPECT_TRUE(engine::DebugGui::Drew("0.5"));
  Call("Toggle TimeScale Display");
  Frames(2);
  EXPECT_FALSE(engine::DebugGui::Drew("0.5"));
  // A third call shows that switching off leaves the read-out able to come back.
  Call("Toggle TimeScale Display");
  Frames(2);
  EXPECT_TRUE(engine::DebugGui::Drew("0.5"));
}

TEST_F(SdkDebugFixture, ADrawerNameIsRegisteredOnce) {
  // Needed because the second drawer logs an error line, which is counted below.
  ExpectErrors();
  Start();
  Debugging::OverlayDrawer first("Twin");
  Debugging::OverlayDrawer second("Twin");
  // The first holder of a name keeps it. The second constructor does not throw; its failure shows
  // in IsCreated, so a caller has to ask.
  EXPECT_TRUE(first.IsCreated());
  EXPECT_FALSE(second.IsCreated());
  // The SDK's labelled error line.
  EXPECT_EQ(log.Count("OverlayDrawer already exists: Twin"), 1u);
  EXPECT_NE(engine::GameObject::Find("~Twin"), nullptr);
}

TEST_F(SdkDebugFixture, TheTestSuiteOpensAfterARestartOncePerTap) {
  ExpectErrors();
  Start();
  Call("Show IronSrc Debugger");
  Frames(2);
  EXPECT_TRUE(engine::DebugGui::Drew("Please Re-Open The App"));
  // The default is the opposite of the expected value, so a missing key fails the check. The later
  // Load passes true for the same reason.
  EXPECT_TRUE(sdk::UserData::Load<bool>("USER_MED_TEST_SUITE_STATUS", false));
  Call("Show IronSrc Debugger");  // a second tap leaves the box
  EXPECT_EQ(ps::MediationSdk::Instance().calls().Count("LaunchTestSuite"), 0u);

  // The data folder outlives the run, so the stored flag is what marks this new run as a debug
  // session.
  NewRun();
  EXPECT_TRUE(Debugging::IsMediationDebugSession());
  Advance(5);  // the mediation starts
  // The launch depends on the mediation being ready, so the test stops here if its event has not
  // been emitted.
  ASSERT_TRUE(sdk::QuillopSDK::IsEventEmitted("OnMediationSdkInitializedEvent"));
  Call("Show IronSrc Debugger");
  EXPECT_EQ(ps::MediationSdk::Instance().calls().Count("LaunchTestSuite"), 1u);
  // The tap uses the flag up, so a further launch needs the whole tap and restart again.
  EXPECT_FALSE(sdk::UserData::Load<bool>("USER_MED_TEST_SUITE_STATUS", true));
  // The event is sent a second time by hand: a handler still waiting for it would launch the suite
  // again and raise the count to 2.
  sdk::QuillopSDK::SendSDKEvent("OnMediationSdkInitializedEvent");
  EXPECT_EQ(ps::MediationSdk::Instance().calls().Count("LaunchTestSuite"), 1u);
}

// 3725.4 is one hour, two minutes and 5.4 seconds. The fraction is cut, not rounded: 59.99 stays
// at 59 instead of turning into a full minute.
TEST(EventsWindowTime, IsHoursMinutesAndSecondsOfTheRealTime) {
  EXPECT_EQ(Debugging::TimeText(3725.4), "01:02:05");
  EXPECT_EQ(Debugging::TimeText(0), "00:00:00");
  EXPECT_EQ(Debugging::TimeText(59.99), "00:00:59");
}

// The event travels inside a std::any, so it has to be wrapped as exactly the type its receivers
// cast to.
void RaiseAnalytic(const std::string& name) {
  sdk::QuillopSDK::SendSDKEvent("InternalAnalytic_EventOccuredForAllPlatforms",
                                std::any(sdk::RoutedAnalyticEvent{name, sdk::SdkDictionary::object()}));
}

// Keeps the order, so a single comparison checks both membership and order.
std::vector<std::string> Names(const std::deque<Debugging::ListedEvent>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e.name);
  return out;
}

TEST_F(SdkDebugFixture, TheEventsWindowListsNewestFirstAndFiltersAsItsFieldChanges) {
  Start();
  Call("Show Analytic Events");
  ASSERT_NE(Debugging::Events(), nullptr);
  EXPECT_NE(engine::GameObject::Find("~BlockerCanvas"), nullptr);
  RaiseAnalytic("LEVEL_START");
  RaiseAnalytic("AD_INT_SHOW");
  EXPECT_EQ(Names(Debugging::Events()->events), (std::vector<std::string>{"AD_INT_SHOW", "LEVEL_START"}));
  Debugging::OnEventsFilterChanged("AD_");
  EXPECT_EQ(Names(Debugging::Events()->filtered), (std::vector<std::string>{"AD_INT_SHOW"}));
  RaiseAnalytic("AD_INT_OPP");  // kept out until the filter changes again
  EXPECT_EQ(Names(Debugging::Events()->filtered), (std::vector<std::string>{"AD_INT_SHOW"}));
  // A changed text filters the full list anew, which is how AD_INT_OPP, raised under the earlier
  // filter, now appears.
  Debugging::OnEventsFilterChanged("AD_I");
  EXPECT_EQ(Names(Debugging::Events()->filtered), (std::vector<std::string>{"AD_INT_OPP", "AD_INT_SHOW"}));
  Debugging::OnEventsFilterChanged("");
  Frames(1);
  EXPECT_TRUE(engine::DebugGui::Drew("LEVEL_START [00:00:00]"));

  // Kept so that a window replaced by a new one would be noticed.
  const auto* window = Debugging::Events();
  Call("Show Analytic Events");  // open: nothing happens
  EXPECT_EQ(Debugging::Events(), window);
  // Counted by sorting order, since finding the canvas by name could not tell one from two.
  int blockers = 0;
  for (auto* canvas : engine::Engine::Instance().scene().FindObjectsOfType<engine::Canvas>())
    if (canvas->sortingOrder == 32766) ++blockers;
  EXPECT_EQ(blockers, 1);

  // The text starts opaque, so the first press wraps from 1 to 0.25 and the next three climb back
  // by quarters. A frame follows each press because the button acts in a drawing pass.
  for (float expected : {0.25f, 0.5f, 0.75f, 1.0f}) {
    engine::DebugGui::PressButton("T");
    Frames(1);
    EXPECT_NEAR(Debugging::Events()->eventName.alpha, expected, 1e-4) << expected;
  }
  engine::DebugGui::PressButton("Hide");
  Frames(1);
  EXPECT_TRUE(Debugging::Events()->hidden);
  Call("Show Analytic Events");  // hidden: nothing happens
  engine::DebugGui::PressButton("Show");
  Frames(1);
  EXPECT_FALSE(Debugging::Events()->hidden);
  engine::DebugGui::PressButton("Close");
  Frames(2);
  EXPECT_EQ(Debugging::Events(), nullptr);
  EXPECT_FALSE(Debugging::IsAnalyticsOpen());
  // Nothing is expected after this: the check is that an event raised with the window gone goes
  // through without trouble.
  RaiseAnalytic("AFTER_CLOSE");
}

TEST_F(SdkDebugFixture, VersionIsTheAppVersionAndBuildNumber) {
  Start();
  // std::get throws if the command yields something other than text. Version "1.2" with build "34"
  // would read "1.2(34)".
  const auto version = std::get<std::string>(Command("Version").get());
  EXPECT_EQ(version, sdk::utilities::NativeUtilities::AppVersion() + "(" +
                         sdk::utilities::NativeUtilities::BuildNumber() + ")");
}

}  // namespace
}  // namespace consoletest
