/*
 * Builds the game's object tree in code and registers it under an address.
 * BuildTimberPhotoCheckerTemplate makes the shared part, with manager, camera, canvas, touch areas
 * and hints, and stores a level builder in the manager's list; BuildLevel later makes the woman,
 * background, handles, eraser and decision photo. The two meet in the erase area, which lives on
 * the canvas but is handed to the level's editing stage. Trigger names and blend shape indices tie
 * these objects to the scripts, so both sides must change together.
 */
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerTemplate.h"

#include <functional>
#include <memory>
#include <string>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/TimberPhotoChecker/TimberLevelManager.h"
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerMinigameManager.h"
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerPlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; world units; the canvas is 1080 x 1920) ----
const Vector3 CameraAt{0, 0, -10};
constexpr float ClipSeconds = 0.5f;
// Serves both as the length of the end pose clip and as the time of its event, which keeps the
// event on the clip's last moment.
constexpr float EndPoseSeconds = 1.0f;
constexpr float EnterWait = 0.5f;
constexpr float ExitWait = 0.5f;
constexpr float SlideWait = 0.5f;
constexpr float FaceTexels = 32;

// The handles: place on the outline, bounds of the local x, and which way each reshapes. A
// drag of 150 pixels in the undoing direction takes the slim weight from 60 to 0 and moves
// the handle 0.3 units, half of its way to the bound.
struct HandleSheet {
  const char* name;
  Vector3 at;
  float min, max;
  bool left, waist;
};
// A row's position is also its blend shape index, so reordering rows reorders the shapes with
// them. Hips are undone outward and waists inward: RightHip can go from 0.9 to 1.5 and RightWaist
// from 0.9 to 0.3, both 0.6 units.
const HandleSheet Handles[] = {
    {"RightHip", {0.9f, -1, 0}, 0.8f, 1.5f, false, false},
    {"LeftHip", {-0.9f, -1, 0}, -1.5f, -0.8f, true, false},
    {"RightWaist", {0.9f, 0.5f, 0}, 0.3f, 1.0f, false, true},
    {"LeftWaist", {-0.9f, 0.5f, 0}, -1.0f, -0.3f, true, true},
};
// Must equal the number of rows above: it bounds the loops over them and is the offset from a slim
// shape to its fat one.
constexpr int HandleCount = 4;
// Per pixel this gives 0.002 units of travel and, times the multiplier of 200, 0.4 of weight: 150
// pixels make 0.3 units and 60 of weight. The left and waist flags each reverse the direction.
constexpr float StepValue = -0.002f;
constexpr float ShapeMultiplier = 200;
constexpr float DragSpeed = 60;
constexpr float ColorStart = 20;
constexpr float ColorSpeed = 4;
const engine::Color InnerDefault(1, 1, 1, 1), InnerTarget(0.3f, 0.9f, 0.4f, 1);
const engine::Color GlowDefault(1, 1, 1, 0.4f), GlowTarget(0.3f, 0.9f, 0.4f, 0.8f);

const Vector3 FaceAt{0, 1.6f, -0.2f};
const Vector3 FaceSize{0.8f, 0.8f, 0.1f};
const Vector3 EraserStart{0, -3, -1};

// Makes a one unit square whose named shapes all pull the two sides inward by 0.05 at weight 100,
// so one shape at 60 narrows it from 1 to 0.94. Shape indices follow the order of the list, and
// all shapes start at the given weight.
engine::SkinnedMeshRenderer* Shaped(const char* name, Transform* parent, const std::vector<std::string>& shapes, float weight) {
  auto mesh = std::make_shared<engine::Mesh>();
  // The order is bottom left, bottom right, top left, top right; the UVs and the four blend shape
  // offsets must keep it.
  mesh->SetVertices({Vector3(-0.5f, -0.5f, 0), Vector3(0.5f, -0.5f, 0), Vector3(-0.5f, 0.5f, 0), Vector3(0.5f, 0.5f, 0)});
  mesh->SetUVs({Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)});
  // Both triangles run clockwise as seen from the camera, which stands on the negative z side.
  mesh->SetTriangles({0, 2, 1, 2, 3, 1});
  for (const auto& shape : shapes)
    mesh->AddBlendShapeFrame(shape, 100, {Vector3(0.05f, 0, 0), Vector3(-0.05f, 0, 0), Vector3(0.05f, 0, 0), Vector3(-0.05f, 0, 0)});
  auto* renderer = Child(name, parent)->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->sharedMesh = mesh;
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(name));
  for (std::size_t i = 0; i < shapes.size(); ++i) renderer->SetBlendShapeWeight(static_cast<int>(i), weight);
  return renderer;
}

// Creates one handle and ties it to its shapes on the body and the background. The index picks all
// three: LeftHip, index 1, drives body shapes 1 and 5 and background shape 1.
TimberPointController* BuildHandle(Transform* parent, const HandleSheet& sheet, int index, engine::SkinnedMeshRenderer* body,
                                   engine::SkinnedMeshRenderer* build) {
  auto* o = Child(sheet.name, parent, sheet.at);
  o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 0.2f));
  auto* point = o->AddComponent<TimberPointController>();
  point->_minClamp = sheet.min, point->_maxClamp = sheet.max;
  point->_dragSpeed = DragSpeed;
  point->_stepValue = StepValue;
  point->_shapeMultiplier = ShapeMultiplier;
  point->_isLeft = sheet.left, point->_isWaist = sheet.waist;
  point->_animator = AddAnimator(o, TriggerController("Handle", "Shown", {"Enter", "Exit"}, ClipSeconds));
  point->_innerSprite = Child("Inner", o->transform())->AddComponent<engine::SpriteRenderer>();
  point->_glowSprite = Child("Glow", o->transform())->AddComponent<engine::SpriteRenderer>();
  // Sets the visible colour and the remembered default together, so the handle starts out in its
  // default look; the glow below does the same.
  point->_innerSprite->color = point->_innerDefault = InnerDefault;
  point->_glowSprite->color = point->_glowDefault = GlowDefault;
  point->_innerTarget = InnerTarget, point->_glowTarget = GlowTarget;
  point->_colorStartChange = ColorStart;
  point->_changeSpeed = ColorSpeed;
  point->_charRenderer = body;
  point->_charSlimIndex = index;
  point->_charFatIndex = HandleCount + index;
  point->_buildRenderer = build;
  point->_buildIndex = index;
  // Handles start hidden; the scripted player takes a handle's becoming active as the sign that
  // its turn has come.
  o->SetActive(false);
  return point;
}

// Builds one level under the parent and returns its root. The erase area comes from outside
// because it belongs to the game's canvas; the level only keeps a reference to it.
GameObject* BuildLevel(Transform* parent, const engine::Ref<MiniGameSystem::Input::GenericInputHandler>& eraseArea) {
  auto* root = Child("APa", parent);
  auto* level = root->AddComponent<TimberLevelManager>();

  auto* positioner = Child("FemalePositioner", root->transform());
  auto positionerController = TriggerController("FemalePositioner", "Editing", {"EndStage"}, EndPoseSeconds);
  // This event is what ends the game: without it OnAfterFemaleEndStage would not be called and the
  // result would never reach the manager.
  positionerController->State(positionerController->StateIndex("EndStage")).clip->AddEvent(EndPoseSeconds, "OnAfterFemaleEndStage");
  level->_femalePositioner = AddAnimator(positioner, positionerController);
  engine::Ref<TimberLevelManager> owner(level);
  // The clip plays on the positioner while the level manager sits on the root, so the event is
  // passed on by name. The name must match the one given to the clip, and the reference makes a
  // late event harmless once the level is gone.
  engine::AnimationEventHandlers::Register(positioner, "OnAfterFemaleEndStage", level, std::function<void()>([owner] {
                                             if (owner) owner->OnAfterFemaleEndStage();
                                           }));
  // The woman sits under the positioner with an animator of her own, so the end pose moves her as
  // a whole and her Sad or Happy reaction plays separately.
  auto* woman = Child("Woman", positioner->transform());
  level->_femaleEndAnim = AddAnimator(woman, TriggerController("Woman", "Posing", {"Sad", "Happy"}, ClipSeconds));
  std::vector<std::string> bodyShapes;
  // All slim shapes come first and all fat ones after them, which gives indices 0 to 3 and 4 to 7;
  // BuildHandle relies on this split.
  for (int i = 0; i < HandleCount; ++i) bodyShapes.push_back(std::string("Slim_") + Handles[i].name);
  for (int i = 0; i < HandleCount; ++i) bodyShapes.push_back(std::string("Fat_") + Handles[i].name);
  auto* body = Shaped("Body", woman->transform(), bodyShapes, 0);
  // Only the slim half gets the starting weight; the fat shapes stay at the 0 set by Shaped.
  for (int i = 0; i < HandleCount; ++i) body->SetBlendShapeWeight(i, SlimWeightAtStart);
  std::vector<std::string> buildShapes;
  for (int i = 0; i < HandleCount; ++i) buildShapes.push_back(std::string("Bend_") + Handles[i].name);
  // The background starts at the same weight as the slim shapes, so its bend matches the body
  // before the first drag.
  auto* build = Shaped("Background", root->transform(), buildShapes, SlimWeightAtStart);

  auto* shopObject = Child("EditingScreen", root->transform());
  auto* shop = shopObject->AddComponent<TimberShopStage>();
  shop->_animator = AddAnimator(shopObject, TriggerController("EditingScreen", "Hidden", {"Enter", "SeconStage_Complete"}, ClipSeconds));
  shop->_enterAnimWait = EnterWait;
  shop->_exitAnimWait = ExitWait;
  // Half a unit nearer the camera than the body, so the handles lie in front of it.
  auto* points = Child("Points", shopObject->transform(), Vector3(0, 0, -0.5f));
  for (int i = 0; i < HandleCount; ++i) shop->_points.push_back(BuildHandle(points->transform(), Handles[i], i, body, build));

  // The face catches the eraser's ray; the screen painter paints it through the game camera.
  auto* face = Shaped("Face", woman->transform(), {"Erase"}, 0);
  // The face lies 0.2 in front of the body. With a collider 0.1 deep and the parents at zero, a
  // straight ray from the camera meets it at z -0.25, and that is where the eraser is put.
  face->transform()->SetLocalPosition(FaceAt);
  face->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(FaceSize);
  auto* paintable = face->gameObject()->AddComponent<engine::PaintableTexture>();
  paintable->width = paintable->height = static_cast<int>(FaceTexels);
  shop->_hitScreen = shopObject->AddComponent<engine::ScreenHitPainter>();
  auto* eraser = Child("Eraser", shopObject->transform(), EraserStart)->AddComponent<TimberDeleterController>();
  // Init moves the eraser back to this point, below the picture, until the first touch that hits
  // something.
  eraser->_startPosition = EraserStart;
  eraser->_faceRenderer = face;
  eraser->_faceTexture = std::make_shared<engine::Texture2D>("ErasedFace", 256, 256);
  shop->_deleter = eraser;
  // The area is still inactive here; the eraser's Init switches it on and its Update switches it
  // off again.
  shop->_inputHandler = eraseArea;
  shop->_uglyPhoto = Authoring::Hidden("SecondPhoto", root->transform(), Vector3(2.5f, 0, 0));
  level->_shopStage = shop;

  auto* decideObject = Child("Photo", root->transform());
  auto* decide = decideObject->AddComponent<TimberDecideStage>();
  // The truth of this profile: a swipe to the left, which answers Fake, wins the level.
  decide->_decide = Falsity::Fake;
  decide->_slideAnimWait = SlideWait;
  // The clip lasts as long as the stage's slide wait, so changing SlideWait changes both together.
  decide->_decideAnimator = AddAnimator(decideObject, TriggerController("Photo", "Shown", {"Real", "Fake"}, SlideWait));
  level->_decideStage = decide;
  return root;
}

// A full-screen element on the canvas that takes every touch, hidden until its stage.
GameObject* TouchArea(const char* name, Transform* canvas) {
  auto* area = Element(name, canvas, {0, 0}, {1080, 1920});
  area->GetComponent<engine::RectTransform>()->Stretch();
  // The image is fully transparent: it is there to receive touches, not to be seen.
  area->AddComponent<engine::Image>()->color = engine::Color::Clear();
  return area;
}

}  // namespace

// Assembles the shared part of the game and returns its root, still inactive. No level is built
// here; the manager does that from its list just before activation.
GameObject* BuildTimberPhotoCheckerTemplate(Transform* parent) {
  auto* root = GameObject::Create("TimberPhotoChecker", parent);
  // Switched off before anything is added, so the game does not come alive while half built.
  root->SetActive(false);
  auto* manager = root->AddComponent<TimberPhotoCheckerMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::TimberPhotoChecker;
  manager->_endGameScore = 50;
  auto* camera = Authoring::GameCamera(root->transform(), CameraAt, 60);
  manager->_camera = camera;
  // The level manager fires "Decide" and "Exit" on this animator by name, so a renamed trigger
  // here must be renamed there too.
  manager->_camAnimator = AddAnimator(camera->gameObject(), TriggerController("MiniGameCamera", "Editing", {"SecondStage", "Decide", "Exit"}, ClipSeconds));
  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();

  auto* eraseArea = TouchArea("EraseArea", ui)->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  // Of the three full-screen areas only the start area begins active; if this one or the swipe
  // area did too, they would compete for the same touches.
  eraseArea->gameObject()->SetActive(false);
  auto* swipe = TouchArea("SwipeArea", ui);
  manager->_inputManager = swipe->AddComponent<TimberInputManager>();
  swipe->SetActive(false);
  auto* swipeHint = Element("SwipeHint", ui, {0, -600}, {600, 160});
  // The hint overlaps the swipe area, so it must not take touches itself or a swipe begun on it
  // would be lost; the tutorial hand is set up the same way.
  swipeHint->AddComponent<engine::Image>()->raycastTarget = false;
  manager->_inputManager->_buttonAnim = AddAnimator(swipeHint, TriggerController("SwipeHint", "Hidden", {"Enter"}, ClipSeconds));
  // Left active to catch the first touch anywhere; LateStartGame then hides it, which uncovers the
  // handles behind it.
  manager->_startTutorial = TouchArea("StartArea", ui)->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  auto* hand = Element("TutorialHand", ui, {0, -200}, {200, 200});
  hand->AddComponent<engine::Image>()->raycastTarget = false;
  manager->_tutorialHand = AddAnimator(hand, TriggerController("TutorialHand", "Hidden", {"Enter", "Exit", "Second", "Third"}, ClipSeconds));

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> area(eraseArea);
  // The list holds a single level, so each level index leads to it. The builder runs later, when
  // the manager creates the level, and therefore keeps its own reference to the erase area.
  manager->_levels.push_back({std::string(TimberPhotoCheckerTemplateAddress) + "/APa", [area](Transform* levelParent) { return BuildLevel(levelParent, area); }});
  return root;
}

// Stores the builder under the address; the objects are created when the template is asked for.
void RegisterTimberPhotoCheckerTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildTimberPhotoCheckerTemplate(parent); });
}

// Describes the game to the code that lists mini-games: its kind, how to register it, its level
// count and its scripted player. CanFail agrees with the manager's HasFailScreen, as a wrong
// answer loses the game.
MiniGameModule TimberPhotoCheckerModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::TimberPhotoChecker;
  module.RegisterTemplate = &RegisterTimberPhotoCheckerTemplate;
  module.LevelCount = TimberPhotoCheckerLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<TimberPhotoCheckerPlayer, TimberPhotoCheckerMinigameManager>;
  return module;
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
