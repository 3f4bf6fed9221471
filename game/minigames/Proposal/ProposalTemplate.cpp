/*
 * Assembles the mini-game in code: the manager on the root, then the controller with its camera,
 * canvas, buttons, character and detector, each stored in the controller's fields as it is made.
 * Levels are not built with it; the controller gets one builder per sheet and a level's objects
 * appear when its builder runs. The ring, the hand and the detector rig are all placed from
 * HandPosition, which lets point coordinates double as detector target coordinates.
 * RegisterProposalTemplate and ProposalModule offer the result to the rest of the game.
 */
#include "game/minigames/Proposal/ProposalTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/Proposal/CharacterAnimEvent.h"
#include "game/minigames/Proposal/DetectorTrigger.h"
#include "game/minigames/Proposal/DetectorVisual.h"
#include "game/minigames/Proposal/ProposalMiniGameManager.h"
#include "game/minigames/Proposal/ProposalPlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the ring lies in the hand at y = 1.5) ----
const Vector3 HandPosition{0, 1.5f, 0};
const Vector3 ModelStart{0, 0, -1.5f};  // in the rig, below the ring
// Without scaling, the two spheres touch once their centres are within 0.3. The closest neighbours
// in the sheets are about 0.58 apart, so a sensor centred on one point does not reach the next.
constexpr float SensorRadius = 0.15f, PointRadius = 0.15f;
// Also sets how long a point takes: five lights at 10 steps each need 50 physics steps on the
// point, at 6 steps each only 30.
constexpr int TimeLights = 5;
constexpr float CharacterClipSeconds = 2;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Hidden;
using Authoring::Element;
using Authoring::TriggerController;

// ---- level content ----

struct LevelSheet {
  // Names the level's root object and ends its template address, so each sheet needs its own name.
  const char* name;
  // Counted in physics steps, since DetectorVisual counts in FixedUpdate.
  int framesPerLight;
  // Offsets from the ring's centre. They have to stay within the detector's movement bounds, 1
  // each way by default in x and z; the farthest here is 0.8.
  std::vector<Vector3> points;  // on the ring, in sweep order
};

const std::vector<LevelSheet>& Levels() {
  // The list is static because the level builders keep references to its sheets and run after the
  // template has been built.
  static const std::vector<LevelSheet> levels = {
      {"Level_Solitaire", 10, {{-0.5f, 0, 0.3f}, {0.5f, 0, 0.3f}, {0, 0, -0.6f}}},
      {"Level_Halo", 8, {{0, 0, 0.7f}, {0.7f, 0, 0}, {0, 0, -0.7f}, {-0.7f, 0, 0}}},
      {"Level_Eternity", 6, {{-0.8f, 0, 0.5f}, {-0.3f, 0, 0.8f}, {0.3f, 0, 0.8f}, {0.8f, 0, 0.5f}, {0, 0, -0.5f}}},
  };
  return levels;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<Level>();
  // Each level built here holds a fake ring, so Fake is the winning answer.
  level->isObjectReal = false;
  level->_detectLightRaiseFrameCount = sheet.framesPerLight;
  auto* ring = Child("Ring", root->transform(), HandPosition);
  level->_proposalObject = ring;
  int index = 0;
  for (const auto& at : sheet.points) {
    auto* p = Child(("Point_" + std::to_string(index++)).c_str(), ring->transform(), at);
    // Keeps raycasts from hitting the point's volume; the sensor below gets the same layer.
    p->layer = engine::LayerMask::IgnoreRaycast;
    auto* volume = p->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->SetRadius(PointRadius);
    // Volume and marker both start off, and DetectorTargetTrigger switches them together, so an
    // unlit point can't start a count.
    volume->SetEnabled(false);
    auto* marker = p->AddComponent<engine::MeshRenderer>();
    marker->SetEnabled(false);
    auto* point = p->AddComponent<DetectorTargetTrigger>();
    point->_meshRenderer = marker;
    point->_sphereCollider = volume;
    // Added in sheet order, which makes the vector's order the sweep order.
    level->_detectorTargetTrigger.push_back(point);
  }
  return root;
}

Detector* BuildDetector(Transform* parent) {
  auto* rig = Child("DetectorRig", parent, HandPosition);
  auto* detector = rig->AddComponent<Detector>();
  // The target and the model are siblings under a rig that stays put. Drags move the target at
  // once and the model glides after it, starting 1.5 below the ring once control is on.
  detector->_movementTargetTransform = Child("MovementTarget", rig->transform())->transform();
  auto* model = Hidden("DetectorModel", rig->transform(), ModelStart);
  detector->_objectTransform = model->transform();
  detector->_openCloseAnimator = AddAnimator(model, TriggerController("DetectorModel", "Hidden", {"Open", "Close"}, 0.5f));
  auto* head = Child("Head", model->transform());
  detector->_selectionAnimator = AddAnimator(head, TriggerController("DetectorHead", "Resting", {"Turn", "Idle"}, 0.3f));
  auto* visual = model->AddComponent<DetectorVisual>();
  // Lights come on in the order they are added, and the last one added completes the point.
  for (int i = 0; i < TimeLights; ++i)
    visual->_timeFilledLights.push_back(Hidden(("TimeLight_" + std::to_string(i)).c_str(), model->transform()));
  visual->_fakeTextLight = Hidden("Verdict_Fake", model->transform());
  visual->_realTextLight = Hidden("Verdict_Real", model->transform());
  visual->_detectLightGreen = Hidden("Light_Green", model->transform());
  visual->_detectLightRed = Hidden("Light_Red", model->transform());
  visual->_checkingLight = Hidden("Light_Checking", model->transform());
  detector->_detectorVisual = visual;
  // The sensor has its own object, so it can be switched without hiding the model, and sits under
  // the model, so it senses where the model is and not where the target has already gone.
  auto* sensor = Hidden("Sensor", model->transform());
  sensor->layer = engine::LayerMask::IgnoreRaycast;
  auto* volume = sensor->AddComponent<engine::SphereCollider>();
  volume->isTrigger = true;
  volume->SetRadius(SensorRadius);
  auto* trigger = sensor->AddComponent<DetectorTrigger>();
  trigger->_detectorVisual = visual;
  detector->_detectorTrigger = trigger;
  return detector;
}

}  // namespace

GameObject* BuildProposalTemplate(Transform* parent) {
  auto* root = GameObject::Create("Proposal", parent);
  // Switched off before any component is added and returned that way, so the half-wired parts are
  // not live during assembly and activation is left to the caller.
  root->SetActive(false);
  auto* manager = root->AddComponent<ProposalMiniGameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::Proposal;
  manager->_endGameScore = 50;

  auto* controllerObject = Child("Controller", root->transform());
  auto* controller = controllerObject->AddComponent<Controller>();
  manager->_controller = controller;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 7, -3));
  cameraObject->transform()->SetEulerAngles(Vector3(65, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 45;
  camera->depth = 1;
  controller->_gameCamera = camera;
  auto* canvas = Authoring::GameCanvas(root->transform());
  controller->_gameCanvas = canvas;
  controller->_inputHandler = Authoring::DragArea(canvas->transform());

  auto* buttons = Element("DecisionButtons", canvas->transform(), Vector2(0, -600), Vector2(1000, 400));
  buttons->SetActive(false);
  auto button = [&](const char* name, float x) {
    auto* b = Element(name, buttons->transform(), Vector2(x, 0), Vector2(400, 220));
    b->AddComponent<engine::Image>();
    return b->AddComponent<engine::Button>();
  };
  // ProposalPlayer finds the buttons by the names Real and Fake, so renaming one here would leave
  // its scripted tap without a target.
  button("Real", -250)->onClick.AddPersistent<&Controller::OnDecisionButtonClicked_Real>(controller);
  button("Fake", 250)->onClick.AddPersistent<&Controller::OnDecisionButtonClicked_Fake>(controller);
  controller->_buttonsParent = buttons;

  auto* character = Child("Character", root->transform(), Vector3(0, 0, 3));
  auto bodyController = TriggerController("Character", "Holding", {"FinishSad", "FinishHappy"}, CharacterClipSeconds);
  auto holding = bodyController->State(bodyController->StateIndex("Holding")).clip;
  // The two events bracket the middle of the 2 s holding clip, from 0.5 to 1.5.
  holding->AddEvent(0.5f, "Looking_True");
  holding->AddEvent(1.5f, "Looking_False");
  controller->_characterAnimator = AddAnimator(character, bodyController);
  character->AddComponent<CharacterAnimEvent>();
  auto* face = Child("Face", character->transform(), Vector3(0, 1.8f, 0));
  controller->_characterFaceAnimator = AddAnimator(face, TriggerController("Face", "Smiling", {"Angry", "Happy"}, 0.6f));
  // The character stands at z = 3, so taking 3 off puts the hand back at HandPosition in the
  // root's space, level with the detector rig.
  auto* hand = Child("Hand", character->transform(), HandPosition - Vector3(0, 0, 3));
  controller->_proposalParentInCharacter = hand->transform();
  controller->_radarObject = Hidden("Radar", root->transform(), HandPosition + Vector3(0, 0.05f, 0));
  controller->_detector = BuildDetector(root->transform());

  // The order of the sheets becomes the order of the level indexes. Each lambda refers to its
  // sheet in the static list, not to a copy.
  for (const auto& sheet : Levels())
    controller->_levels.push_back({std::string(ProposalTemplateAddress) + "/" + sheet.name,
                                   [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

void RegisterProposalTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildProposalTemplate(parent); });
}

MiniGameModule ProposalModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::Proposal;
  module.RegisterTemplate = &RegisterProposalTemplate;
  // This constant is separate from Levels(), so adding a sheet does not raise the count by itself.
  module.LevelCount = ProposalLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<ProposalPlayer, ProposalMiniGameManager>;
  return module;
}

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
