#include "game/minigames/FakeCreditCard/FakeCreditCardTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/FakeCreditCard/FakeCCLevelManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"
#include "game/minigames/FakeCreditCard/FakeCreditCardPlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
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
constexpr float SlotEntryHalfSize = 0.45f;
const Vector3 SlotSwipeEuler{0, 90, 0};       // the card's right axis points down the slot (-z)
constexpr float SlotEndZ = 1.0f;
constexpr float EndCheckDistance = 0.12f;
constexpr float OutX = -2.7f;
constexpr float ChangeOutDelta = 120;         // pixels leftwards
constexpr float StepValue = 0.01f;            // world units of swipe a pixel
constexpr float DragSpeed = 14;
constexpr float XClamp = 2.9f;
constexpr float ZMinClamp = -4.2f;
constexpr float ZMaxClamp = 3.4f;
constexpr float ClipSeconds = 0.3f;
const Vector2 ButtonSize{400, 200};
constexpr float ButtonX = 260;

const engine::Color ScreenDefault{0.2f, 0.55f, 1.0f, 1};
const engine::Color ScreenWarning{1.0f, 0.6f, 0.0f, 1};

GameObject* Child(const char* name, Transform* parent, const Vector3& localPosition = Vector3(0.0f)) {
  auto* o = GameObject::Create(name, parent);
  o->transform()->SetLocalPosition(localPosition);
  return o;
}

GameObject* Element(const char* name, Transform* parent, const Vector2& at, const Vector2& size) {
  auto* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return o;
}

// A controller whose states are entered by triggers of the same name from any state.
std::shared_ptr<engine::AnimatorController> TriggerController(const std::string& name, const std::string& idle,
                                                              const std::vector<std::string>& triggers, float clipSeconds) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  c->AddState(idle, engine::AnimationClip::Create(idle, clipSeconds, true));
  for (const auto& trigger : triggers) {
    c->AddTrigger(trigger);
    const int state = c->AddState(trigger, engine::AnimationClip::Create(trigger, clipSeconds));
    c->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, trigger);
  }
  return c;
}

engine::Animator* AddAnimator(GameObject* o, std::shared_ptr<engine::AnimatorController> controller) {
  auto* a = o->AddComponent<engine::Animator>();
  a->SetController(std::move(controller));
  return a;
}

FakeCCButtonHandler* DecisionButton(const char* name, Transform* panel, float x, Falsity falsity) {
  auto* o = Element(name, panel, {x, 0}, ButtonSize);
  o->AddComponent<engine::Image>();
  o->transform()->SetLocalScale(engine::Vectors::Zero);  // hidden until the panel enters
  auto* button = o->AddComponent<FakeCCButtonHandler>();
  button->_falsity = falsity;
  return button;
}

// The buttons' panel: its "Enter" clip shows the buttons, its tap clips hide them at their end.
ButtonContainer BuildButtons(Transform* canvas) {
  auto* panel = Element("DecisionButtons", canvas, {0, 0}, {1080, 1920});
  ButtonContainer container;
  container.realButton = DecisionButton("RealButton", panel->transform(), -ButtonX, Falsity::Real);
  container.fakeButton = DecisionButton("FakeButton", panel->transform(), ButtonX, Falsity::Fake);
  auto controller = TriggerController("DecisionButtons", "Hidden", {"Enter", "RealTap", "FakeTap"}, ClipSeconds);
  controller->State(controller->StateIndex("Enter")).clip->AddEvent(0, "ShowButtons");
  for (const char* tap : {"RealTap", "FakeTap"})
    controller->State(controller->StateIndex(tap)).clip->AddEvent(ClipSeconds, "HideButtons");
  container._animator = AddAnimator(panel, controller);
  engine::Ref<GameObject> real(container.realButton->gameObject());
  engine::Ref<GameObject> fake(container.fakeButton->gameObject());
  auto scaleButtons = [real, fake](float scale) {
    for (const auto& b : {real, fake})
      if (b) b->transform()->SetLocalScale(Vector3(scale));
  };
  engine::AnimationEventHandlers::Register(panel, "ShowButtons", panel, std::function<void()>([scaleButtons] { scaleButtons(1); }));
  engine::AnimationEventHandlers::Register(panel, "HideButtons", panel, std::function<void()>([scaleButtons] { scaleButtons(0); }));
  return container;
}

// ---- level content ----

struct CardSheet {
  PayType payment;
  Falsity falsity;
};

struct LevelSheet {
  const char* name;
  std::vector<CardSheet> cards;
};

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
  bar->transform()->SetLocalScale(engine::Vectors::Zero);
  pos->_barParent = bar;
  for (int i = 0; i < BarSegments; ++i) {
    auto* segment = Child(("Segment_" + std::to_string(i)).c_str(), bar->transform(), {-0.3f + 0.2f * static_cast<float>(i), 0, 0});
    segment->SetActive(false);
    pos->_barFills.push_back(segment);
  }
  auto* screen = Child("Screen", o->transform(), {0, 0.1f, 0});
  auto* sprite = screen->AddComponent<engine::SpriteRenderer>();
  auto material = std::make_shared<engine::Material>("TerminalScreen", "Sprites/Default");
  material->SetColor(ScreenDefault);
  sprite->SetSharedMaterial(material);
  pos->_renderer = sprite;
  pos->_defaultColor = ScreenDefault;
  pos->_warningColor = ScreenWarning;
  pos->_screenText = Child("ScreenText", screen->transform())->AddComponent<engine::TextLabel3D>();
  pos->_defaultText = "TAP OR INSERT";
  pos->_screenText->text = pos->_defaultText;
  pos->_readingCardText = "READING CARD";
  pos->_rejectedText = "DECLINED";
  pos->_approvedText = "APPROVED";
  pos->_slideTry = "PLEASE SWIPE";
  pos->_slideDown = "SLIDE DOWN";
  pos->_approvedPaper = Child("ApprovedSlip", o->transform(), {0, 0.1f, 0.6f});
  pos->_rejectedPaper = Child("RejectedSlip", o->transform(), {0, 0.1f, 0.6f});
  pos->_approvedPaper->SetActive(false);
  pos->_rejectedPaper->SetActive(false);
  return pos;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<FakeCCLevelManager>();
  level->_posBehaviour = BuildTerminal(root->transform());
  auto* reading = Child("ReadingPoint", root->transform(), ReadingPoint)->transform();
  auto* slotEnd = Child("SlotEnd", root->transform(), {SlotEntry.x, 0, SlotEndZ})->transform();
  auto* swipeAt = Child("SlotSwipePosition", root->transform(), {SlotEntry.x, HeldY, SlotEntry.z});
  swipeAt->transform()->SetEulerAngles(SlotSwipeEuler);
  auto* outAt = Child("SlotOutPosition", root->transform(), {OutX, HeldY, SlotEntry.z});
  level->_manAnimator = AddAnimator(Child("Customer", root->transform(), {0, 0, 5}),
                                    TriggerController("Customer", "Waiting", {"Yell", "Thank"}, 1.0f));

  const float spacing = 2.0f;
  const float firstX = -spacing * static_cast<float>(sheet.cards.size() - 1) / 2;
  for (std::size_t i = 0; i < sheet.cards.size(); ++i) {
    auto* o = Child(("Card_" + std::to_string(i)).c_str(), root->transform(), {firstX + spacing * static_cast<float>(i), CardY, CardRestZ});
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
    controller->_slideMinClamp = SlotEndZ;
    controller->_slideMaxClamp = SlotEntry.z;
    level->_cardControllers.push_back(controller);
  }
  return root;
}

}  // namespace

GameObject* BuildFakeCreditCardTemplate(Transform* parent) {
  auto* root = GameObject::Create("FakeCreditCard", parent);
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeCreditCardMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeCreditCard;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 20, 0));
  cameraObject->transform()->SetEulerAngles(Vector3(90, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 6;
  camera->depth = 1;
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  manager->_camera = camera;
  manager->_camAnimator = AddAnimator(cameraObject, TriggerController("MiniGameCamera", "Counter", {"Out"}, 0.8f));

  // Under the screens' canvas, so popups take touches over the buttons.
  auto* canvasObject = Element("Canvas", root->transform(), {0, 0}, {1080, 1920});
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->sortingOrder = -1;
  manager->_canvas = canvas;
  manager->_buttonContainer = BuildButtons(canvasObject->transform());

  for (const auto& sheet : Levels()) {
    manager->_levels.push_back({std::string(FakeCreditCardTemplateAddress) + "/" + sheet.name,
                                [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  }
  return root;
}

void RegisterFakeCreditCardTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeCreditCardTemplate(parent); });
}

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
