/*
 * Builds the art piece game's object tree in code and registers it as a template.
 * BuildArtPieceTemplate makes the parts the levels share and hands the manager one builder for
 * each sheet from ArtPieceLevels; a level's own tree is made only when its builder is called.
 * BuildLevel then assembles frame, brush and device and wires them into the level manager. Both
 * tools take the same ray layers and bounds, so a change to the painting's size or layer reaches
 * them through the constants here.
 */
#include "game/minigames/ArtPiece/ArtPieceTemplate.h"

#include <memory>
#include <string>

#include "game/minigames/ArtPiece/ArtPieceBrushController.h"
#include "game/minigames/ArtPiece/ArtPieceDeviceController.h"
#include "game/minigames/ArtPiece/ArtPieceFrameBehaviour.h"
#include "game/minigames/ArtPiece/ArtPieceHintBehaviour.h"
#include "game/minigames/ArtPiece/ArtPieceLevelManager.h"
#include "game/minigames/ArtPiece/ArtPieceMinigameManager.h"
#include "game/minigames/ArtPiece/ArtPiecePlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/paint/PaintChangeCounter.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/paint/SphereBrush.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::Hidden;
using Authoring::TriggerController;

namespace {

// ---- authored values (60 frames a second; the camera sees about 6.5 x 11.5 units at the
// painting's plane) ----
constexpr int FrameLayer = 8;  // what the pointer rays hit
constexpr float PaintingWidth = 4, PaintingHeight = 5;
// Each texel covers 4 / 40 = 0.1 units across and 5 / 25 = 0.2 units down, so the 0.45 eraser
// spans about nine columns and four and a half rows at its widest.
constexpr int DustTexelsX = 40, DustTexelsY = 25;  // a thousand texels
constexpr float EraserRadius = 0.45f;
constexpr float EmissionRate = 12;
constexpr float FillTime = 1;
constexpr float SpotRadius = 0.5f;
constexpr float ClipSeconds = 0.4f;
const Vector3 CameraPosition{0, 0, -10};
const Vector3 BrushRest{3, -4, -4};
const Vector3 DeviceRest{-3, -4, -4};

// Raycasts take a bit mask, not a layer number: layer 8 becomes 1 << 8 = 256, while a bare 8 would
// select layer 3.
int PlaneLayers() { return 1 << FrameLayer; }

// The direction both tools stand off the painting: towards the camera.
Transform* OffsetPlane(const char* name, Transform* parent) {
  auto* o = Child(name, parent);
  // Half a turn about y makes forward point to -z, where the camera stands, so a positive offset
  // in OffPainting moves the hit point towards the viewer.
  o->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
  return o->transform();
}

// The spot's volume stays its size while the spot pops, pulses and shrinks under the device:
// a device stopped at its edge stays inside.
ArtPieceHintBehaviour* BuildSpot(Transform* frame, const ArtPieceSpotSheet& sheet, int index) {
  auto* area = Child(("Spot_" + std::to_string(index)).c_str(), frame, Vector3(sheet.at.x, sheet.at.y, -0.02f));
  // Keeps the spot's volume off the board's layer, so pointer rays pass through it and reach the
  // board behind.
  area->layer = engine::LayerMask::IgnoreRaycast;
  auto* volume = area->AddComponent<engine::SphereCollider>();
  volume->isTrigger = true;
  volume->SetRadius(SpotRadius);
  auto* o = Child("Hint", area->transform());
  auto* spot = o->AddComponent<ArtPieceHintBehaviour>();
  spot->Strength = sheet.strength;
  spot->IsFake = sheet.fake;
  spot->_defaultColor = engine::Color(1, 1, 1, 0.8f);
  spot->_onTriggerColor = engine::Color(0.3f, 0.8f, 1, 1);
  auto* fill = Child("Fill", o->transform())->AddComponent<engine::SpriteRenderer>();
  // A material for each spot, so tinting one fill does not colour the others.
  fill->SetSharedMaterial(std::make_shared<engine::Material>("SpotFill"));
  spot->_fillSprite = fill;
  return spot;
}

// Stacks the painting in depth, where a smaller z is nearer to the camera: the board's front face
// at 0 (0.05 less half its 0.1 thickness), the dust at -0.01, the spots at -0.02 and the stamp at
// -0.05. Keep that order when moving a part.
ArtPieceFrameBehaviour* BuildFrame(Transform* level, const ArtPieceLevelSheet& sheet) {
  auto* o = Child("Frame", level);
  auto* frame = o->AddComponent<ArtPieceFrameBehaviour>();
  frame->_animation = AddAnimator(o, TriggerController("Frame", "Idle", {"Real_Correct", "Real_Wrong", "Fake_Correct", "Fake_Wrong"}, ClipSeconds));
  frame->_stampParent = Hidden("FakeStamp", o->transform(), Vector3(0, 0, -0.05f));
  // The board the rays hit reaches past the painting, so a finger off its edge still steers.
  auto* board = Child("Board", o->transform(), Vector3(0, 0, 0.05f));
  board->layer = FrameLayer;
  // At 8 x 10 units it reaches 2 units beyond each side and 2.5 above and below; clamping to
  // Bounds pulls such hits back to the edge.
  board->AddComponent<engine::BoxCollider>()->SetSize(Vector3(PaintingWidth * 2, PaintingHeight * 2, 0.1f));
  auto* dust = Child("Dust", o->transform(), Vector3(0, 0, -0.01f));
  dust->transform()->SetLocalScale(Vector3(PaintingWidth, PaintingHeight, 1));
  dust->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Quad);
  dust->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Dust"));
  auto* paintable = dust->AddComponent<engine::PaintableTexture>();
  paintable->width = DustTexelsX;
  paintable->height = DustTexelsY;
  auto* counter = dust->AddComponent<engine::PaintChangeCounter>();
  counter->paintableTexture = paintable;
  frame->_dustLayer = dust;
  frame->_dustChangeCounter = counter;
  int index = 0;
  // The list keeps the sheet's order: row 0 becomes Spot_0 and _hintBehaviours[0].
  for (const auto& spot : sheet.spots) frame->_hintBehaviours.push_back(BuildSpot(o->transform(), spot, index++));
  return frame;
}

// Gives the painting's edges about its centre: x from -2 to 2, y from -2.5 to 2.5. They fit only
// while the painting is centred on the world origin in x and y, since hit points are in world
// space.
void Bounds(float& minX, float& maxX, float& minY, float& maxY) {
  minX = -PaintingWidth / 2, maxX = PaintingWidth / 2, minY = -PaintingHeight / 2, maxY = PaintingHeight / 2;
}

// Builds the brush: one bool drives the animator both ways between Idle and Brushing, and the
// eraser and the puff are handed to the controller.
ArtPieceBrushController* BuildBrush(Transform* level) {
  auto* o = Child("Brush", level, BrushRest);
  auto* brush = o->AddComponent<ArtPieceBrushController>();
  auto controller = std::make_shared<engine::AnimatorController>("Brush");
  controller->AddBool(ArtPieceBrushController::BrushingParameter);
  const int idle = controller->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
  const int brushing = controller->AddState("Brushing", engine::AnimationClip::Create("Brushing", 0.5f, true));
  controller->AddTransition(idle, brushing).AddCondition(engine::AnimatorConditionMode::If, 0, ArtPieceBrushController::BrushingParameter);
  controller->AddTransition(brushing, idle).AddCondition(engine::AnimatorConditionMode::IfNot, 0, ArtPieceBrushController::BrushingParameter);
  brush->_animation = AddAnimator(o, controller);
  // The eraser sits on the painting, the brush's offset behind it.
  auto* eraser = Hidden("Eraser", o->transform(), Vector3(0, 0, ArtPieceBrushController::Offset));
  auto* sphere = eraser->AddComponent<engine::SphereBrush>();
  sphere->radius = EraserRadius;
  sphere->mode = engine::PaintMode::Erase;
  brush->_painterParent = eraser;
  auto* puff = Child("Puff", o->transform())->AddComponent<engine::ParticleSystem>();
  puff->main.playOnAwake = true;
  puff->main.loop = true;
  // The system plays from the start but emits nothing at rate 0, so particles appear only once the
  // rate is raised.
  puff->emission.rateOverTime = 0;
  brush->_puffParticle = puff;
  brush->_emissionRate = EmissionRate;
  brush->_rayLayers = PlaneLayers();
  brush->_plane = OffsetPlane("BrushPlane", level);
  Bounds(brush->_minX, brush->_maxX, brush->_minY, brush->_maxY);
  return brush;
}

ArtPieceDeviceController* BuildDevice(Transform* level) {
  auto* o = Child("Device", level, DeviceRest);
  o->layer = engine::LayerMask::IgnoreRaycast;
  // Zero scale keeps the device, its readings and its volume collapsed until something scales it
  // up; the children's positions below are local, so they are set as usual.
  o->transform()->SetLocalScale(Vector3(0.0f));
  // The volume reaches from the device to the painting.
  auto* volume = o->AddComponent<engine::BoxCollider>();
  volume->isTrigger = true;
  volume->SetCenter(Vector3(0, 0, ArtPieceDeviceController::PressOffset));
  volume->SetSize(Vector3(0.4f, 0.4f, 2));
  auto* device = o->AddComponent<ArtPieceDeviceController>();
  device->_triggerVolume = volume;
  device->_fillTime = FillTime;
  device->_text = Child("Reading", o->transform(), Vector3(0, 0.6f, 0))->AddComponent<engine::TextLabel3D>();
  auto* fill = Child("Gauge", o->transform(), Vector3(0, 0.3f, 0))->AddComponent<engine::SpriteRenderer>();
  fill->SetSharedMaterial(std::make_shared<engine::Material>("DeviceGauge"));
  device->_fillSprite = fill;
  device->_realParent = Hidden("Real", o->transform(), Vector3(-0.3f, -0.3f, 0));
  device->_fakeParent = Hidden("Fake", o->transform(), Vector3(0.3f, -0.3f, 0));
  // The poses hang from the level, not the device, so they stay put while the device moves and
  // scales.
  auto pose = [level](const char* name, float roll) {
    auto* p = Child(name, level);
    p->transform()->SetLocalEulerAngles(Vector3(0, 0, roll));
    return p->transform();
  };
  device->_playingPoseLefty = pose("PoseLefty", 15);
  device->_playingPoseRighty = pose("PoseRighty", -15);
  device->_rayLayers = PlaneLayers();
  device->_plane = OffsetPlane("DevicePlane", level);
  Bounds(device->_minX, device->_maxX, device->_minY, device->_maxY);
  return device;
}

GameObject* BuildLevel(Transform* parent, const ArtPieceLevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<ArtPieceLevelManager>();
  level->_frameBehaviour = BuildFrame(root->transform(), sheet);
  level->_brushController = BuildBrush(root->transform());
  level->_deviceController = BuildDevice(root->transform());
  return root;
}

}  // namespace

// The one source of level data. A row is a name and its spots, each as place, strength and fake;
// adding a row also means raising ArtPieceLevelCount, which the module reports without reading
// this list.
const std::vector<ArtPieceLevelSheet>& ArtPieceLevels() {
  static const std::vector<ArtPieceLevelSheet> levels = {
      {"Level_Landscape", {{{-1, 1.5f}, 60, false}, {{1, -1}, 75, false}}},
      {"Level_Portrait", {{{-1, 2}, 30, false}, {{1, 0.5f}, 88, true}, {{-0.5f, -1.5f}, 55, false}}},
      {"Level_StillLife", {{{-0.8f, 1}, 42.7f, false}, {{0.8f, -1}, 50, true}}},
  };
  return levels;
}

GameObject* BuildArtPieceTemplate(Transform* parent) {
  auto* root = GameObject::Create("ArtPiece", parent);
  // Switched off before the components are added, so the whole tree is wired while inactive.
  root->SetActive(false);
  auto* manager = root->AddComponent<ArtPieceMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::ArtPiece;
  manager->_endGameScore = 50;
  manager->_camera = Authoring::GameCamera(root->transform(), CameraPosition, 60);
  manager->_cameraAnimation = AddAnimator(manager->_camera->gameObject(), TriggerController("MiniGameCamera", "Still", {"Shake"}, ClipSeconds));
  manager->_canvas = Authoring::GameCanvas(root->transform());
  auto* canvas = manager->_canvas->transform();

  // The answer buttons, under the shared input until the decision stage switches it off.
  auto* decision = Element("Decision", canvas, Vector2(0, -600), Vector2(1000, 400));
  manager->_decisionStageAnimation = AddAnimator(decision, TriggerController("Decision", "Hidden", {"Enter", "RealTap", "FakeTap"}, ClipSeconds));
  auto button = [&](const char* name, float x, bool isFake) {
    auto* o = Element(name, decision->transform(), Vector2(x, 0), Vector2(400, 220));
    o->AddComponent<engine::Image>();
    // Captured by value, because the click comes after this function has returned.
    o->AddComponent<engine::Button>()->onClick.AddPersistent(manager, [manager, isFake] { manager->ButtonClicked(isFake); });
  };
  // Buttons 400 wide, centred at -250 and 250, cover -450 to -50 and 50 to 450, leaving a gap of
  // 100 inside the 1000-wide panel.
  button("Real", -250, false);
  button("Fake", 250, true);
  auto* aura = Element("RedAura", canvas, Vector2(0.0f), Vector2(1080, 1920));
  manager->_redAuraAnimation = AddAnimator(aura, TriggerController("RedAura", "Pulse", {}, ClipSeconds));
  aura->SetActive(false);
  // Added after the buttons so that it lies over them and gets the touches first.
  manager->_inputHandler = Authoring::DragArea(canvas);

  // Pairs an address such as MiniGames/ArtPiece/Level_Landscape with its builder; the lambda may
  // hold sheet by reference because the static list lives to the program's end.
  for (const auto& sheet : ArtPieceLevels())
    manager->_levelTemplates.push_back({std::string(ArtPieceTemplateAddress) + "/" + sheet.name,
                                        [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

// Only the root's address follows the argument; the levels keep addresses made from
// ArtPieceTemplateAddress.
void RegisterArtPieceTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildArtPieceTemplate(parent); });
}

MiniGameModule ArtPieceModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::ArtPiece;
  module.RegisterTemplate = &RegisterArtPieceTemplate;
  module.LevelCount = ArtPieceLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<ArtPiecePlayer, ArtPieceMinigameManager>;
  return module;
}

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
