/*
 * Builds the mini-game's object tree in code and registers it as a template.
 * BuildSerialNumberTemplate makes the shared part, with camera, canvas, arrows and input area, and
 * stores one builder per level sheet. When a level is picked, its builder runs BuildLevel, which
 * puts together customer, shoe, computer and countdown and fills in the references that the
 * behaviours use. The level table and keyboard rows also live here and must agree, since each
 * serial has to be typable on the keys.
 */
#include "game/minigames/SerialNumber/SerialNumberTemplate.h"

#include <functional>
#include <memory>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/SerialNumber/SerialNumberLevelManager.h"
#include "game/minigames/SerialNumber/SerialNumberMinigameManager.h"
#include "game/minigames/SerialNumber/SerialNumberPlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/FixedJoint.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera at (0, 6, -5) looks down +z; the
// keyboard and the screen lie at z -3, about 830 pixels a world unit there; the shoe at z 0) ----
const Vector3 CameraAt{0, 6, -5};
const Vector3 ShoeAt{0, 6.2f, 0};
// Half the depth, 0.3, is the distance from the centre to the front face, on which the printed
// serial's position depends.
const Vector3 ShoeSize{1.2f, 0.6f, 0.6f};
constexpr float RotateSpeed = 1200;  // a 100-pixel drag turns the shoe by about half a turn
constexpr float ForceAmount = 10;   // metres a second towards the customer: a hit within 0.6 s
const Vector3 CustomerAt{0, 7, 4};
const Vector3 CustomerSize{1.6f, 3, 1};
// Added to the customer's place this gives (0, 7.5, 4), almost level with the shoe once it has
// risen to y 7.55, so the throw goes nearly straight back.
const Vector3 AimOnCustomer{0, 0.5f, 0};
const Vector3 KeyboardAt{0, 5.2f, -3};
// Distance between key centres, about 100 pixels on screen. With keys 0.1 wide it leaves a gap of
// 0.02 between neighbours.
constexpr float KeyPitch = 0.12f;
const Vector3 KeySize{0.1f, 0.1f, 0.05f};
const Vector3 ScreenAt{0, 6.85f, -3};
constexpr float SlotSpacing = 0.12f;
const Vector3 CountdownOnScreen{0.5f, 0.2f, 0};
constexpr float ClipSeconds = 0.3f;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;

// The slot is built without a letter; SetLetter gives it one later and writes the "_" placeholder.
GameObject* BuildSlot(Transform* parent) {
  auto* o = GameObject::Create("Slot", parent);
  auto* slot = o->AddComponent<SerialNumberLetterBehaviour>();
  slot->_text = o->AddComponent<engine::TextLabel3D>();
  slot->_text->color = engine::Color::Black();
  return o;
}

SerialNumberKeyboardKeyBehaviour* BuildKey(Transform* keyboard, const std::string& name, float x, float y, KeyType type, char16_t c) {
  auto* o = Child(("Key_" + name).c_str(), keyboard, {x, y, 0});
  auto size = KeySize;
  // A wide key covers two pitches less one gap: 0.24 - 0.02 = 0.22, the width of two keys and the
  // gap between them.
  if (type != KeyType::Key) size.x = 2 * KeyPitch - (KeyPitch - KeySize.x);
  o->AddComponent<engine::BoxCollider>()->SetSize(size);
  auto* key = o->AddComponent<SerialNumberKeyboardKeyBehaviour>();
  key->Type = type;
  key->Char = c;
  AddAnimator(o, TriggerController("Key", "Up", {"True", "False"}, ClipSeconds / 2));
  // The camera looks along +z, so a smaller z is nearer. The label at -0.03 lies in front of the
  // sprite at -0.02 and of the key's front face at -0.025.
  key->_text = Child("Label", o->transform(), {0, 0, -0.03f})->AddComponent<engine::TextLabel3D>();
  // Only Enter gets a sprite, so StartPing and StopPing have no effect on the other keys.
  if (type == KeyType::Enter) {
    key->IsHavingColoredSprite = true;
    key->_spriteRenderer = Child("Sprite", o->transform(), {0, 0, -0.02f})->AddComponent<engine::SpriteRenderer>();
  }
  // These labels last because both keys are built with Char 0, for which Initialize writes no
  // text.
  if (type == KeyType::Backspace) key->_text->text = "<-";
  if (type == KeyType::Enter) key->_text->text = "ENTER";
  return key;
}

// Without withEnter the keyboard has no Enter key; the scripted player then stops after typing the
// serial.
SerialNumberComputerController* BuildComputer(Transform* level, bool withEnter) {
  auto* o = Child("Computer", level);
  auto* computer = o->AddComponent<SerialNumberComputerController>();
  auto* screen = Child("Screen", o->transform(), ScreenAt);
  auto* typing = Child("TypingPage", screen->transform());
  computer->_computerTextPage = typing->transform();
  computer->_serialNumberParent = Child("SerialSlots", typing->transform())->transform();
  computer->_letterTemplate = {std::string(SerialNumberTemplateAddress) + "/Slot", &BuildSlot};
  computer->_letterSpacing = SlotSpacing;
  computer->_emptyPage = Child("EmptyPage", screen->transform())->transform();
  computer->_realPage = Child("RealPage", screen->transform())->transform();

  auto* keyboard = Child("Keyboard", o->transform(), KeyboardAt);
  const auto& rows = KeyboardRows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Rows are listed from top to bottom while y grows upwards: with four rows the digits lie at
    // 0.36 and the last row at 0.
    const float y = KeyPitch * static_cast<float>(rows.size() - 1 - r);
    for (std::size_t i = 0; i < rows[r].size(); ++i) {
      const char c = rows[r][i];
      // Subtracting 4.5 centres a row of ten, from -0.54 to 0.54. Shorter rows use the same offset
      // and so begin at the same left edge.
      computer->KeyBehaviours.push_back(
          BuildKey(keyboard->transform(), std::string(1, c), (static_cast<float>(i) - 4.5f) * KeyPitch, y, KeyType::Key, static_cast<char16_t>(c)));
    }
    // Centre of a wide key placed right after the row. For the nine keys of the third row it is
    // 0.6, so the key's left edge is at 0.49, a gap of 0.02 from the last letter's right edge at
    // 0.47. For the seven keys of the fourth row it is 0.36.
    const float after = (static_cast<float>(rows[r].size()) - 4.0f) * KeyPitch;
    if (r == 2) computer->KeyBehaviours.push_back(BuildKey(keyboard->transform(), "Backspace", after, y, KeyType::Backspace, 0));
    if (r == 3 && withEnter) computer->KeyBehaviours.push_back(BuildKey(keyboard->transform(), "Enter", after, y, KeyType::Enter, 0));
  }
  return computer;
}

SerialNumberObjectBehaviour* BuildShoe(Transform* level, const SerialNumberLevelSheet& sheet, Transform* aim) {
  auto* o = Child("Shoe", level, ShoeAt);
  o->AddComponent<engine::BoxCollider>()->SetSize(ShoeSize);
  auto* body = o->AddComponent<engine::Rigidbody>();
  // The shoe hangs in the air while it is handled; ThrowToCustomer turns gravity on.
  body->useGravity = false;
  auto* shoe = o->AddComponent<SerialNumberObjectBehaviour>();
  shoe->_rigidbody = body;
  shoe->_rotateSpeed = RotateSpeed;
  shoe->_forceAmount = ForceAmount;
  shoe->_targetTransform = aim;
  shoe->IsFake = sheet.isFake;
  // At z -0.31 the print stands 0.01 in front of the shoe's front face, so the surface does not
  // hide it.
  shoe->_serialNumber = Child("Serial", o->transform(), {0.2f, 0.1f, -0.31f})->AddComponent<engine::TextLabel3D>();
  // The loose parts, held to the shoe by fixed joints and still until the shoe is handled.
  for (const auto& [name, at] : {std::pair<const char*, Vector3>{"Lace", {-0.2f, 0.32f, 0}}, {"Tag", {0.55f, 0.2f, 0}}}) {
    auto* part = Child(name, o->transform(), at);
    auto* partBody = part->AddComponent<engine::Rigidbody>();
    partBody->isKinematic = true;
    // Joined to the shoe's body, the parts follow it once OpenObject has made them non-kinematic.
    part->AddComponent<engine::FixedJoint>()->connectedBody = body;
    shoe->_joints.push_back(partBody);
  }
  return shoe;
}

// The order matters: the customer comes before the shoe, which takes the aim point on it as its
// target, and the computer before the countdown, which is attached to its screen.
GameObject* BuildLevel(Transform* parent, const SerialNumberLevelSheet& sheet, bool withEnter) {
  auto* root = Child(sheet.name.c_str(), parent);
  auto* level = root->AddComponent<SerialNumberLevelManager>();
  level->_serialId = sheet.serial;
  level->_isContainingTutorial = sheet.tutorial;

  auto* customerObject = Child("Customer", root->transform(), CustomerAt);
  customerObject->AddComponent<engine::BoxCollider>()->SetSize(CustomerSize);
  auto* customer = customerObject->AddComponent<SerialNumberCustomerBehaviour>();
  customer->_animator = AddAnimator(customerObject, TriggerController("Customer", "Waiting", {"Happy", "Sad"}, 1.0f));
  level->_customerBehaviour = customer;
  level->_objectBehaviour = BuildShoe(root->transform(), sheet, Child("AimPoint", customerObject->transform(), AimOnCustomer)->transform());
  level->_computerController = BuildComputer(root->transform(), withEnter);

  // The parent of the empty page is the screen itself, so the countdown is a sibling of the pages
  // and does not depend on which of them is shown.
  auto* countdown = Child("Countdown", level->_computerController->_emptyPage->parent(), CountdownOnScreen);
  auto* timer = countdown->AddComponent<MiniGameSystem::Widgets::CountdownTimerBehaviour>();
  timer->IsUIElement = false;
  timer->_timerText = countdown->AddComponent<engine::TextLabel3D>();
  level->_countdownTimerBehaviour = timer;
  return root;
}

}  // namespace

// Serials use only characters found in KeyboardRows, in upper case, because the scripted player
// looks for exact matches. The order counts too: the third entry, index 2, is the one a failure
// play loses by time. The table is built on first use and the reference stays valid until the
// program ends.
const std::vector<SerialNumberLevelSheet>& SerialNumberLevels() {
  static const std::vector<SerialNumberLevelSheet> levels = {
      {"Level_RealWithTutorial", "AB12", false, true},
      {"Level_Fake", "K7X9Q", true, false},
      {"Level_RealLong", "3MZ85P", false, false},
  };
  return levels;
}

// The row positions carry meaning: BuildComputer puts Backspace after the third row and Enter
// after the fourth, so reordering or removing rows moves or drops those keys.
const std::vector<std::string>& KeyboardRows() {
  static const std::vector<std::string> rows = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  return rows;
}

GameObject* BuildSerialNumberTemplate(Transform* parent, const std::vector<SerialNumberLevelSheet>& levels, bool withEnter) {
  auto* root = GameObject::Create("SerialNumber", parent);
  // The root is switched off before components are added and is returned that way, so whoever uses
  // the template has to activate it.
  root->SetActive(false);
  auto* manager = root->AddComponent<SerialNumberMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::SerialNumber;
  manager->_endGameScore = 50;

  auto* camera = Authoring::GameCamera(root->transform(), CameraAt, 60);
  manager->_camera = camera;
  manager->_cameraAnimator = Authoring::AddCameraIntro<&SerialNumberMinigameManager::ShowObject>(camera, manager, IntroSeconds,
                                                                                                 SerialNumberMinigameManager::ShowObjectEvent, ClipSeconds);

  manager->_canvas = Authoring::GameCanvas(root->transform());
  auto* canvas = manager->_canvas->transform();
  auto* endStage = Authoring::Element("SecondStage", canvas, {0, 0}, {1080, 1920});
  // The arrows match the signs in the level's OnDrag: down, at -600, takes the shoe as real, and
  // up, at 600, throws it back as fake.
  Authoring::Element("TakeArrow", endStage->transform(), {0, -600}, {200, 300});
  Authoring::Element("ThrowArrow", endStage->transform(), {0, 600}, {200, 300});
  // There is no exit trigger because the level's Dispose removes this stage by scaling it to zero.
  manager->_endStage = AddAnimator(endStage, TriggerController("SecondStage", "Hidden", {"Enter"}, ClipSeconds));
  manager->_tutorialAnimator =
      AddAnimator(Authoring::Element("DragTutorial", canvas, {0, 100}, {300, 300}), TriggerController("DragTutorial", "Hidden", {"Enter", "Exit"}, ClipSeconds));
  manager->_inputHandler = Authoring::DragArea(canvas);
  // The level turns this area on when the decision stage opens. Left active from the start, it
  // would let a drag in the first stage already decide the level.
  manager->_inputHandler->gameObject()->SetActive(false);

  // Each builder holds its own copy of the sheet, since it runs later, when the vector passed in
  // may be gone.
  for (const auto& sheet : levels)
    manager->_levelTemplates.push_back({std::string(SerialNumberTemplateAddress) + "/" + sheet.name,
                                        [sheet, withEnter](Transform* levelParent) { return BuildLevel(levelParent, sheet, withEnter); }});
  return root;
}

void RegisterSerialNumberTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildSerialNumberTemplate(parent); });
}

MiniGameModule SerialNumberModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::SerialNumber;
  module.RegisterTemplate = &RegisterSerialNumberTemplate;
  module.LevelCount = SerialNumberLevelCount;
  // Losing is possible through a wrong decision or the time-out, both of which the level reports
  // as false.
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<SerialNumberPlayer, SerialNumberMinigameManager>;
  return module;
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
