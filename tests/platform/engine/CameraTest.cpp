// Camera projections against hand-computed pixels (1080 x 1920 screen, origin bottom left,
// y up), rays through the screen, points behind the camera, the main camera, and the
// collider pick that pointer routing uses.
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RenderState.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Compares the three components with one tolerance. For a screen point x and y are pixels and z is
// the depth in world units, so the tolerance covers both.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

class Cameras : public testsupport::EngineFixture {
 protected:
  // Gives the camera an object of its own, so a test can tag, move or deactivate one camera
  // without touching the others.
  Camera* MakeCamera(const std::string& name, Vector3 at = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<Camera>();
  }
};

// Vertical field of view 60 degrees, aspect 1080 / 1920: a point (1, 2, 10) in front of the
// camera lands at x = 540 + 540 * 1 / (10 tan 30 * 0.5625) = 706.28 and
// y = 960 + 960 * 2 / (10 tan 30) = 1292.55.
TEST_F(Cameras, PerspectiveProjectsOffCentrePointsToHandComputedPixels) {
  Camera* cam = MakeCamera("Main");
  cam->fieldOfView = 60;
  ExpectVec(cam->WorldToScreenPoint({1, 2, 10}), {706.28f, 1292.55f, 10}, 0.02f);
  // The point mirrored through the view axis lands mirrored about the screen centre, at the same
  // depth.
  ExpectVec(cam->WorldToScreenPoint({-1, -2, 10}), {1080 - 706.28f, 1920 - 1292.55f, 10}, 0.02f);
  ExpectVec(cam->WorldToViewportPoint({0, 0, 4}), {0.5f, 0.5f, 4}, 1e-5f);
  // Back again, at the same depth.
  ExpectVec(cam->ScreenToWorldPoint({706.28f, 1292.55f, 10}), {1, 2, 10}, 1e-3f);
  // The z of a viewport or screen point is the distance in front of the camera, so the centre at
  // depth 7 is 7 units straight ahead.
  ExpectVec(cam->ViewportToWorldPoint({0.5f, 0.5f, 7}), {0, 0, 7}, 1e-5f);
}

// Orthographic size 5 (half height), so the view is 10 high and 5.625 wide: a point
// (2, 3) lands at x = 540 + 2 / 11.25 * 1080 = 924 and y = 960 + 3 / 10 * 1920 = 1536.
TEST_F(Cameras, OrthographicProjectsOffCentrePointsToHandComputedPixels) {
  Camera* cam = MakeCamera("Ortho", {0, 0, -10});
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // The camera stands at z = -10, so a point at z = 0 has depth 10, and one at z = 20 has depth
  // 30.
  ExpectVec(cam->WorldToScreenPoint({2, 3, 0}), {924, 1536, 10}, 0.01f);
  ExpectVec(cam->WorldToScreenPoint({2, 3, 20}), {924, 1536, 30}, 0.01f);  // depth does not shrink it
  // Orthographic rays run parallel to the view direction. The pixel shifts the ray's origin on the
  // near plane and leaves its direction alone.
  Ray ray = cam->ScreenPointToRay({924, 1536, 0});
  ExpectVec(ray.direction, {0, 0, 1}, 1e-6f);
  ExpectVec(ray.origin, {2, 3, -10 + cam->nearClipPlane}, 1e-4f);
  // The bottom-left corner is half a view from the centre: 5 × 0.5625 = 2.8125 to the left and 5
  // down.
  ExpectVec(cam->ScreenToWorldPoint({0, 0, 10}), {-2.8125f, -5, 0}, 1e-4f);
}

TEST_F(Cameras, TurnedCameraKeepsItsRightAndUp) {
  // Turned 90 degrees about y (left-handed), the camera looks along +x and its right is -z.
  Camera* cam = MakeCamera("Turned");
  cam->transform()->SetEulerAngles({0, 90, 0});
  // Seen from the turned camera the point is 10 ahead, 1 up and 1 to the right, so it must land
  // above and right of the centre at depth 10.
  Vector3 p = cam->WorldToScreenPoint({10, 1, -1});
  EXPECT_GT(p.x, 540);
  EXPECT_GT(p.y, 960);
  EXPECT_NEAR(p.z, 10, 1e-4f);
}

TEST_F(Cameras, ScreenPointToRayThroughTheCorners) {
  // Raised by 1 so that the ray's origin shows whether the camera's position is added.
  Camera* cam = MakeCamera("Main", {0, 1, 0});
  // Bottom-left corner: direction (-tan30 * 0.5625, -tan30, 1), normalised.
  Ray bl = cam->ScreenPointToRay({0, 0, 0});
  // tan 30 is 0.57735 and times 0.5625 is 0.32476. The vector has length 1.1995, and dividing by
  // that gives these components.
  ExpectVec(bl.direction, {-0.270746f, -0.481325f, 0.833680f}, 1e-5f);
  // The ray starts on the near plane at depth 0.3, not at the camera: 0.3 × 0.32476 = 0.0974 and
  // 0.3 × 0.57735 = 0.1732.
  ExpectVec(bl.origin, Vector3(0, 1, 0) + Vector3(-0.0974279f, -0.173205f, 0.3f), 1e-5f);
  Ray tr = cam->ScreenPointToRay({1080, 1920, 0});
  ExpectVec(tr.direction, {0.270746f, 0.481325f, 0.833680f}, 1e-5f);
  // A point along the corner ray projects back onto the corner pixel.
  ExpectVec(cam->WorldToScreenPoint(bl.GetPoint(5)), {0, 0, bl.GetPoint(5).z}, 1e-2f);
  Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0});
  ExpectVec(centre.direction, {0, 0, 1}, 1e-6f);
}

TEST_F(Cameras, PointBehindTheCameraIsReportedAsBehind) {
  Camera* cam = MakeCamera("Main");
  Vector3 front = cam->WorldToScreenPoint({1, 2, 10});
  Vector3 behind = cam->WorldToScreenPoint({1, 2, -10});
  // The sign of z is how a caller tells a point behind the camera from a visible one.
  EXPECT_LT(behind.z, 0);
  EXPECT_FALSE(std::abs(behind.x - front.x) < 1 && std::abs(behind.y - front.y) < 1)
      << "a point behind is not projected as if it were in front";
  // At depth zero the perspective divide has no finite result, so this case must be handled apart
  // and still give usable numbers.
  Vector3 onPlane = cam->WorldToScreenPoint({1, 2, 0});
  EXPECT_TRUE(std::isfinite(onPlane.x) && std::isfinite(onPlane.y));
  EXPECT_FLOAT_EQ(onPlane.z, 0);
}

TEST_F(Cameras, TargetTextureSetsThePixelSize) {
  Camera* cam = MakeCamera("Snapshot");
  EXPECT_EQ(cam->pixelWidth(), 1080);
  EXPECT_EQ(cam->pixelHeight(), 1920);
  auto rt = std::make_shared<RenderTexture>(200, 100, 16);
  // From here the pixel size and the aspect come from the texture and no longer from the screen.
  cam->targetTexture = rt;
  EXPECT_EQ(cam->pixelWidth(), 200);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  ExpectVec(cam->ViewportToScreenPoint({1, 1, 0}), {200, 100, 0}, 1e-5f);
  cam->Render();
  cam->Render();
  // Both calls count, although no frame runs between them. The texture and the global render
  // record must agree on two.
  EXPECT_EQ(rt->renderCount(), 2);
  EXPECT_EQ(rt->lastCameraName(), "Snapshot");
  ASSERT_EQ(RenderState::Current().renders.size(), 2u);
  EXPECT_EQ(RenderState::Current().renders[0].target, "RenderTexture");
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  // Made first but left untagged, so creation order alone would give the wrong camera.
  Camera* other = MakeCamera("Other");
  Camera* first = MakeCamera("First");
  first->gameObject()->tag = "MainCamera";
  Camera* second = MakeCamera("Second");
  second->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // A disabled camera and a camera on an inactive object are both left out of the list.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
  first->SetEnabled(true);
  // Enabling the first camera again gives it back its place ahead of the second, which is still
  // inactive.
  EXPECT_EQ(Camera::main(), first);
}

TEST_F(Cameras, ScreenResolutionChangesKeepTheDisplayResolution) {
  EXPECT_EQ(Screen::currentResolution().ToString(), "1080 x 1920 @ 60Hz");
  Screen::SetResolution(540, 960, true);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  // The window size changes, but the current resolution goes on describing the display.
  EXPECT_EQ(Screen::currentResolution().width, 1080);
  EXPECT_EQ(Screen::resolutionChangeCount(), 1);
  Camera* cam = MakeCamera("Main");
  EXPECT_EQ(cam->pixelWidth(), 540);
  ExpectErrors();
  // A width of zero is refused with an error, and the earlier size stays in force.
  Screen::SetResolution(0, 960, true);
  EXPECT_EQ(Screen::width(), 540);
}

class Pick : public Cameras {
 protected:
  // The target stays at the origin, 10 units in front of the camera, so the screen centre looks
  // straight at it.
  void SetUp() override {
    Cameras::SetUp();
    cam = MakeCamera("Main", {0, 0, -10});
    cam->gameObject()->AddComponent<PhysicsRaycaster>();
    target = GameObject::Create("Target");
    target->AddComponent<BoxCollider>();
  }
  Camera* cam = nullptr;
  GameObject* target = nullptr;
};

TEST_F(Pick, HitsTheColliderUnderTheScreenPoint) {
  auto hit = Physics::PickCollider(*cam, {540, 960});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), target);
  // The hit point lies on the face turned to the camera, half a unit in front of the box's centre.
  EXPECT_NEAR(hit->point.z, -0.5f, 1e-4f);
  EXPECT_FALSE(Physics::PickCollider(*cam, {100, 100}));
  // Off centre: the box moved to where a screen point looks.
  Vector3 at = cam->ScreenToWorldPoint({800, 300, 10});
  target->transform()->SetPosition(at);
  auto offCentre = Physics::PickCollider(*cam, {800, 300});
  ASSERT_TRUE(offCentre);
  EXPECT_EQ(offCentre->gameObject(), target);
}

TEST_F(Pick, HonoursTheMaskAndTheCameraCullingMask) {
  target->layer = 8;
  EXPECT_FALSE(Physics::PickCollider(*cam, {540, 960}, ~(1 << 8)));
  EXPECT_TRUE(Physics::PickCollider(*cam, {540, 960}, 1 << 8));
  // The camera's culling mask applies on top of the mask passed in, so an object the camera does
  // not draw cannot be picked either.
  cam->cullingMask = ~(1 << 8);
  EXPECT_FALSE(Physics::PickCollider(*cam, {540, 960}, 1 << 8));
  auto* raycaster = cam->GetComponent<PhysicsRaycaster>();
  // Draws everything again, so that the raycaster's own event mask decides the next two results.
  cam->cullingMask = LayerMask::Everything;
  raycaster->eventMask = 1 << 8;
  EXPECT_TRUE(raycaster->Raycast({540, 960}));
  // Admits layer 0 alone, which leaves out the target on layer 8.
  raycaster->eventMask = 1;
  EXPECT_FALSE(raycaster->Raycast({540, 960}));
}

TEST_F(Pick, StaysWithinTheScreenAndTheClipPlanes) {
  // One pixel left of the screen here, and one above its 1920 height in the next line.
  EXPECT_FALSE(Physics::PickCollider(*cam, {-1, 960}));
  EXPECT_FALSE(Physics::PickCollider(*cam, {540, 1921}));
  cam->farClipPlane = 9.0f;  // the box face is 9.5 from the camera
  EXPECT_FALSE(Physics::PickCollider(*cam, {540, 960}));
  // Back in range, so the disabled camera is the one reason left for the last miss.
  cam->farClipPlane = 100.0f;
  cam->SetEnabled(false);
  EXPECT_FALSE(Physics::PickCollider(*cam, {540, 960}));
}

TEST_F(Pick, RaycastersComeHighestDepthFirst) {
  Camera* ui = MakeCamera("Overlay");
  ui->depth = 5;
  ui->gameObject()->AddComponent<PhysicsRaycaster>();
  Camera* low = MakeCamera("Low");
  low->depth = -1;
  low->gameObject()->AddComponent<PhysicsRaycaster>();
  // Has the highest depth of all, but without a raycaster it must not appear in the order.
  MakeCamera("NoRaycaster")->depth = 10;
  auto order = PhysicsRaycaster::ByDepth();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0]->eventCamera(), ui);
  EXPECT_EQ(order[1]->eventCamera(), cam);
  EXPECT_EQ(order[2]->eventCamera(), low);
  ui->SetEnabled(false);
  // Disabling a camera takes its raycaster out of the order too.
  EXPECT_EQ(PhysicsRaycaster::ByDepth().size(), 2u);
}

}  // namespace
