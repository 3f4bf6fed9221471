/*
 * Builds the mini-game's object tree in code and wires its components to one another. The root is
 * made inactive first; then come the camera, canvas, decision, tape and head, and last one subtree
 * for each row of the level table. Registration hands the builder to the asset registry under an
 * address, and the module record gathers that registration, the level count and the scripted
 * player for the framework.
 */
#include "game/minigames/TapeMeasure/TapeMeasureTemplate.h"

#include <string>
#include <vector>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/TapeMeasure/Measure_Minigame.h"
#include "game/minigames/TapeMeasure/TapeMeasurePlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the view is 1080 x 1920) ----
// The camera looks along +z at the object (z 0); the tape moves on the plane z = -0.5, where
// the points are.
const Vector3 CameraPosition{0, 0, -10};
constexpr float TapeZ = -0.5f;
// Home must lie inside the clamp bounds below; here x -2.5 is within 3 and y -4.5 within 5.
const Vector3 TapeHome{-2.5f, -4.5f, TapeZ};
// The bounds leave room to pull past the points: the widest level has its points at x 2 and -2,
// the tallest at y 2.25 and -2.25.
constexpr float XClamp = 3;
constexpr float DownClamp = -5;
constexpr float UpClamp = 5;
constexpr float SmoothDampTime = 0.08f;
// Must exceed the longest distance between a pair of points, which is 4.5 in the level table, or
// the head could not reach the far end.
constexpr float MaxDistance = 6;
constexpr float DistanceToExtend = 1;
constexpr float PieceSpacing = 0.25f;
constexpr int PieceCount = 28;  // out to 6.75, past the head's reach
constexpr float HeadRadius = 0.15f;
const Vector3 PointSize{0.5f, 0.5f, 0.5f};
constexpr float ClipSeconds = 0.5f;
const Vector2 ButtonSize{400, 220};

// One level: the object's size, which also sets how far apart its points lie, and whether Real is
// the right answer.
struct LevelSheet {
  const char* name;
  float width;
  float height;
  bool real;
};

// The table is built on first use and shared from then on. TapeMeasureLevelCount in the header is
// a separate constant, so a row added or removed here means changing it too.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Painting", 4.0f, 3.0f, true},
      {"Level_Bag", 3.0f, 4.5f, false},
      {"Level_Box", 3.5f, 2.5f, true},
  };
  return levels;
}

engine::TextLabel3D* Label(const char* name, Transform* parent, const Vector3& at) {
  auto* label = Child(name, parent, at)->AddComponent<engine::TextLabel3D>();
  label->text = "0.0";
  return label;
}

Measure_SnapPoint* Point(const char* name, Transform* level, const Vector3& at, Dimension dimension) {
  auto* o = Child(name, level, at);
  auto* collider = o->AddComponent<engine::BoxCollider>();
  collider->SetSize(PointSize);
  collider->isTrigger = true;
  auto* point = o->AddComponent<Measure_SnapPoint>();
  point->_collider = collider;
  point->_dimension = dimension;
  point->_circle = Child("Circle", o->transform());
  point->_tapeSnapTransform = Child("Snap", o->transform())->transform();
  return point;
}

// The two points of a dimension, each other's counterpart, each snap transform's +x toward
// the other end.
void Couple(Measure_SnapPoint* a, Measure_SnapPoint* b) {
  a->_counterCouple = b;
  b->_counterCouple = a;
  // Both points must already be placed, since the direction comes from their positions. For a
  // width from x -2 to 2 it is (4, 0, 0): the left snap keeps its rotation and the right one makes
  // a half turn. For a height, the bottom snap turns a quarter turn, so that +x points up.
  const Vector3 ab = b->transform()->position() - a->transform()->position();
  a->_tapeSnapTransform->SetRotation(engine::Quat::FromToRotation(engine::Vectors::Right, ab));
  b->_tapeSnapTransform->SetRotation(engine::Quat::FromToRotation(engine::Vectors::Right, -ab));
}

Measure_Level* BuildLevel(Transform* parent, const LevelSheet& sheet, Measure_Gameplay* gameplay) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<Measure_Level>();
  level->isReal = sheet.real;
  level->_gameplay = gameplay;
  level->_objectCenter = Child("ObjectCenter", root->transform())->transform();
  // Centred at z 0.2 with depth 0.4, a unit shape spans z 0 to 0.4, which keeps its front behind
  // the points at -0.5.
  Child("Object", root->transform(), {0, 0, 0.2f})->transform()->SetLocalScale(Vector3(sheet.width, sheet.height, 0.4f));
  // Each pair sits half a size either side of the centre: a 4 by 3 object has points at x -2 and
  // 2, and at y -1.5 and 1.5.
  auto* left = Point("WidthLeft", root->transform(), {-sheet.width / 2, 0, TapeZ}, Dimension::Width);
  auto* right = Point("WidthRight", root->transform(), {sheet.width / 2, 0, TapeZ}, Dimension::Width);
  auto* bottom = Point("HeightBottom", root->transform(), {0, -sheet.height / 2, TapeZ}, Dimension::Height);
  auto* top = Point("HeightTop", root->transform(), {0, sheet.height / 2, TapeZ}, Dimension::Height);
  Couple(left, right);
  Couple(bottom, top);
  // The order matters: the scripted player takes indices 0 and 2 as the starting points of the
  // width and the height.
  for (auto* p : {left, right, bottom, top}) level->_points.emplace_back(p);
  auto* clipObject = Child("ClipBoard", root->transform(), {2.2f, 3.6f, -1});
  auto* clip = clipObject->AddComponent<Measure_ClipBoard>();
  clip->_widthText = Label("Width", clipObject->transform(), {0, 0.3f, 0});
  clip->_heightText = Label("Height", clipObject->transform(), {0, -0.3f, 0});
  clipObject->SetActive(false);
  level->_clipBoard = clip;
  // Each level is left off here, so the tree holds all of them with none showing.
  root->SetActive(false);
  return level;
}

}  // namespace

GameObject* BuildTapeMeasureTemplate(Transform* parent) {
  auto* root = GameObject::Create("TapeMeasure", parent);
  // Switched off before any component is added, so the tree is not live while half wired.
  root->SetActive(false);
  auto* manager = root->AddComponent<Measure_Minigame>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::TapeMeasure;
  manager->_endGameScore = 50;

  auto* camera = Authoring::GameCamera(root->transform(), CameraPosition, 60);
  auto* cameraObject = camera->gameObject();
  manager->_miniGameCamera = camera;

  manager->_miniGameCanvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_miniGameCanvas->transform();
  auto* area = Element("DragArea", ui, {0, 0}, {1080, 1920});
  area->GetComponent<engine::RectTransform>()->Stretch();
  // A clear image stretched over the canvas gives the finger a full-screen area without hiding the
  // view.
  area->AddComponent<engine::Image>()->color = engine::Color::Clear();
  auto* input = area->AddComponent<Measure_InputController>();

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<Measure_Gameplay>();
  manager->_gameplay = gameplay;
  gameplay->_camAnim = AddAnimator(cameraObject, TriggerController("MiniGameCamera", "Idle", {"Exit"}, ClipSeconds));

  auto* decisionObject = Element("Decision", ui, {0, 0}, {1080, 1920});
  auto* decision = decisionObject->AddComponent<Measure_RealOrFakeState>();
  decision->_anim = AddAnimator(decisionObject, TriggerController("Decision", "Shown", {"RealTap", "FakeTap", "Gone"}, ClipSeconds));
  // The centres at -260 and 260 with a width of 400 leave a gap of 120 between the two buttons.
  auto button = [&](const char* name, float x) {
    auto* o = Element(name, decisionObject->transform(), {x, -700}, ButtonSize);
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
  };
  decision->_real = button("RealButton", -260);
  decision->_fake = button("FakeButton", 260);
  decision->_manAnim = AddAnimator(Child("Seller", root->transform(), {0, -1, 4}),
                                   TriggerController("Seller", "Idle", {"Positive", "Negative"}, 1.0f));
  decisionObject->SetActive(false);
  gameplay->_realOrFakeState = decision;

  auto* tapeObject = Child("Tape", gameplayObject->transform(), TapeHome);
  auto* tape = tapeObject->AddComponent<Measure_TapeMovement>();
  tape->_xClamp = XClamp;
  tape->_downClamp = DownClamp;
  tape->_upClamp = UpClamp;
  // The finger is projected onto the same plane as the points, so the tape can meet them in depth.
  tape->_defaultZ = TapeZ;
  tape->_smoothDampTime = SmoothDampTime;
  tape->_input = input;
  gameplay->_movement = tape;
  auto* display = Child("Display", tapeObject->transform(), {0, -0.4f, 0});
  auto* device = display->AddComponent<Measure_DeviceController>();
  device->_widthText = Label("Width", display->transform(), {-0.3f, 0, 0});
  device->_heightText = Label("Height", display->transform(), {0.3f, 0, 0});
  gameplay->_device = device;
  // A child of the tape, so the head travels with the body and runs out relative to it.
  auto* headObject = Child("Head", tapeObject->transform());
  auto* headCollider = headObject->AddComponent<engine::SphereCollider>();
  // Along one axis the head touches a point when their centres are 0.4 apart: 0.15 of radius plus
  // half of the point's 0.5 box.
  headCollider->SetRadius(HeadRadius);
  headCollider->isTrigger = true;
  auto* head = headObject->AddComponent<Measure_HeadMovement>();
  head->_maxDistance = MaxDistance;
  head->_distanceToExtend = DistanceToExtend;
  head->_device = device;
  // Hung on the root one unit above home, at (-2.5, -3.5, -0.5), so it does not follow the tape.
  head->_tutor = Child("TutorialHint", root->transform(), TapeHome + Vector3(0, 1, 0));
  tape->_tapeHead = head;
  for (int i = 0; i < PieceCount; ++i) {
    auto* o = Child(("Piece_" + std::to_string(i)).c_str(), tapeObject->transform(), {PieceSpacing * static_cast<float>(i), 0, 0});
    auto* piece = o->AddComponent<Measure_TapePiece>();
    // The id is one more than the list index: Piece_0 has id 1 and sits at x 0, Piece_4 has id 5
    // and sits at x 1.
    piece->id = i + 1;
    piece->_container = Child("Segment", o->transform());
    // Only the first segment starts visible, in step with the tape's Init, which sets the head's
    // _nextPieceIndex to 1.
    piece->_container->SetActive(i == 0);
    head->_pieces.emplace_back(piece);
  }

  // Levels keep the table's order, so an index into _levels is also a row of the table.
  for (const auto& sheet : Levels()) gameplay->_levels.emplace_back(BuildLevel(gameplayObject->transform(), sheet, gameplay));
  return root;
}

void RegisterTapeMeasureTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildTapeMeasureTemplate(parent); });
}

MiniGameModule TapeMeasureModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::TapeMeasure;
  // A function pointer carries no default argument, so whoever calls through it must pass the
  // address.
  module.RegisterTemplate = &RegisterTapeMeasureTemplate;
  module.LevelCount = TapeMeasureLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<TapeMeasurePlayer, Measure_Minigame>;
  return module;
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
