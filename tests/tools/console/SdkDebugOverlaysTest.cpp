// The SDK debug overlays in the debug pass: their styles and rects, and the events window
// driven by touches (its buttons, held font buttons and filter field) as a tester drives it.
#include "platform/engine/DebugGui.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/services/analytics/AnalyticsPayloads.h"
#include "tests/tools/console/SdkDebugFixture.h"

namespace consoletest {
namespace {

using engine::DebugGui;

// A copy: the pass replaces what it drew at every frame.
DebugGui::Item Drawn(DebugGui::Kind kind, std::string_view text) {
  // EXPECT_NE does not end the function, so a missing item is reported by its text and an empty
  // one returned; the caller's own checks then fail without a null being read.
  const auto* item = DebugGui::Find(kind, text);
  EXPECT_NE(item, nullptr) << text;
  return item ? *item : DebugGui::Item{};
}

// The point comes from the latest pass, so the item must have been drawn by then, and callers run
// frames afterwards for the touch to take effect.
void TapItem(DebugGui::Kind kind, std::string_view text) {
  engine::TouchScript::Get().Tap(DebugGui::ScreenPoint(Drawn(kind, text).rect));
}

// The default is an empty object, for tests that need just the event's name.
void RaiseAnalytic(const std::string& name, sdk::SdkDictionary parameters = sdk::SdkDictionary::object()) {
  sdk::QuillopSDK::SendSDKEvent("InternalAnalytic_EventOccuredForAllPlatforms",
                                std::any(sdk::RoutedAnalyticEvent{name, std::move(parameters)}));
}

TEST_F(SdkDebugFixture, TheReadOutsAndTheRestartBoxDrawInTheirStyles) {
  ExpectErrors();
  Start();
  const float W = static_cast<float>(engine::Screen::width());
  Call("Toggle FPS Counter");
  Call("Show IronSrc Debugger");
  Frames(2);
  const auto fps = Drawn(DebugGui::Kind::Box, "0.0");
  // On a screen 1080 wide the box would start at 675 and be 360 wide, ending at 1035, short of the
  // right edge.
  EXPECT_EQ(fps.rect, (engine::Rect{W * 0.625f, 0, W / 3, 132}));
  EXPECT_EQ(fps.style.fontSize, 128);
  EXPECT_EQ(fps.style.background, engine::Color(0, 0, 0, 0.75f));
  EXPECT_FLOAT_EQ(fps.style.fixedWidth, W / 3);
  EXPECT_FLOAT_EQ(fps.style.fixedHeight, 132);

  const auto restart = Drawn(DebugGui::Kind::Box, "Please Re-Open The App");
  EXPECT_EQ(restart.style.textColor, engine::Color(1, 0, 1, 1));
  EXPECT_EQ(restart.style.background, engine::Color::Black());
  // Measured against the default box style instead of a fixed number, so the check follows that
  // style if it changes.
  EXPECT_EQ(restart.style.fontSize, 4 * engine::DebugGuiStyle::Box().EffectiveFontSize());
}

TEST_F(SdkDebugFixture, TheEventsWindowDrawsItsListInStylesInAScrollView) {
  Start();
  const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
  Call("Show Analytic Events");
  // The one parameter gives the event a second row, "level :" with the value "3" beside it.
  RaiseAnalytic("LEVEL_START", {{"level", 3}});
  Frames(1);
  const auto name = Drawn(DebugGui::Kind::Label, "LEVEL_START [00:00:00]");
  EXPECT_EQ(name.style.textColor, engine::Color(0, 1, 0, 1));
  EXPECT_TRUE(name.style.bold);
  EXPECT_EQ(name.style.fontSize, 32);
  const auto parameter = Drawn(DebugGui::Kind::Label, "level :");
  const auto value = Drawn(DebugGui::Kind::Label, "3");
  EXPECT_EQ(parameter.style.textColor, engine::Color(0, 1, 1, 1));
  EXPECT_EQ(parameter.style.fontSize, 26);
  EXPECT_FALSE(value.style.bold);
  EXPECT_EQ(value.style.fontSize, 24);
  EXPECT_EQ(value.rect.y, parameter.rect.y);  // one row
  EXPECT_GT(value.rect.x, parameter.rect.x);
  // The line is clipped to the scroll view, so a long list cannot draw over the controls around
  // it.
  EXPECT_EQ(name.clip, Drawn(DebugGui::Kind::ScrollView, "").rect);
  EXPECT_FLOAT_EQ(Drawn(DebugGui::Kind::ScrollView, "").rect.width, W * 0.8f);
  EXPECT_FLOAT_EQ(Drawn(DebugGui::Kind::ScrollBar, "").rect.width, W * 0.05f);

  const auto background = Drawn(DebugGui::Kind::Box, "");
  EXPECT_EQ(background.rect, (engine::Rect{0, 0, W, H}));
  EXPECT_EQ(background.style.background, engine::Color(0, 0, 0, 0.75f));
  const auto filterTitle = Drawn(DebugGui::Kind::Label, "Filter");
  EXPECT_TRUE(filterTitle.style.bold);
  // The field is looked up by its text, which is empty as long as no filter has been typed.
  const auto field = Drawn(DebugGui::Kind::TextField, "");
  EXPECT_EQ(field.style.fontSize, 64);
  EXPECT_EQ(field.style.alignment, engine::TextAnchor::MiddleLeft);
  EXPECT_FLOAT_EQ(field.rect.height, H * 0.04f);
  EXPECT_GT(field.rect.y, filterTitle.rect.y);
}

TEST_F(SdkDebugFixture, ATesterFiltersTheEventsWindowAndSizesItsTextByTouches) {
  Start();
  Call("Show Analytic Events");
  RaiseAnalytic("LEVEL_START");
  RaiseAnalytic("AD_INT_SHOW");
  Frames(1);
  auto& touch = engine::TouchScript::Get();
  // The tap has to give the field focus before the script types, hence the frames in between.
  TapItem(DebugGui::Kind::TextField, "");
  Frames(3);
  ASSERT_TRUE(touch.Load("0 type \"AD_\""));
  Frames(3);
  ASSERT_NE(Debugging::Events(), nullptr);
  EXPECT_EQ(Debugging::Events()->filter, "AD_");
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(Debugging::Events()->filtered.empty());
  for (const auto& e : Debugging::Events()->filtered) EXPECT_NE(e.name.find("AD_"), std::string::npos) << e.name;
  EXPECT_TRUE(DebugGui::Drew("AD_INT_SHOW [00:00:00]"));
  EXPECT_FALSE(DebugGui::Drew("LEVEL_START [00:00:00]"));

  // "T↑" held for four passes raises the three text sizes by four; "T↓" by touch lowers them.
  DebugGui::HoldButton("T\xE2\x86\x91", 4);
  Frames(4);
  // One point per pass: 32, 26 and 24 become 36, 30 and 28, so the sizes keep their distances.
  EXPECT_EQ(Debugging::Events()->eventName.fontSize, 36);
  EXPECT_EQ(Debugging::Events()->parameterName.fontSize, 30);
  EXPECT_EQ(Debugging::Events()->parameterValue.fontSize, 28);
  // A real touch held over two frames lowers 36 to 34. The two frames after the release would show
  // any further step, so the button must stop with the finger.
  touch.Press(0, DebugGui::ScreenPoint(Drawn(DebugGui::Kind::RepeatButton, "T\xE2\x86\x93").rect));
  Frames(2);
  touch.Release(0);
  Frames(2);
  EXPECT_EQ(Debugging::Events()->eventName.fontSize, 34);

  TapItem(DebugGui::Kind::Button, "Hide");
  Frames(3);
  EXPECT_TRUE(Debugging::Events()->hidden);
  // "Show" can be tapped because the frames since "Hide" have drawn it; the rect is taken from
  // that pass.
  TapItem(DebugGui::Kind::Button, "Show");
  Frames(3);
  EXPECT_FALSE(Debugging::Events()->hidden);
  TapItem(DebugGui::Kind::Button, "Close");
  Frames(3);
  EXPECT_EQ(Debugging::Events(), nullptr);
}

}  // namespace
}  // namespace consoletest
