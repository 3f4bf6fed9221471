/*
 * Runs the ratio fixer at chosen screen sizes and checks the position and field of view it gives
 * the camera. Each test sets the screen size, builds a camera and a fixer on one object with a
 * list of entries, calls Run and compares the camera with the entry that should have won. The size
 * has to be set before Run, which chooses the entry by it.
 */
#include "game/framework/screen/ScreenRatioFixer.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using MiniGameSystem::Utilities::DeviceScreenConfigures;
using MiniGameSystem::Utilities::IphoneAspectRatios;
using MiniGameSystem::Utilities::ScreenRatioFixer;

// The three entries differ in height, distance and field of view, so a wrong choice shows up in
// several values.
const DeviceScreenConfigures DefaultEntry{IphoneAspectRatios::Default, {0, 1, -10}, 60};
const DeviceScreenConfigures TallPhoneEntry{IphoneAspectRatios::IphoneXXsXrXsMax, {0, 2, -12}, 70};
const DeviceScreenConfigures TabletEntry{IphoneAspectRatios::AllIpads, {0, 3, -8}, 50};

class ScreenRatioFixerTest : public testsupport::EngineFixture {
 protected:
  ScreenRatioFixer* Fixer(std::vector<DeviceScreenConfigures> entries) {
    auto* object = engine::GameObject::Create("Camera");
    camera = object->AddComponent<engine::Camera>();
    // Neither this angle nor the position below occurs in an entry, so a camera that was left
    // alone can be told from one that was placed.
    camera->fieldOfView = 33;
    camera->transform()->SetPosition({5, 5, 5});
    auto* fixer = object->AddComponent<ScreenRatioFixer>();
    fixer->DeviceScreenConfigures = std::move(entries);
    return fixer;
  }
  void ExpectPlacedBy(const DeviceScreenConfigures& entry) const {
    const auto position = camera->transform()->position();
    EXPECT_FLOAT_EQ(position.x, entry.CameraPosition.x);
    EXPECT_FLOAT_EQ(position.y, entry.CameraPosition.y);
    EXPECT_FLOAT_EQ(position.z, entry.CameraPosition.z);
    EXPECT_FLOAT_EQ(camera->fieldOfView, entry.FieldOfView);
  }
  // Filled in by Fixer, which must therefore run before ExpectPlacedBy.
  engine::Camera* camera = nullptr;
};

struct SizeCase {
  const char* name;
  int width;
  int height;
  IphoneAspectRatios expected;
};

class ScreenSizeClassTest : public ScreenRatioFixerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ScreenSizeClassTest, PlacesTheCameraByTheEntryOfTheSizesClass) {
  const auto& c = GetParam();
  engine::Screen::SetSize(c.width, c.height);
  auto* fixer = Fixer({DefaultEntry, TallPhoneEntry, TabletEntry});
  fixer->Run();
  // Any class other than Default and AllIpads falls through to the tall phone entry, so a row for
  // a further class needs its own branch here.
  const auto& expected = c.expected == IphoneAspectRatios::Default
                             ? DefaultEntry
                             : (c.expected == IphoneAspectRatios::AllIpads ? TabletEntry : TallPhoneEntry);
  ExpectPlacedBy(expected);
}

// Width and height are not interchangeable: 1242x2688 is a tall phone, while 2688x1242 falls back
// to Default, as does the unlisted 720x1280. The names become part of the test names, so they must
// be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    KnownAndUnknownSizes, ScreenSizeClassTest,
    ::testing::Values(SizeCase{"Phone1080x1920", 1080, 1920, IphoneAspectRatios::Default},
                      SizeCase{"Tall1125x2436", 1125, 2436, IphoneAspectRatios::IphoneXXsXrXsMax},
                      SizeCase{"Tall828x1792", 828, 1792, IphoneAspectRatios::IphoneXXsXrXsMax},
                      SizeCase{"Tall1242x2688", 1242, 2688, IphoneAspectRatios::IphoneXXsXrXsMax},
                      SizeCase{"Tablet1536x2048", 1536, 2048, IphoneAspectRatios::AllIpads},
                      SizeCase{"Tablet2048x2732", 2048, 2732, IphoneAspectRatios::AllIpads},
                      SizeCase{"Tablet1668x2234", 1668, 2234, IphoneAspectRatios::AllIpads},
                      SizeCase{"Unknown720x1280", 720, 1280, IphoneAspectRatios::Default},
                      SizeCase{"SwappedAxes2688x1242", 2688, 1242, IphoneAspectRatios::Default}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenRatioFixerTest, AClassWithoutAnEntryUsesTheDefaultEntry) {
  engine::Screen::SetSize(1242, 2688);
  // The default entry stands second, which shows that it is found by its class and not by its
  // place in the list.
  auto* fixer = Fixer({TabletEntry, DefaultEntry});
  fixer->Run();
  ExpectPlacedBy(DefaultEntry);
}

TEST_F(ScreenRatioFixerTest, ASecondEntryOfAClassIsRefusedAndTheFirstStays) {
  ExpectErrors();
  engine::Screen::SetSize(1536, 2048);
  auto second = TabletEntry;
  // The two tablet entries differ only in this value, so a field of view of 50 instead of 90
  // proves that the first one was kept.
  second.FieldOfView = 90;
  auto* fixer = Fixer({DefaultEntry, TabletEntry, second});
  fixer->Run();
  EXPECT_TRUE(log.ContainsError("more than one entry"));
  ExpectPlacedBy(TabletEntry);
}

TEST_F(ScreenRatioFixerTest, WithoutADefaultEntryAnUnlistedClassLeavesTheCamera) {
  ExpectErrors();
  engine::Screen::SetSize(720, 1280);
  auto* fixer = Fixer({TabletEntry});
  fixer->Run();
  EXPECT_TRUE(log.ContainsError("no Default entry"));
  // Wraps the camera's starting values in an entry, so the shared check can confirm that Run
  // changed nothing.
  ExpectPlacedBy(DeviceScreenConfigures{IphoneAspectRatios::Default, {5, 5, 5}, 33});
}

}  // namespace
