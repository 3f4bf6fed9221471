// Serialisable enum look-up by type name, and the floating overlays' screen borders with
// their refresh after a resolution change.
#include <gtest/gtest.h>

#include "game/framework/extensions/SerializableEnum.h"
#include "game/framework/managers/UIManager.h"
#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {

using MiniGameSystem::SerializableEnum;
using MiniGameSystem::UI::Overlays::Floating3DItemOverlayUIsHandler;

// Checks index look-up of registered enum values and the screen borders that an overlay handler
// publishes. An enum type is registered with its values under a name, and a SerializableEnum then
// turns an index and that name into a typed value, or into nothing plus a logged error. The
// overlay tests build a camera, an overlays parent and a handler, initialise the handler and read
// the borders from static members. Those statics belong to no single handler, so they hold the
// result of the last set-up or refresh.
enum class Hats { Cap = 0, Crown = 3, Helmet = 7 };

class SerializableEnumTest : public testsupport::EngineFixture {};

TEST_F(SerializableEnumTest, IndexPicksTheValuesInAscendingOrder) {
  // The values are listed out of order and have gaps, so index 1 has to mean the second smallest,
  // Crown (3), not the second one listed or the number 1.
  SerializableEnum::RegisterType<Hats>({Hats::Helmet, Hats::Cap, Hats::Crown}, "Game.Hats");
  for (auto [index, want] : {std::pair{0, Hats::Cap}, {1, Hats::Crown}, {2, Hats::Helmet}}) {
    auto value = SerializableEnum(index, "Game.Hats").ToEnum();
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(value->Is<Hats>());
    EXPECT_EQ(value->As<Hats>(), want);
  }
  SerializableEnum::RegisterType<Hats>({Hats::Cap});
  EXPECT_TRUE(SerializableEnum(0, MiniGameSystem::Utilities::TypeDisplayName(typeid(Hats))).ToEnum().has_value())
      << "the type's readable name by default";
}

TEST_F(SerializableEnumTest, UnknownTypeOrIndexIsLoggedAndGivesNothing) {
  ExpectErrors();
  SerializableEnum::RegisterType<Hats>({Hats::Cap, Hats::Crown}, "Game.Hats");
  EXPECT_FALSE(SerializableEnum(0, "Game.Shoes").ToEnum().has_value());
  // With two values registered, indexes 0 and 1 resolve and 2 is one past the end.
  EXPECT_FALSE(SerializableEnum(2, "Game.Hats").ToEnum().has_value());
  EXPECT_FALSE(SerializableEnum(-1, "Game.Hats").ToEnum().has_value());
  EXPECT_EQ(log.Errors().size(), 3u);
}

class OverlayBorders : public testsupport::EngineFixture {
 protected:
  Floating3DItemOverlayUIsHandler* MakeHandler() {
    auto* camObject = engine::GameObject::Create("OverlayCamera");
    camera = camObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 8;
    auto* parent = engine::GameObject::Create("FloatingOverlays");
    // The depth of 10 set here is the z at which the borders are expected.
    parent->transform()->SetPosition({0, 0, 10});
    auto* handlerObject = engine::GameObject::Create("Handler");
    handlerObject->transform()->SetLocalScale({2, 2, 2});
    auto* handler = handlerObject->AddComponent<Floating3DItemOverlayUIsHandler>();
    // Initialize is left to the caller, so a test can read the state before it or let the screen
    // manager run it.
    handler->_camera = camera;
    handler->_overlaysParent = parent->transform();
    return handler;
  }
  engine::Camera* camera = nullptr;
};

TEST_F(OverlayBorders, CornersAtTheParentsDistanceAndRatioAfterAResolutionChange) {
  auto* handler = MakeHandler();
  EXPECT_FLOAT_EQ(Floating3DItemOverlayUIsHandler::CurrentResolutionRatio, 1.0f);
  handler->Initialize();
  // The orthographic size is half the view height, so half the width is 8 * 1080 / 1920 = 4.5.
  const float halfWidth = 8.0f * 1080.0f / 1920.0f;
  EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportTopLeft.x, -halfWidth, 1e-3);
  EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportTopLeft.y, 8, 1e-3);
  EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportTopLeft.z, 10, 1e-3);
  EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportBottomRight.x, halfWidth, 1e-3);
  EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportBottomRight.y, -8, 1e-3);
  EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportHalfBottomRight.y, 0, 1e-3);
  EXPECT_FLOAT_EQ(Floating3DItemOverlayUIsHandler::ResolutionStartWidth(), 1080.0f);
  EXPECT_EQ(Floating3DItemOverlayUIsHandler::DefaultScale(), engine::Vector3(2.0f));

  // 540 is half the starting width of 1080, while 1000 is not half of 1920, so a ratio of exactly
  // 0.5 shows that widths are compared. The half width becomes 8 * 540 / 1000 = 4.32.
  engine::Screen::SetResolution(540, 1000, true);
  Floating3DItemOverlayUIsHandler::UpdateBorders();
  EXPECT_FLOAT_EQ(Floating3DItemOverlayUIsHandler::CurrentResolutionRatio, 0.5f);
  EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportBottomRight.x, 8.0f * 540.0f / 1000.0f, 1e-3);

  handler->SetActiveCurrentFloatingObject(false);
  EXPECT_FALSE(handler->_overlaysParent->gameObject()->activeSelf());
  EXPECT_EQ(handler->CameraUp(), engine::Vector3(0, 1, 0));
}

TEST_F(OverlayBorders, ScreenManagerInitialisesTheHandler) {
  auto* handler = MakeHandler();
  auto* root = engine::GameObject::Create("UIManager");
  auto* manager = root->AddComponent<MiniGameSystem::Managers::UIManager>();
  manager->_floating3DItemOverlayUIsHandler = handler;
  ExpectErrors();  // no panel is authored in this scene
  manager->Initialize();
  EXPECT_NEAR(Floating3DItemOverlayUIsHandler::ViewportTopLeft.y, 8, 1e-3);
}

}  // namespace
