// The no-connection popup through the real scene: a restart while the level waits for the
// internet never leaves the popup (and its full-screen blocker) behind once it is back.
#include <fstream>
#include <ostream>

#include "game/framework/managers/MiniGameManager.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/Application.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "sdk/core/QuillopSDK.h"
#include "tests/scene/GameSceneFixture.h"
#include "tests/support/RaiseEvent.h"

namespace scenetest {
namespace {

using com::quillop::sdk::QuillopSDK;
using engine::NetworkReachability;

// The way the second restart is made. The first one goes through the game panel in each case.
enum class RestartBy { GamePanel, SecondChance, ThroughAShowingInterstitial };

struct RestartCase {
  const char* name;
  RestartBy restart;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }

class RestartDuringTheNoConnectionWait : public GameSceneFixture, public ::testing::WithParamInterface<RestartCase> {
 protected:
  // SecondChance calls the mini-game manager directly, while the other two values raise the
  // panel's restart event. ThroughAShowingInterstitial therefore differs from GamePanel just in
  // the ad set-up and waits around the call.
  void RestartLevel(RestartBy how) {
    if (how == RestartBy::SecondChance)
      Managers::MiniGameSystemManager::CurrentMiniGameManager->RestartMiniGame();
    else
      testsupport::RaiseEvent(UI::Panels::GamePanelUI::RestartLevelClicked);
  }
  bool PopupOpen() const { return scene->canvas.noConnectionPopup->IsOpen(); }
  int loads = 0;
};

TEST_P(RestartDuringTheNoConnectionWait, ClosesThePopupOnceTheInternetIsBack) {
  const auto how = GetParam().restart;
  // Written before StartScene so that the setting is on disk when the game starts. The temporary
  // stream closes at the end of the statement.
  if (how == RestartBy::ThroughAShowingInterstitial)  // every level change may show one
    std::ofstream(DataFolder() / "sdk-config.json") << R"({"INT_INTERSTITIAL_SHOW_GAP": 0})";
  StartScene();
  LevelManager::LevelDataLoaded.Subscribe([this](bool) { ++loads; });
  ASSERT_TRUE(AdvanceUntil([this] { return loads == 1; }, 30));
  Advance(3.0);

  // The connection has to drop before the restart, because the popup is expected from the reload.
  engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
  RestartLevel(RestartBy::GamePanel);
  ASSERT_TRUE(AdvanceUntil([this] { return PopupOpen(); }, 10)) << "the reloaded level waits for the internet";

  if (how == RestartBy::ThroughAShowingInterstitial) {
    ASSERT_TRUE(AdvanceUntil([] { return QuillopSDK::IsInterstitialAdReady(); }, 10));
  }
  RestartLevel(how);
  // Load 1 was the first level and load 2 the reload that opened the popup. A count still at 2
  // after two frames shows that the second restart has not loaded yet.
  if (how == RestartBy::ThroughAShowingInterstitial) {
    Frames(2);
    ASSERT_EQ(loads, 2) << "the gate waits for the interstitial";
  }
  engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  // Load 3 belongs to the second restart, so the popup is judged after both restarts have run
  // their course.
  ASSERT_TRUE(AdvanceUntil([this] { return loads == 3; }, 15));
  Frames(2);
  EXPECT_FALSE(PopupOpen());
  // A closed popup could still leave its blocker in place, so the raycast at the button's own
  // screen point must hit the button itself.
  auto* restart = scene->canvas.panel->_refreshLevelButton->gameObject();
  const auto point = engine::TouchScript::ScreenPointOf(restart);
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(engine::PointerRouter::Get()->Raycast(*point).gameObject.Get(), restart) << "nothing holds the touches";
}

INSTANTIATE_TEST_SUITE_P(
    Restarts, RestartDuringTheNoConnectionWait,
    ::testing::Values(RestartCase{"GamePanel", RestartBy::GamePanel}, RestartCase{"SecondChance", RestartBy::SecondChance},
                      RestartCase{"ThroughAShowingInterstitial", RestartBy::ThroughAShowingInterstitial}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenetest
