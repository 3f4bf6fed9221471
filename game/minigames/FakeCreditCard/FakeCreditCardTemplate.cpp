/*
 * Assembles the game's object tree in code. BuildFakeCreditCardTemplate makes the root with
 * manager, camera and buttons and stores one builder for each level sheet; a level's own tree,
 * terminal first and then the cards wired to the shared slot and reading points, is made when its
 * builder is called. Slot, zones and drag bounds come from the constants at the top, which depend
 * on each other and should be changed together. The module record at the end gives out the
 * registration function, level count and scripted player.
 */
#include "game/minigames/FakeCreditCard/FakeCreditCardTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/FakeCreditCard/FakeCCLevelManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second, 160 pixels a world unit, the counter at y 0) ----
constexpr float FillInterval = 0.25f;
constexpr int BarSegments = 4;
constexpr float CardY = 0.05f;
constexpr float HeldY = 0.3f;                 // the plane of the finger's point
constexpr float CardRestZ = -3.6f;
const Vector3 CardSize{1.6f, 0.05f, 1.0f};
const Vector3 TerminalAt{1.2f, 0, 2.3f};
const Vector3 ReadingPoint{1.2f, 0, 1.6f};
constexpr float ReadingHalfSize = 0.5f;
const Vector3 SlotEntry{-1.5f, 0, 2.6f};
// Taken as half sizes, the entry zone spans x -1.95 to -1.05 and the reading zone x 0.7 to 1.7, so
// a held card's position cannot be in both.
constexpr float SlotEntryHalfSize = 0.45f;
const Vector3 SlotSwipeEuler{0, 90, 0};       // the card's right axis points down the slot (-z)
constexpr float SlotEndZ = 1.0f;
constexpr float EndCheckDistance = 0.12f;
constexpr float OutX = -2.7f;
constexpr float ChangeOutDelta = 120;         // pixels leftwards
// The slot runs from z 2.6 to 1.0, so 1.6 units take 160 pixels of finger travel. The scripted
// player's first stroke of 220 pixels covers that.
constexpr float StepValue = 0.01f;            // world units of swipe a pixel
constexpr float DragSpeed = 14;
constexpr float XClamp = 2.9f;
// The drag bounds must contain the resting row at z -3.6, the reading point at 1.6 and the slot
// entry at 2.6, or a dragged card could not reach them.
constexpr float ZMinClamp = -4.2f;
constexpr float ZMaxClamp = 3.4f;
constexpr float ClipSeconds = 0.3f;
const Vector2 ButtonSize{400, 200};
constexpr float ButtonX = 260;

const engine::Color ScreenDefault{0.2f, 0.55f, 1.0f, 1};
const engine::Color ScreenWarning{1.0f, 0.6f, 0.0f, 1};

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;

// The decision buttons: the "Enter" clip shows them, the tap clips hide them at their end.
ButtonContainer BuildButtons(Transform* canvas) {
  const auto panel = Authoring::BuildDecisionPanel("DecisionButtons", canvas, ButtonSize, ButtonX, 0, ClipSeconds);
  ButtonContainer container;
  container.realButton = panel.real->AddComponent<FakeCCButtonHandler>();
  container.fakeButton = panel.fake->AddComponent<FakeCCButtonHandler>();
  // Only this button's answer is set; the real one keeps the default of its handler.
  container.fakeButton->_falsity = Falsity::Fake;
  container._animator = panel.animator;
  return container;
}

// ---- level content ----

struct CardSheet {
  // What a level decides about one card; its position and tuning are worked out in BuildLevel.
  PayType payment;
  Falsity falsity;
};

struct LevelSheet {
  // Names the level's root object and also ends its template address.
  const char* name;
  std::vector<CardSheet> cards;
};

// The level builders keep references to these sheets, so the vector must be static and stay
// unchanged after they are made. Its size must agree with FakeCreditCardLevelCount, which the
// module reports.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Shop",
       {{PayType::Contactless, Falsity::Real}, {PayType::Slide, Falsity::Fake}, {PayType::Contactless, Falsity::Real}}},
  };
  return levels;
}

FakeCCPosBehaviour* BuildTerminal(Transform* level) {
  auto* o = Child("Terminal", level, TerminalAt);
  auto* pos = o->AddComponent<FakeCCPosBehaviour>();
  pos->_animator = AddAnimator(o, TriggerController("Terminal", "Idle", {"Paper"}, ClipSeconds));
  pos->_fillInterval = FillInterval;
  auto* bar = Child("Bar", o->transform(), {0, 0.1f, 0.3f});
  // The bar starts at zero scale and its segments inactive, so both have to be changed before a
  // segment can be seen.
  bar->transform()->SetLocalScale(engine::Vectors::Zero);
  pos->_barParent = bar;
  for (int i = 0; i < BarSegments; ++i) {
    // Four segments land at x -0.3, -0.1, 0.1 and 0.3, centred on the bar. Another BarSegments
    // value needs another start offset to stay centred.
    auto* segment = Child(("Segment_" + std::to_string(i)).c_str(), bar->transform(), {-0.3f + 0.2f * static_cast<float>(i), 0, 0});
    segment->SetActive(false);
    pos->_barFills.push_back(segment);
  }
  auto* screen = Child("Screen", o->transform(), {0, 0.1f, 0});
  auto* sprite = screen->AddComponent<engine::SpriteRenderer>();
  // Made anew for each terminal, so a change of its colour does not tint other sprites that use
  // the same shader.
  auto material = std::make_shared<engine::Material>("TerminalScreen", "Sprites/Default");
  material->SetColor(ScreenDefault);
  sprite->SetSharedMaterial(material);
  pos->_renderer = sprite;
  pos->_defaultColor = ScreenDefault;
  pos->_warningColor = ScreenWarning;
  pos->_screenText = Child("ScreenText", screen->transform())->AddComponent<engine::TextLabel3D>();
  pos->_defaultText = "TAP OR INSERT";
  // Written here as well, so the screen has its resting text before the terminal first changes it.
  pos->_screenText->text = pos->_defaultText;
  pos->_readingCardText = "READING CARD";
  pos->_rejectedText = "DECLINED";
  pos->_approvedText = "APPROVED";
  pos->_slideTry = "PLEASE SWIPE";
  pos->_slideDown = "SLIDE DOWN";
  pos->_approvedPaper = Child("ApprovedSlip", o->transform(), {0, 0.1f, 0.6f});
  pos->_rejectedPaper = Child("RejectedSlip", o->transform(), {0, 0.1f, 0.6f});
  // Both slips lie at the same spot, so they start hidden and should not be shown together.
  pos->_approvedPaper->SetActive(false);
  pos->_rejectedPaper->SetActive(false);
  return pos;
}

// The order of the sheet becomes the cards' order from left to right and in _cardControllers,
// which the scripted player follows.
GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<FakeCCLevelManager>();
  level->_posBehaviour = BuildTerminal(root->transform());
  auto* reading = Child("ReadingPoint", root->transform(), ReadingPoint)->transform();
  auto* slotEnd = Child("SlotEnd", root->transform(), {SlotEntry.x, 0, SlotEndZ})->transform();
  // The slot and out positions lie at the height of a held card, so snapping in and taking out
  // stay within the drag plane.
  auto* swipeAt = Child("SlotSwipePosition", root->transform(), {SlotEntry.x, HeldY, SlotEntry.z});
  swipeAt->transform()->SetEulerAngles(SlotSwipeEuler);
  auto* outAt = Child("SlotOutPosition", root->transform(), {OutX, HeldY, SlotEntry.z});
  level->_manAnimator = AddAnimator(Child("Customer", root->transform(), {0, 0, 5}),
                                    TriggerController("Customer", "Waiting", {"Yell", "Thank"}, 1.0f));

  const float spacing = 2.0f;
  // Centres the row on x 0: three cards give a first x of -2 and places at -2, 0 and 2, while a
  // single card lies at 0.
  const float firstX = -spacing * static_cast<float>(sheet.cards.size() - 1) / 2;
  for (std::size_t i = 0; i < sheet.cards.size(); ++i) {
    auto* o = Child(("Card_" + std::to_string(i)).c_str(), root->transform(), {firstX + spacing * static_cast<float>(i), CardY, CardRestZ});
    // The camera's physics raycaster finds objects by their colliders; without one the card could
    // not be picked up.
    o->AddComponent<engine::BoxCollider>()->SetSize(CardSize);
    auto* card = o->AddComponent<FakeCCardBehaviour>();
    card->_payment = sheet.cards[i].payment;
    card->_falsity = sheet.cards[i].falsity;
    card->_animator = AddAnimator(o, TriggerController("Card", "Hidden", {"Appear"}, ClipSeconds));
    card->_slideEndPoint = slotEnd;
    card->_contactlessPoint = reading;
    card->_contactlessDistanceX = card->_contactlessDistanceZ = ReadingHalfSize;
    card->_endCheckDistance = EndCheckDistance;
    auto* controller = o->AddComponent<FakeCCardController>();
    controller->_cardBehaviour = card;
    // A plain world position, as are the bounds below, while the slot objects are children of the
    // level. The two agree only while the level's root stays at the origin, unturned and unscaled.
    controller->_triggerChangePosition = SlotEntry;
    controller->_changeDistanceX = controller->_changeDistanceZ = SlotEntryHalfSize;
    controller->_changeSwipePosition = swipeAt->transform();
    controller->_outSwipePosition = outAt->transform();
    controller->_changeOutDelta = ChangeOutDelta;
    controller->_stepValue = StepValue;
    controller->_dragSpeed = DragSpeed;
    controller->_offsetY = HeldY;
    controller->_xMinClamp = -XClamp;
    controller->_xMaxClamp = XClamp;
    controller->_zMinClamp = ZMinClamp;
    controller->_zMaxClamp = ZMaxClamp;
    // The swipe runs towards smaller z, so the slot's end is the minimum and its entry the
    // maximum.
    controller->_slideMinClamp = SlotEndZ;
    controller->_slideMaxClamp = SlotEntry.z;
    level->_cardControllers.push_back(controller);
  }
  return root;
}

}  // namespace

GameObject* BuildFakeCreditCardTemplate(Transform* parent) {
  auto* root = GameObject::Create("FakeCreditCard", parent);
  // Switched off before the first component is added, so the game is not live while half built.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeCreditCardMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeCreditCard;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 20, 0));
  cameraObject->transform()->SetEulerAngles(Vector3(90, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  // Half the view's height: 12 units over 1920 pixels give the 160 pixels a unit on which the
  // constants above rest, and 1080 pixels show 6.75 units across.
  camera->orthographicSize = 6;
  camera->depth = 1;
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  manager->_camera = camera;
  manager->_camAnimator = AddAnimator(cameraObject, TriggerController("MiniGameCamera", "Counter", {"Out"}, 0.8f));

  manager->_canvas = Authoring::GameCanvas(root->transform());
  manager->_buttonContainer = BuildButtons(manager->_canvas->transform());

  for (const auto& sheet : Levels()) {
    manager->_levels.push_back({std::string(FakeCreditCardTemplateAddress) + "/" + sheet.name,
                                [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  }
  return root;
}

void RegisterFakeCreditCardTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeCreditCardTemplate(parent); });
}

// Holds plain values and function pointers, so making the record builds none of the game. CanFail
// matches the losing branch of the manager's Finish.
MiniGameModule FakeCreditCardModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeCreditCard;
  module.RegisterTemplate = &RegisterFakeCreditCardTemplate;
  module.LevelCount = FakeCreditCardLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FakeCreditCardPlayer, FakeCreditCardMinigameManager>;
  return module;
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
