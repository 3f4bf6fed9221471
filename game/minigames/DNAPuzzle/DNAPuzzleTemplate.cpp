/*
 * Builds the DNA puzzle's object tree in code from small data tables. RegisterDNAPuzzleTemplate
 * stores a builder under an address; that builder makes the root with its manager, camera, canvas
 * and decision panel, and gives the manager one factory for each level sheet. A level is built
 * only when its factory is called, with customer, counter object, analyser box and tablet wired to
 * its level manager. The animators' "Enter" clips carry the named events by which the scripts
 * learn that an entrance has ended.
 */
#include "game/minigames/DNAPuzzle/DNAPuzzleTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/DNAPuzzle/DNAPuzzleMinigameManager.h"
#include "game/minigames/DNAPuzzle/DNAPuzzlePlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second) ----
const Vector3 CameraAt{0, 1.5f, -8};
constexpr float CameraFieldOfView = 50;
const Vector3 TabletAt{0, 1.5f, 0};
const Vector3 PieceSize{0.5f, 0.5f, 0.1f};
const Vector3 SlotSize{0.5f, 0.5f, 0.4f};
constexpr float SlotRow = 0.8f, HomeRow = -1.2f;
// Limits copied to each piece. The authored layout fits inside them: homes reach 1.6 to either
// side, slots reach 1.5, and the two rows lie at 0.8 and -1.2. A new position outside them would
// need the limits widened.
constexpr float MinX = -2, MaxX = 2, MinY = -1.6f, MaxY = 1.4f;
constexpr float LerpMultiplier = 1;
constexpr float StrokeScale = 0.1f;
// The first three time the "Enter" clips that end in an event; ClipSeconds goes to the trigger
// controllers and the decision panel.
constexpr float CustomerEnterSeconds = 1.0f, BoxEnterSeconds = 0.8f, TabletEnterSeconds = 0.5f, ClipSeconds = 0.5f;
const Vector2 ButtonSize{400, 220};
constexpr float ButtonX = 260, ButtonY = -600;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Hidden;
using Authoring::TriggerController;

// A controller of trigger states whose `eventState` clip calls `eventName` at its end.
std::shared_ptr<engine::AnimatorController> ControllerWithEvent(const std::string& name, const std::vector<std::string>& triggers,
                                                                const std::string& eventState, float eventSeconds,
                                                                const std::string& eventName) {
  auto controller = TriggerController(name, "Idle", triggers, ClipSeconds);
  auto clip = engine::AnimationClip::Create(eventState, eventSeconds);
  // The event sits at the clip's full length, so the tablet's ready event comes 0.5 s into its
  // "Enter" clip.
  clip->AddEvent(eventSeconds, eventName);
  // The state is looked up by name, so eventState has to be one the controller already has. The
  // three callers pass "Enter", which stands in each of their trigger lists.
  controller->State(controller->StateIndex(eventState)).clip = clip;
  return controller;
}

// ---- level content ----

struct PieceSheet {
  SlotType type;
  float homeX;
};
struct SlotSheet {
  SlotType type;
  float x;
};
// Each sheet needs one piece for each slot, with matching types, because the tablet ends the
// puzzle only when the number of right placements equals the number of slots. The order of the
// pieces is free: Level_Watch has slots 1, 2, 3 above pieces 2, 3, 1.
struct LevelSheet {
  const char* name;
  bool fake;
  std::vector<SlotSheet> slots;
  std::vector<PieceSheet> pieces;
};

const std::vector<LevelSheet>& Levels() {
  using enum SlotType;
  // Static storage matters: the level factories keep references to these sheets after the template
  // has been built.
  static const std::vector<LevelSheet> levels = {
      {"Level_Watch", true, {{Slot1, -0.8f}, {Slot2, 0}, {Slot3, 0.8f}}, {{Slot2, -0.8f}, {Slot3, 0}, {Slot1, 0.8f}}},
      {"Level_Bag",
       false,
       {{Slot1, -1.2f}, {Slot2, -0.4f}, {Slot3, 0.4f}, {Slot4, 1.2f}},
       {{Slot3, -1.2f}, {Slot1, -0.4f}, {Slot4, 0.4f}, {Slot2, 1.2f}}},
      // Slots 4 and 5 lie 0.375 apart: a piece between them touches both.
      {"Level_Vase",
       true,
       {{Slot1, -1.5f}, {Slot2, -0.75f}, {Slot3, 0}, {Slot4, 0.75f}, {Slot5, 1.125f}},
       {{Slot5, -1.6f}, {Slot2, -0.8f}, {Slot4, 0}, {Slot1, 0.8f}, {Slot3, 1.6f}}},
  };
  return levels;
}

engine::SpriteRenderer* Sprite(const char* name, Transform* parent, float scale) {
  auto* o = Child(name, parent);
  o->transform()->SetLocalScale(Vector3(scale));
  return o->AddComponent<engine::SpriteRenderer>();
}

// Builds the tablet with its hint, picture and board, and fills the tablet's slot and piece lists
// in sheet order.
DNAPuzzleTabletBehaviour* BuildTablet(Transform* level, const LevelSheet& sheet) {
  auto* o = Child("Tablet", level, TabletAt);
  auto* tablet = o->AddComponent<DNAPuzzleTabletBehaviour>();
  tablet->_animator = AddAnimator(o, ControllerWithEvent("Tablet", {"Enter", "ButtonClicked", "Ending"}, "Enter", TabletEnterSeconds,
                                                         DNAPuzzleTabletBehaviour::ReadyEvent));
  // The tablet scales this object from zero to one and back, so whatever is placed under it
  // appears and disappears with the hint.
  tablet->_tutorialParent = Child("Hint", o->transform(), Vector3(0, -0.2f, 0));
  tablet->_dnaSprite = Sprite("DNA", o->transform(), 1);
  // Half grey until the last slot is filled, when the tablet tweens the colour to white.
  tablet->_dnaSprite->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
  // Pieces and slots share the board: their distances compare local positions.
  auto* board = Child("Board", o->transform(), Vector3(0, 0, -0.1f));
  int index = 0;
  for (const auto& s : sheet.slots) {
    auto* slotObject = Child(("Slot_" + std::to_string(index++)).c_str(), board->transform(), Vector3(s.x, SlotRow, 0));
    // A slot box is 0.4 deep and a piece box 0.1, so over a slot the slot's front face is nearer
    // the camera. This layer keeps the slot from taking the pointer ray meant for the piece.
    slotObject->layer = engine::LayerMask::IgnoreRaycast;
    auto* box = slotObject->AddComponent<engine::BoxCollider>();
    // A trigger reports overlaps without pushing the piece away.
    box->isTrigger = true;
    box->SetSize(SlotSize);
    auto* slot = slotObject->AddComponent<DNAPuzzleSlotBehaviour>();
    slot->SlotType = s.type;
    slot->_collider = box;
    slot->_dashLine = Sprite("DashLine", slotObject->transform(), 1);
    tablet->_slotBehaviours.push_back(slot);
  }
  index = 0;
  for (const auto& p : sheet.pieces) {
    auto* pieceObject = Child(("Piece_" + std::to_string(index++)).c_str(), board->transform(), Vector3(p.homeX, HomeRow, 0));
    pieceObject->AddComponent<engine::BoxCollider>()->SetSize(PieceSize);
    auto* part = pieceObject->AddComponent<DNAPuzzleInteractablePart>();
    // Matched against the slots by type, not by list index: Piece_0 of Level_Watch belongs in
    // Slot_1.
    part->SlotType = p.type;
    part->_genericInputHandler = pieceObject->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
    part->_strokeSprite = Sprite("Stroke", pieceObject->transform(), StrokeScale);
    part->_lerpMultiplier = LerpMultiplier;
    part->_minX = MinX, part->_maxX = MaxX, part->_minY = MinY, part->_maxY = MaxY;
    tablet->_interactableParts.push_back(part);
  }
  return tablet;
}

// Assembles one level under its own root and hands each part to the level manager, which is the
// only holder of these links.
GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<DNAPuzzleLevelManager>();
  level->IsObjectFake = sheet.fake;

  auto* customerObject = Child("Customer", root->transform(), Vector3(-2, 0, 2));
  auto* customer = customerObject->AddComponent<DNAPuzzleCustomerBehaviour>();
  customer->_animator = AddAnimator(customerObject, ControllerWithEvent("Customer", {"Enter", "Happy", "Sad"}, "Enter", CustomerEnterSeconds,
                                                                        DNAPuzzleCustomerBehaviour::PlacedEvent));
  customer->_animator->SetEnabled(false);  // until the customer comes to the shop
  customer->_object = Child("HeldObject", customerObject->transform(), Vector3(0.3f, 1, 0));
  customer->_balloonParent = Child("Balloon", customerObject->transform(), Vector3(0, 2.2f, 0));
  level->_customerBehaviour = customer;

  auto* counterObject = Hidden("CounterObject", root->transform(), Vector3(0, 0.3f, -1));
  counterObject->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.8f, 0.8f, 0.8f));
  auto* object = counterObject->AddComponent<DNAPuzzleObjectBehaviour>();
  object->_inputHandler = counterObject->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  level->_objectBehaviour = object;
  level->_tutorialHandAnimator = AddAnimator(Child("TutorialHand", root->transform(), Vector3(0.4f, 0, -1.2f)),
                                             TriggerController("TutorialHand", "Hidden", {"Enter", "Exit"}, ClipSeconds));

  auto* boxObject = Child("AnalyserBox", root->transform(), Vector3(2, 0, 0));
  auto* box = boxObject->AddComponent<DNAPuzzleBoxController>();
  box->_animator = AddAnimator(boxObject, ControllerWithEvent("AnalyserBox", {"Enter"}, "Enter", BoxEnterSeconds, DNAPuzzleBoxController::PutInEvent));
  level->_boxController = box;
  level->_tabletBehaviour = BuildTablet(root->transform(), sheet);
  return root;
}

}  // namespace

GameObject* BuildDNAPuzzleTemplate(Transform* parent) {
  auto* root = GameObject::Create("DNAPuzzle", parent);
  // Switched off before any component is added, so the whole template is put together on an
  // inactive root.
  root->SetActive(false);
  auto* manager = root->AddComponent<DNAPuzzleMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::DNAPuzzle;
  manager->_endGameScore = 50;
  manager->_camera = Authoring::GameCamera(root->transform(), CameraAt, CameraFieldOfView);
  auto* canvas = Authoring::GameCanvas(root->transform());
  manager->_canvas = canvas;
  const auto panel = Authoring::BuildDecisionPanel("DecisionButtons", canvas->transform(), ButtonSize, ButtonX, ButtonY, ClipSeconds);
  manager->_endDecisionAnimator = panel.animator;
  Authoring::AddDecisionClicks<&DNAPuzzleMinigameManager::ButtonClicked>(panel, manager);
  // The sheet's name completes the level's address, as in "MiniGames/DNAPuzzle/Level_Watch", so
  // names must be unique. The factory captures the sheet by reference and the parent arrives with
  // the call.
  for (const auto& sheet : Levels())
    manager->_levelTemplates.push_back(
        {std::string(DNAPuzzleTemplateAddress) + "/" + sheet.name, [&sheet](Transform* p) { return BuildLevel(p, sheet); }});
  return root;
}

void RegisterDNAPuzzleTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildDNAPuzzleTemplate(parent); });
}

MiniGameModule DNAPuzzleModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::DNAPuzzle;
  module.RegisterTemplate = &RegisterDNAPuzzleTemplate;
  // Has to agree with the number of sheets in Levels(), now three; adding a sheet means raising
  // the constant too.
  module.LevelCount = DNAPuzzleLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<DNAPuzzlePlayer, DNAPuzzleMinigameManager>;
  return module;
}

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
