// The element the player last touched reaches the analytics events with game progress
// ("TriggerAction"), through the real scene and the engine's pointer routing.
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/TouchScript.h"
#include "sdk/core/QuillopSDK.h"
#include "tests/scene/GameSceneFixture.h"

namespace scenetest {
namespace {

class TouchedElementAnalytics : public GameSceneFixture {
 protected:
  // The analytics events named so, in order.
  std::vector<nlohmann::json> Named(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (auto& e : AnalyticsEvents())
      if (e["name"] == name) found.push_back(std::move(e));
    return found;
  }
};

TEST_F(TouchedElementAnalytics, ATappedButtonNamesEveryLaterEventWithGameProgress) {
  StartScene();
  int starts = 0;
  LevelManager::LevelSessionStarted.Subscribe([&] { ++starts; });
  ASSERT_TRUE(AdvanceUntil([&] { return starts == 1; }, 30));
  Advance(2.0);  // the loading screen has gone
  ASSERT_FALSE(Named("SDK_LevelStart").empty());
  EXPECT_EQ(Parameter(Named("SDK_LevelStart")[0], "TriggerAction"), "[NO_CLICKS_YET]") << "no touch yet";

  auto* button = scene->canvas.panel->_refreshLevelButton->gameObject();
  const std::string path = button->parentObject()->name + "/" + button->name;
  ASSERT_TRUE(engine::TouchScript::Get().Tap(button));
  ASSERT_TRUE(AdvanceUntil([&] { return !Named("UI_Button_Refresh").empty(); }, 2)) << "the tap reached the button";
  EXPECT_EQ(Parameter(Named("UI_Button_Refresh")[0], "TriggerAction"), path);

  ASSERT_TRUE(AdvanceUntil([&] { return Named("SDK_LevelStart").size() == 2; }, 30)) << "the restarted level";
  const std::string restartedStart = Parameter(Named("SDK_LevelStart")[1], "TriggerAction");
  EXPECT_TRUE(restartedStart == path || restartedStart == "[CachedTrack(Up)]" + path) << restartedStart;
  Advance(1.0);  // the finger has long gone: the name the lifted touch left
  com::quillop::sdk::QuillopSDK::SendAnalyticEvent("Probe", nullptr, {{"WithGameProgress", true}});
  Frames(1);
  ASSERT_FALSE(Named("Probe").empty());
  EXPECT_EQ(Parameter(Named("Probe")[0], "TriggerAction"), "[CachedTrack(Up)]" + path);
}

}  // namespace
}  // namespace scenetest
