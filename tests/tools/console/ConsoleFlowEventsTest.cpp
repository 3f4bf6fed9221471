// What the app's flow hears of the console's tools: each debug overlay as its object is made
// and removed (a refused second drawer makes nothing), and each popup's title as it shows.
#include "tests/tools/console/SdkDebugFixture.h"

namespace consoletest {
namespace {

TEST_F(SdkDebugFixture, OverlaysAndPopupsAnnounceThemselvesAsTheyComeAndGo) {
  ExpectErrors();
  Start();
  engine::ScopedConnections c;
  c += Debugging::OverlayDrawer::OverlayChanged.Subscribe([this](const std::string& object, bool shown) {
    journal.Add((shown ? "shown " : "removed ") + object);
  });
  c += popups::InGamePopups::PopupShown.Subscribe([this](const std::string& title) { journal.Add("popup " + title); });

  Call("Toggle FPS Counter");
  Call("Toggle TimeScale Display");
  Call("Toggle FPS Counter");
  Call("Show Config Values");
  Frames(2);
  {
    Debugging::OverlayDrawer first("Twin");
    Debugging::OverlayDrawer second("Twin");  // refused: nothing made, nothing heard
  }
  EXPECT_EQ(journal.entries(),
            (std::vector<std::string>{"shown ~FPS Counter", "shown ~TimeScaleDrawer", "removed ~FPS Counter",
                                      "popup SDK Configuration[1/11]", "shown ~Twin", "removed ~Twin"}));
}

}  // namespace
}  // namespace consoletest
