/*
 * Assembles the game's object tree in code. BuildPictureOrRealTemplate makes the parts that the
 * levels share, such as the camera, canvas, drag area, hand and Decide button, and wires them into
 * the manager. Levels are stored as functions and built by BuildLevel only when one is asked for.
 * The module at the end gives the framework the means to register the template and to add the
 * scripted player.
 */
#include "game/minigames/PictureOrReal/PictureOrRealTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/PictureOrReal/PictureOrRealLevelManager.h"
#include "game/minigames/PictureOrReal/PictureOrRealMinigameManager.h"
#include "game/minigames/PictureOrReal/PictureOrRealPlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using MiniGameSystem::Input::GenericInputHandler;

namespace {

// ---- authored values (60 frames a second; the canvas is the 1080 x 1920 screen) ----
constexpr float RotateSpeed = 0.0005f;        // of the rotation's y component a pixel
// A limit on the quaternion's y component. From the middle, 0.3 / 0.0005 = 600 pixels of drag
// reach it.
constexpr float MaxRotAllowed = 0.3f;
constexpr float DecideButtonAppearDelay = 0.6f;
constexpr float StampClipSeconds = 0.6f;
// Must stay within StampClipSeconds, or the clip would end before its landing event. At 0.45 of
// 0.6 s the clip has 0.15 s left after the impact.
constexpr float StampLandsAt = 0.45f;
constexpr float BoxClipSeconds = 0.4f;
constexpr float HandClipSeconds = 0.5f;
// With a width of 2.6, the right board spans x 0.8 to 3.4 and the left one mirrors it, which
// leaves a gap of 1.6 between them.
constexpr float BoardX = 2.1f;
// Half the board height of 3.2, so the lower edge of a board lies at 0.
constexpr float BoardY = 1.6f;
const Vector3 BoardSize{2.6f, 3.2f, 0.3f};
const Vector3 CameraPosition{0, 2.5f, -9};
const Vector3 StampJoin{0, 4.2f, -1};
const Vector3 StampExit{0, 12, -1};
const Vector2 DecideButtonSize{500, 220};

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;

// ---- level content ----

struct StageSheet {
  EnterFrom fakeFrom;  // the picture's side; the real object comes from the other
};

// The number of entries in stages is the number of stages built, and their order is the order in
// the level's list.
struct LevelSheet {
  const char* name;
  std::vector<StageSheet> stages;
};

// The level templates keep references to these sheets, so the list has to outlive them and stay
// unchanged. The const static does both.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Vase", {{EnterFrom::Left}}},
      {"Level_Lamp", {{EnterFrom::Right}, {EnterFrom::Left}}},
      {"Level_Clock", {{EnterFrom::Left}, {EnterFrom::Right}, {EnterFrom::Left}}},
  };
  return levels;
}

// The side fixes both the place and the direction of entry: Right stands at x 2.1 and Left at
// -2.1. Only the picture gets a stamp mark.
PictureOrRealBoardBehaviour* Board(const char* name, Transform* stage, EnterFrom from, bool fake) {
  auto* o = Child(name, stage, {from == EnterFrom::Right ? BoardX : -BoardX, BoardY, 0});
  o->AddComponent<engine::BoxCollider>()->SetSize(BoardSize);
  o->AddComponent<GenericInputHandler>();
  auto* board = o->AddComponent<PictureOrRealBoardBehaviour>();
  board->_enterFrom = from;
  board->IsFake = fake;
  // The camera looks from negative z, so a positive offset puts the background behind the middle
  // of the board.
  board->_backgroundLayer = Child("Background", o->transform(), {0, 0, 0.1f});
  // The board is 0.3 deep and its front face lies at -0.15, so at -0.2 the mark stands 0.05 in
  // front of it.
  if (fake) board->_stampMark = Child("StampMark", o->transform(), {0, 0, -0.2f});
  return board;
}

// The stamp object stays in place and only its Body child is carried about. The join and exit
// points hang from the level and not from the body, so they do not move with it.
PictureOrRealStampBehaviour* BuildStamp(Transform* level) {
  auto* o = Child("Stamp", level);
  auto* stamp = o->AddComponent<PictureOrRealStampBehaviour>();
  auto controller = std::make_shared<engine::AnimatorController>("Stamp");
  // Idle is also where the animator restarts when switched on, so its trigger re-enters it.
  const int idle = controller->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
  controller->AddTrigger("Idle");
  controller->AddTransition(idle, idle).AddCondition(engine::AnimatorConditionMode::If, 0, "Idle");
  for (const char* press : {"Down", "Up"}) {
    auto clip = engine::AnimationClip::Create(press, StampClipSeconds);
    // Both presses need this event: without it the clip would play but OnEnd would not run and no
    // landing would be raised.
    clip->AddEvent(StampLandsAt, PictureOrRealStampBehaviour::LandingEvent);
    controller->AddTrigger(press);
    const int state = controller->AddState(press, clip);
    controller->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, press);
  }
  stamp->_animator = AddAnimator(o, controller);
  stamp->_joinTransform = Child("StampJoin", level, StampJoin)->transform();
  stamp->_exitTransform = Child("StampExit", level, StampExit)->transform();
  // The body starts at the exit point, so the first join brings it down from y 12 to 4.2.
  auto* body = Child("Body", o->transform(), StampExit);
  stamp->_moveBodyParent = body->transform();
  stamp->_normalBody = Child("Normal", body->transform());
  auto* broken = Child("Broken", body->transform());
  // Hidden until Break shows it in place of the normal body.
  broken->SetActive(false);
  stamp->_brokeParent = broken;
  for (int i = 0; i < 3; ++i) {
    // The three shards stand side by side at x -0.3, 0 and 0.3.
    auto* shard = Child(("Shard_" + std::to_string(i)).c_str(), broken->transform(), {-0.3f + 0.3f * static_cast<float>(i), 0, 0});
    auto* rb = shard->AddComponent<engine::Rigidbody>();
    // Keeps physics from moving the shards while they travel with the body; Break clears it.
    rb->isKinematic = true;
    stamp->_brokeParts.push_back(rb);
  }
  auto* particle = Child("Dust", body->transform())->AddComponent<engine::ParticleSystem>();
  // The dust must wait for Break, which starts it; with looping off it runs once for 0.6 s.
  particle->main.playOnAwake = false;
  particle->main.loop = false;
  particle->main.duration = 0.6f;
  stamp->_particle = particle;
  return stamp;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<PictureOrRealLevelManager>();
  level->_decideButtonAppearDelay = DecideButtonAppearDelay;
  for (std::size_t i = 0; i < sheet.stages.size(); ++i) {
    auto* stageObject = Child(("Stage_" + std::to_string(i)).c_str(), root->transform());
    auto* stage = stageObject->AddComponent<PictureOrRealStageController>();
    stage->_rotateSpeed = RotateSpeed;
    stage->_maxRotAllowed = MaxRotAllowed;
    const EnterFrom fakeFrom = sheet.stages[i].fakeFrom;
    // The real object takes the side opposite the picture, so the two boards cannot land on the
    // same x.
    const EnterFrom realFrom = fakeFrom == EnterFrom::Right ? EnterFrom::Left : EnterFrom::Right;
    stage->_realBoard = Board("RealBoard", stageObject->transform(), realFrom, false);
    stage->_fakeBoard = Board("FakeBoard", stageObject->transform(), fakeFrom, true);
    // Stages start switched off and ActivateStage switches one on, so the stages of a level do not
    // show together.
    stageObject->SetActive(false);
    level->_stages.push_back(stage);
  }
  level->_stampBehaviour = BuildStamp(root->transform());
  // Lower and upper name the sides here: the lower box stands at the right board's x and the upper
  // one at the left board's.
  level->_boxAnimatorLower = AddAnimator(Child("BoxLower", root->transform(), {BoardX, 0, -1.5f}),
                                         TriggerController("BoxLower", "Hidden", {"Enter", "Exit"}, BoxClipSeconds));
  level->_boxAnimatorUpper = AddAnimator(Child("BoxUpper", root->transform(), {-BoardX, 0, -1.5f}),
                                         TriggerController("BoxUpper", "Hidden", {"Enter", "Exit"}, BoxClipSeconds));
  return root;
}

}  // namespace

GameObject* BuildPictureOrRealTemplate(Transform* parent) {
  auto* root = GameObject::Create("PictureOrReal", parent);
  // Switched off before anything is added, so that the components do not start running with their
  // fields still empty.
  root->SetActive(false);
  auto* manager = root->AddComponent<PictureOrRealMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::PictureOrReal;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), CameraPosition);
  // The tilt of 8 degrees lowers the line of sight by about 1.3 over the 9 units to the boards, so
  // it meets them near y 1.2.
  cameraObject->transform()->SetEulerAngles(Vector3(8, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->depth = 1;
  // Lets pointer input reach the colliders of the boards, which are not part of the canvas.
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  manager->_camera = camera;

  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();

  // The drag area lies over the boards; Decide switches it off so that the boards take taps.
  manager->_inputHandler = Authoring::DragArea(ui);

  auto* hand = Element("TutorialHand", ui, {0, -300}, {160, 160});
  // The hand is only for show; as a raycast target it could take drags meant for the area beneath
  // it.
  hand->AddComponent<engine::Image>()->raycastTarget = false;
  manager->_tutorialHand = AddAnimator(hand, TriggerController("TutorialHand", "Hidden", {"Enter", "Exit"}, HandClipSeconds));

  // Anchored to the bottom edge: at y 0 it stands on it, at -800 it is out of view.
  auto* decide = Element("DecideButton", ui, {0, PictureOrRealDecideButton::HiddenY}, DecideButtonSize);
  auto* decideRect = decide->GetComponent<engine::RectTransform>();
  decideRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  // With the pivot on the lower edge, y is the height of that edge. The button is 220 high, so at
  // -800 its top is at -580.
  decideRect->SetPivot({0.5f, 0});
  // The image gives the button a surface that touches can hit.
  decide->AddComponent<engine::Image>();
  decide->AddComponent<GenericInputHandler>();
  auto* button = decide->AddComponent<PictureOrRealDecideButton>();
  button->_rectTransform = decideRect;
  manager->_decideButton = button;

  for (const auto& sheet : Levels()) {
    // The address joins the template's address and the level's name. The order of this list is
    // what the level index refers to.
    manager->_levelTemplates.push_back({std::string(PictureOrRealTemplateAddress) + "/" + sheet.name,
                                        [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  }
  return root;
}

void RegisterPictureOrRealTemplate(const std::string& address) {
  // Registering builds nothing; the tree is made when the template is instantiated.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildPictureOrRealTemplate(parent); });
}

MiniGameModule PictureOrRealModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::PictureOrReal;
  module.RegisterTemplate = &RegisterPictureOrRealTemplate;
  // Has to agree with the number of entries in Levels(), which is three.
  module.LevelCount = PictureOrRealLevelCount;
  // In line with HasFailScreen in the manager: stamping the real object ends in failure.
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<PictureOrRealPlayer, PictureOrRealMinigameManager>;
  return module;
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
