// Every command of the system run through its own controls on the commands panel, by touches
// through the pointer router, with the effect each one has.
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/DebugGui.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/services/appplatform/AppPlatform.h"
#include "platform/services/mediation/MediationSdk.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/store/UserData.h"
#include "tests/tools/console/CommandsPanelFixture.h"

namespace consoletest {
namespace {

using panel::Block;
using panel::Texts;

// One row of the table below: the touches that work a command and the effect they must have. Rows
// share one panel and one app, so each starts from what the rows before it left behind. `touch`
// may hold checks too, for states that are gone again by the time `check` runs.
struct TouchCase {
  const char* command;
  // Goes into the failure trace only; nothing acts on it, so keep it in step with `touch` by hand.
  const char* inputs;
  // Returns nothing, as an ASSERT_ macro inside needs. Such a failure leaves only this function:
  // `check` and the later rows still run.
  std::function<void()> touch;
  std::function<void()> check;  // the effect
};

// Runs the table from top to bottom in one session, so the order of the rows is part of the test:
// the fake crash counts on the stop flag having been switched off, the getter in the analytics row
// on interstitials having been disabled, and the deletion ends with the application quitting.
TEST_F(CommandsPanelFixture, EverySystemCommandRunsThroughItsOwnControlsByTouches) {
  ExpectErrors();  // the fake crash
  StartWithSystemCommands();
  Advance(3);  // mediation has started
  Show();
  auto& t = touches;
  // Index 1 is the second text of a command's block, where a getter shows its result, for instance
  // "get result: False".
  const auto getterText = [](const std::string& label) { return Texts(Block(label)).at(1); };
  // Asked anew at each use, since Next and Close change what is open.
  const auto popups = [this] { return OpenPopups(); };

  const std::vector<TouchCase> cases = {
      {"Set Tracking Log Types", "every flag but trackLog set to True",
       [&] {
         // Each tap lands on the toggle reading False beside the named parameter and turns it
         // True. trackLog is left out and so stays False.
         for (const char* name : {"trackError:", "trackAssert:", "trackWarning:", "trackException:"}) t.TapText("False", name);
         t.TapText("Call", "Set Tracking Log Types");
       },
       [] {
         const auto all = igc::ConsoleLogTypeSet::All();
         // Error, Assert, Warning and Exception are bits 0, 1, 2 and 4, so the set is 1 + 2 + 4 +
         // 16 = 0x17, against 0x1F for all five.
         EXPECT_EQ(igc::InGameConsole::AllowedLogs(), igc::ConsoleLogTypeSet().With(igc::ConsoleLogType::Error)
                                                           .With(igc::ConsoleLogType::Assert)
                                                           .With(igc::ConsoleLogType::Warning)
                                                           .With(igc::ConsoleLogType::Exception));
         EXPECT_NE(igc::InGameConsole::AllowedLogs(), all);
       }},
      {"Set Buffered Log Count", "50 typed",
       [&] {
         t.TypeInto(panel::Find<engine::InputField>("Set Buffered Log Count"), "50");
         t.TapText("Call", "Set Buffered Log Count");
       },
       [] { EXPECT_EQ(igc::InGameConsole::MaxTrackedLogCount(), 50); }},
      {"Stop Tracking After An Exception", "Call Setter with False, then Call Getter",
       [&] {
         // The setter's toggle is not touched, so the value sent is its starting False. The getter
         // comes second to show that the panel reads the new value back.
         t.TapText("Call Setter", "Stop Tracking After An Exception");
         t.TapText("Call Getter", "Stop Tracking After An Exception");
       },
       [&] {
         EXPECT_FALSE(igc::InGameConsole::StopAfterAnyException());
         EXPECT_EQ(getterText("Stop Tracking After An Exception"), "get result: False");
       }},
      {"Incr Res, CurrentResolution", "Call, then Call Getter",
       [&] {
         t.TapText("Call", "Incr Res");
         t.TapText("Call Getter", "CurrentResolution");
       },
       [&] {
         EXPECT_EQ(engine::Screen::width(), 1350);
         EXPECT_EQ(engine::Screen::height(), 2400);
         EXPECT_EQ(getterText("CurrentResolution"), "get result: " + Debugging::Resolution());
       }},
      {"Decr Res", "Call", [&] { t.TapText("Call", "Decr Res"); },
       [] {
         // Measured after the row above has run: 1350 x 2400 becomes 810 x 1440, both 9:16.
         EXPECT_EQ(engine::Screen::width(), 810);
         EXPECT_EQ(engine::Screen::height(), 1440);
       }},
      {"Show Config Values", "Call, Next on the popup, Close",
       [&] {
         t.TapText("Call", "Show Config Values");
         ASSERT_EQ(popups().size(), 1u);
         EXPECT_EQ(popups()[0]->_titleText->text, "SDK Configuration[1/11]");
         auto* popupCanvas = popups()[0]->GetComponentInParent<engine::Canvas>();
         ASSERT_NE(popupCanvas, nullptr);
         // The popup has to sort above the console, or the next tap would not reach it.
         EXPECT_GT(popupCanvas->sortingOrder, igc::InGameConsoleViewManager::Canvas()->sortingOrder);
         t.TapText("Next");
         ASSERT_EQ(popups().size(), 1u);
         EXPECT_EQ(popups()[0]->_titleText->text, "SDK Configuration[2/11]") << "the tap reached the popup above the console";
         t.TapText("Close");
       },
       [&] { EXPECT_TRUE(popups().empty()); }},
      {"Copy User Id", "Call with a stored id",
       [&] {
         // Stored before the tap, because the command copies the id that the store holds by then.
         sdk::UserData::Save("USER_APP_WISE_UID", std::string("uid-777"));
         t.TapText("Call", "Copy User Id");
       },
       [] { EXPECT_EQ(engine::Clipboard::GetText(), "uid-777"); }},
      {"IronSource Validator", "Call", [&] { t.TapText("Call", "IronSource Validator"); },
       [] { EXPECT_EQ(ps::MediationSdk::Instance().calls().Count("ValidateIntegration"), 1u); }},
      {"Show IronSrc Debugger", "Call", [&] { t.TapText("Call", "Show IronSrc Debugger"); },
       [] {
         // The debugger does not open here: the command leaves a flag in the store and asks for a
         // re-open. The false given to Load as default makes a missing flag fail the check.
         EXPECT_TRUE(engine::DebugGui::Drew("Please Re-Open The App"));
         EXPECT_TRUE(sdk::UserData::Load<bool>("USER_MED_TEST_SUITE_STATUS", false));
       }},
      {"AreBannerAdsEnabled", "Call Setter with False, Call Getter, then True",
       [&] {
         t.TapText("Call Setter", "AreBannerAdsEnabled");
         t.TapText("Call Getter", "AreBannerAdsEnabled");
         // Checked here, halfway, since the second setter call below undoes it. The command speaks
         // of enabled and the SDK of disabled, so sending False must read as true.
         EXPECT_TRUE(sdk::QuillopSDK::AreBannerAdsDisabled());
         EXPECT_EQ(getterText("AreBannerAdsEnabled"), "get result: False");
         t.TapText("False", "AreBannerAdsEnabled");  // the setter's toggle
         t.TapText("Call Setter", "AreBannerAdsEnabled");
       },
       [] { EXPECT_FALSE(sdk::QuillopSDK::AreBannerAdsDisabled()); }},
      {"AreInterstitialAdsEnabled", "Call Setter with False", [&] { t.TapText("Call Setter", "AreInterstitialAdsEnabled"); },
       [] { EXPECT_TRUE(sdk::QuillopSDK::AreInterstitialAdsDisabled()); }},
      {"Show Analytic Events", "Call; a tap on the console while open; Close in the window",
       [&] {
         t.TapText("Call", "Show Analytic Events");
         ASSERT_NE(Debugging::Events(), nullptr);
         EXPECT_NE(engine::GameObject::Find("~BlockerCanvas"), nullptr);
         // The block just above: on the screen, under the blocker.
         auto* shown = panel::Find<engine::TextLabel>("AreInterstitialAdsEnabled", 1);
         // A marker: had the tap got through the blocker, the getter would have overwritten it
         // with a result.
         shown->text = "stale";
         t.TapText("Call Getter", "AreInterstitialAdsEnabled");
         EXPECT_EQ(shown->text, "stale") << "the blocker takes the console's touches";
         engine::DebugGui::PressButton("Close");
         // Gives the window and its blocker time to go before the same tap is tried again; this
         // time it must replace the marker.
         Frames(2);
         t.TapText("Call Getter", "AreInterstitialAdsEnabled");
       },
       [&] {
         EXPECT_EQ(Debugging::Events(), nullptr);
         EXPECT_EQ(engine::GameObject::Find("~BlockerCanvas"), nullptr);
         EXPECT_EQ(getterText("AreInterstitialAdsEnabled"), "get result: False");
       }},
      {"Firebase Log Level", "Error picked in the drop-down, then Call",
       [&] {
         // The caption shows the current choice, Verbose, and a tap on it opens the list.
         t.TapText("Verbose", "Firebase Log Level");
         auto* dropdown = panel::Find<engine::Dropdown>("Firebase Log Level");
         ASSERT_TRUE(dropdown->IsExpanded());
         EXPECT_EQ(dropdown->list()->GetComponent<engine::Canvas>()->sortingOrder, 32767);
         t.TapText("Error");
         EXPECT_FALSE(dropdown->IsExpanded());
         EXPECT_EQ(dropdown->captionText->text, "Error");
         t.TapText("Call", "Firebase Log Level");
       },
       [] { EXPECT_EQ(ps::AppPlatform::Instance().logLevel(), ps::AppPlatformLogLevel::Error); }},
      {"Crashlytics-FakeCrash", "Call", [&] { t.TapText("Call", "Crashlytics-FakeCrash"); },
       [&] {
         EXPECT_EQ(panel::LevelOf(log, "[IGNORE] CRASHLYTICS FAKE EXCEPTION"), engine::LogType::Exception);
         // Captured lines reach the list through the consumer thread, so the newest one has to be
         // waited for.
         EXPECT_TRUE(WaitFor([] { return LastCondition() == "[IGNORE] CRASHLYTICS FAKE EXCEPTION"; }));
         EXPECT_TRUE(igc::InGameConsole::IsAttached()) << "the stop flag is off: capture goes on";
       }},
      {"Toggle TimeScale Display", "Call", [&] { t.TapText("Call", "Toggle TimeScale Display"); },
       [&] {
         Frames(1);
         EXPECT_TRUE(Debugging::IsTimeScaleShown());
         EXPECT_TRUE(engine::DebugGui::Drew("1.0"));
       }},
      {"Toggle FPS Counter", "Call", [&] { t.TapText("Call", "Toggle FPS Counter"); },
       [&] {
         // A rate can be measured only over frames, so several pass before the figure is looked
         // for.
         Frames(12);
         EXPECT_TRUE(Debugging::IsFpsShown());
         EXPECT_TRUE(engine::DebugGui::Drew("60.0"));
       }},
      {"Version", "the panel hidden and shown again",
       [&] {
         // Emptied by hand so that only a refresh on showing the panel can put the version back.
         panel::Find<engine::TextLabel>("Version", 1)->text = "";
         Show(false);
         Show();
       },
       [&] { EXPECT_EQ(getterText("Version"), Debugging::AppVersion()); }},
      {"Delete User Data", "Call, last",
       [&] {
         sdk::UserData::Save("SOME_KEY", 3);
         // Forces the file onto the disk; otherwise its absence after the command would prove
         // nothing.
         sdk::UserData::ForceSyncSaveData();
         ASSERT_TRUE(std::filesystem::exists(sdk::UserData::DataPath()));
         t.TapText("Call", "Delete User Data");
       },
       [] {
         EXPECT_FALSE(std::filesystem::exists(sdk::UserData::DataPath())) << "the store file is gone";
         EXPECT_TRUE(engine::Application::isQuitting());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + ": " + c.inputs);
    c.touch();
    c.check();
  }
  // ExpectErrors() lets logged errors pass, so a control that the touches missed has to be looked
  // for here.
  EXPECT_FALSE(log.ContainsError("Touch script")) << "every control was found and on the screen";
}

}  // namespace
}  // namespace consoletest
