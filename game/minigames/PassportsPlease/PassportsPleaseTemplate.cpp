/*
 * Builds the passport-check game's object tree in code. Registering stores a builder under an
 * address; when it runs, it makes an inactive root with the manager, camera, canvas and tutorial
 * hand, and hands the manager one address and build function per level sheet. A level's objects
 * come into being when its function is called: passport and tablet first, then the stamps, then
 * the customers, since later steps wire up pointers to objects made earlier. The level sheets also
 * supply the level count reported by the module record.
 */
#include "game/minigames/PassportsPlease/PassportsPleaseTemplate.h"

#include <memory>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/PassportsPlease/PassportController.h"
#include "game/minigames/PassportsPlease/PassportsPleaseCustomerBehaviour.h"
#include "game/minigames/PassportsPlease/PassportsPleaseInteractableHint.h"
#include "game/minigames/PassportsPlease/PassportsPleaseLevelManager.h"
#include "game/minigames/PassportsPlease/PassportsPleaseMinigameManager.h"
#include "game/minigames/PassportsPlease/PassportsPleasePlayer.h"
#include "game/minigames/PassportsPlease/PassportsPleaseStampBehaviour.h"
#include "game/minigames/PassportsPlease/PassportsPleaseTabletController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera looks along +z from z = -10 and sees
// about 6.5 x 11.5 units at the desk's plane z = 0) ----
constexpr float TakeClipSeconds = 1.0f;
// Lies inside the take clip's one second, so the event comes 0.4 seconds before the clip ends.
// Keep it below TakeClipSeconds when either value changes.
constexpr float MoveAwayAt = 0.6f;
constexpr float CustomerClipSeconds = 0.5f;
constexpr float DeviceClipSeconds = 0.3f;
constexpr float TutorialClipSeconds = 0.5f;
constexpr float CameraClipSeconds = 0.6f;
const Vector3 CameraPosition{0, 0, -10};
constexpr float CameraFieldOfView = 60;
const Vector3 PassportPosition{-1.5f, -1.2f, 0};
const Vector3 TabletPosition{1.5f, -1.2f, 0};
const Vector3 EntrySize{1.1f, 0.32f, 0.1f};
constexpr float EntryTop = 0.8f;
constexpr float EntryStep = 0.4f;
const Vector3 StampHidePoint{0, -5.2f, 0};  // tucked at the bottom edge, still in view
const Vector3 StampShowPoint{0, -3.6f, 0};
// The stamps stand at -1 and 1 on the carrier. Their touch boxes are 1 wide, which leaves a gap of
// 1 between them.
constexpr float StampX = 1.0f;
// Customers stand behind the desk, 16 units from the camera, where the view is about 6.5 * 1.6 =
// 10.4 units wide. The queue and leave points at x = -7 and 7 therefore lie outside its half width
// of 5.2. LeaveFalse is deeper, at 19 units, where the half width is about 6.2, still short of 7.
const Vector3 DeskPoint{0, 1.8f, 6};
const Vector3 QueueStart{-7, 1.8f, 6};
const Vector3 LeaveTrue{7, 1.8f, 6};
const Vector3 LeaveFalse{-7, 1.8f, 9};

// The position in this array is the row on both devices: Photo 0, Name 1, City 2, BirthYear 3,
// Stamp 4. The tablet's text labels are placed by hand at rows 1 to 3, so a change of order here
// means moving them too.
constexpr HintType AllHints[] = {HintType::Photo, HintType::Name, HintType::City, HintType::BirthYear, HintType::Stamp};

// Returns a std::string because the callers join it to a literal with +, which two plain char
// pointers do not allow.
std::string Str(HintType type) { return ToString(type); }

// The object is returned already inactive, so components that callers add to it are added to a
// hidden object.
GameObject* Hidden(const std::string& name, Transform* parent, const Vector3& at = Vector3(0.0f)) {
  auto* o = Child(name.c_str(), parent, at);
  o->SetActive(false);
  return o;
}

// One entry of a device: its touch box, input, line, highlight, and tick and cross or effects.
PassportsPleaseInteractableHint* Entry(Transform* device, HintType type, int row, bool checkBox) {
  // The camera looks along +z, so the negative z puts the entry slightly in front of its device.
  auto* o = Child(("Entry_" + Str(type)).c_str(), device, Vector3(0, EntryTop - EntryStep * static_cast<float>(row), -0.05f));
  o->AddComponent<engine::BoxCollider>()->SetSize(EntrySize);
  auto* hint = o->AddComponent<PassportsPleaseInteractableHint>();
  hint->HintType = type;
  hint->_inputHandler = o->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  auto* line = Hidden("DashedLine", o->transform())->AddComponent<engine::SpriteRenderer>();
  line->SetSharedMaterial(std::make_shared<engine::Material>("DashedLine", "Sprites/Fill"));
  hint->_dashedLine = line;
  hint->_highLight = Hidden("Highlight", o->transform());
  if (checkBox) {
    hint->IsHavingCheckBox = true;
    hint->_tickParent = Hidden("Tick", o->transform(), Vector3(0.45f, 0, -0.05f));
    hint->_crossParent = Hidden("Cross", o->transform(), Vector3(0.45f, 0, -0.05f));
  } else {
    hint->IsHavingParticle = true;
    // Walks over the addresses of the two effect fields so that one body fills both. Comparing the
    // address with _fakeParticle picks the object's name, and the assignment at the end writes the
    // new system into the field itself.
    for (auto* effect : {&hint->_fakeParticle, &hint->_realParticle}) {
      auto* system = Child(effect == &hint->_fakeParticle ? "FakeEffect" : "RealEffect", o->transform())->AddComponent<engine::ParticleSystem>();
      // Unlike the tick and cross, the effect objects are left active, so without this they could
      // play as soon as the level appears.
      system->main.playOnAwake = false;
      system->main.loop = false;
      system->main.duration = 1;
      *effect = system;
    }
  }
  return hint;
}

// The stamp's x is local to the carrier, so moving the carrier moves both stamps together.
// _otherStamp is left for the caller, because the second stamp does not exist yet when the first
// is made.
PassportsPleaseStampBehaviour* Stamp(const char* name, Transform* carrier, float x, StampType type) {
  auto* o = Child(name, carrier, Vector3(x, 0, 0));
  o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 1, 0.5f));
  auto* stamp = o->AddComponent<PassportsPleaseStampBehaviour>();
  stamp->StampType = type;
  stamp->_inputHandler = o->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  return stamp;
}

// The customers' animation: one state a trigger; the take clips call MoveAway as they turn.
std::shared_ptr<engine::AnimatorController> CustomerController() {
  // The three plain states need nothing but a trigger each. The take states are added by hand
  // below because their clips carry an event.
  auto c = TriggerController("Customer", "Standing", {"Idle", "Walk", "Putting"}, CustomerClipSeconds);
  // These strings must match what ToString(AnimType) returns, as the trigger, the clip and the
  // state all take their name from here.
  for (const char* take : {"False_Take", "Real_Take"}) {
    c->AddTrigger(take);
    auto clip = engine::AnimationClip::Create(take, TakeClipSeconds);
    clip->AddEvent(MoveAwayAt, PassportsPleaseCustomerBehaviour::MoveAwayEvent);
    const int state = c->AddState(take, clip);
    c->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, take);
  }
  return c;
}

// Makes one customer from its sheet, with its own animator controller, icon and passport material.
// The three target points are shared by the level's customers and must exist before this is
// called.
PassportsPleaseCustomerBehaviour* Customer(Transform* level, const CustomerSheet& sheet, int index, Transform* desk,
                                           Transform* leaveTrue, Transform* leaveFalse) {
  // Each further customer waits 1.2 units deeper: index 0 at z = 6, index 1 at 7.2, index 2 at
  // 8.4.
  auto* o = Child(("Customer_" + std::to_string(index)).c_str(), level,
                  QueueStart + Vector3(0, 0, 1.2f * static_cast<float>(index)));
  auto* customer = o->AddComponent<PassportsPleaseCustomerBehaviour>();
  // Holds just the rows the sheet lists. An empty list is a customer with no entry marked as fake.
  customer->CustomerInfo = sheet.rows;
  customer->Name = sheet.name;
  customer->BirthYear = sheet.birthYear;
  customer->City = sheet.city;
  customer->StampIcon = engine::Sprite::Create("StampIcon_" + sheet.city, nullptr);
  customer->PassportMaterial = std::make_shared<engine::Material>("Passport_" + sheet.name);
  customer->_animator = AddAnimator(o, CustomerController());
  customer->_turnPosTarget = desk;
  customer->_leaveTruePos = leaveTrue;
  customer->_leaveFalsePos = leaveFalse;
  return customer;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A level's position is its index, so inserting a sheet in the middle shifts the
// levels after it.
const std::vector<PassportsPleaseLevelSheet>& PassportsPleaseLevels() {
  static const std::vector<PassportsPleaseLevelSheet> levels = {
      {"Level_TwoCustomers",
       {{"Mira Holt", "1987", "Lenby", {}},  //
        {"Oskar Veil", "1979", "Darrow", {{HintType::Name, true}}}}},
      {"Level_ThreeCustomers",
       {{"Ida Brann", "1992", "Kelso", {{HintType::City, true}}},
        {"Tomas Ruud", "1968", "Varn", {}},
        {"Lena Fisk", "2001", "Orrin", {{HintType::Stamp, true}}}}},
      {"Level_TwoFakeRows",
       {{"Eli Marsh", "1995", "Brisk", {}},
        {"Nora Quill", "1983", "Tallow", {{HintType::Photo, true}, {HintType::BirthYear, true}}},
        {"Ben Okafor", "1974", "Hale", {}}}},
  };
  return levels;
}

// Assembles one playable level under parent and returns its root. The level manager gets its
// references through the fields filled in here, so a new part must be both created and assigned.
GameObject* BuildPassportsPleaseLevel(Transform* parent, const PassportsPleaseLevelSheet& sheet) {
  auto* root = Child(sheet.name.c_str(), parent);
  auto* level = root->AddComponent<PassportsPleaseLevelManager>();

  // The passport: entries with tick and cross, two prints, the body that takes the look.
  auto* passportObject = Child("Passport", root->transform(), PassportPosition);
  auto* passport = passportObject->AddComponent<PassportController>();
  passport->_animator = AddAnimator(passportObject, TriggerController("Passport", "Closed", {"Open", "Close"}, DeviceClipSeconds));
  auto* body = Child("Body", passportObject->transform(), Vector3(0, 0, 0.05f))->AddComponent<engine::MeshRenderer>();
  body->SetSharedMaterial(std::make_shared<engine::Material>("PassportBlank"));
  passport->_passportBody = body;
  // Both prints share one spot and start hidden; showing both at once would lay one over the
  // other.
  passport->_fakeStamp = Hidden("FakePrint", passportObject->transform(), Vector3(0.3f, -0.9f, -0.06f));
  passport->_realStamp = Hidden("RealPrint", passportObject->transform(), Vector3(0.3f, -0.9f, -0.06f));

  // The tablet: the record's labels and icon, entries with effects.
  auto* tabletObject = Child("Tablet", root->transform(), TabletPosition);
  auto* tablet = tabletObject->AddComponent<PassportsPleaseTabletController>();
  tablet->_stampImagePlace = Child("StampIcon", tabletObject->transform(), Vector3(0, 1.3f, -0.05f))->AddComponent<engine::SpriteRenderer>();
  // The labels sit on the rows of the matching entries, slightly nearer the camera than the
  // entries themselves (-0.06 against -0.05).
  tablet->_nameTextField = Child("NameText", tabletObject->transform(), Vector3(0, EntryTop - EntryStep, -0.06f))->AddComponent<engine::TextLabel3D>();
  tablet->_cityTextField = Child("CityText", tabletObject->transform(), Vector3(0, EntryTop - 2 * EntryStep, -0.06f))->AddComponent<engine::TextLabel3D>();
  tablet->_yearTextField = Child("YearText", tabletObject->transform(), Vector3(0, EntryTop - 3 * EntryStep, -0.06f))->AddComponent<engine::TextLabel3D>();

  int row = 0;
  // Passport and tablet get their entries in the same order and rows. The same index in both lists
  // therefore means the same hint type, and as both devices stand at y = -1.2, matching entries
  // are level with each other.
  for (HintType type : AllHints) {
    passport->PassportHints.push_back(Entry(passportObject->transform(), type, row, true));
    tablet->TabletHints.push_back(Entry(tabletObject->transform(), type, row, false));
    ++row;
  }
  // Each device points at the other, so these links can be set only once both exist.
  passport->_tabletController = tablet;
  tablet->_passportController = passport;
  level->_passportController = passport;
  level->_tabletController = tablet;

  // The stamps on their carrier, tucked below until a connection brings them in.
  auto* carrier = Child("Stamps", root->transform(), StampHidePoint);
  level->_stampsParent = carrier;
  // The carrier and its two points are children of the same root, so their local positions can be
  // compared directly. The carrier starts exactly on the hide point.
  level->_stampHidePoint = Child("StampHidePoint", root->transform(), StampHidePoint)->transform();
  level->_stampShowPoint = Child("StampShowPoint", root->transform(), StampShowPoint)->transform();
  auto* fake = Stamp("Stamp_Fake", carrier->transform(), -StampX, StampType::Fake);
  auto* real = Stamp("Stamp_Real", carrier->transform(), StampX, StampType::Real);
  fake->_otherStamp = real;
  real->_otherStamp = fake;
  level->_stampFake = fake;
  level->_stampReal = real;

  auto* desk = Child("DeskPoint", root->transform(), DeskPoint)->transform();
  auto* leaveTrue = Child("LeaveTrue", root->transform(), LeaveTrue)->transform();
  auto* leaveFalse = Child("LeaveFalse", root->transform(), LeaveFalse)->transform();
  // The order of the sheet becomes the order of _customers, and the index also sets how deep in
  // the queue each one stands.
  for (std::size_t i = 0; i < sheet.customers.size(); ++i)
    level->_customers.push_back(Customer(root->transform(), sheet.customers[i], static_cast<int>(i), desk, leaveTrue, leaveFalse));
  return root;
}

GameObject* BuildPassportsPleaseTemplate(Transform* parent, const std::vector<PassportsPleaseLevelSheet>& levels) {
  auto* root = GameObject::Create("PassportsPlease", parent);
  // Switched off before anything is added, so the whole tree is put together under an inactive
  // root.
  root->SetActive(false);
  auto* manager = root->AddComponent<PassportsPleaseMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::PassportsPlease;
  manager->_endGameScore = 50;

  manager->_camera = Authoring::GameCamera(root->transform(), CameraPosition, CameraFieldOfView);
  manager->_cameraAnimation = AddAnimator(manager->_camera->gameObject(),
                                          TriggerController("MiniGameCamera", "Desk", {"ToPassport", "NextPerson"}, CameraClipSeconds));

  manager->_canvas = Authoring::GameCanvas(root->transform());
  auto* hand = Authoring::Element("TutorialHand", manager->_canvas->transform(), Vector2(0, -300), Vector2(160, 160));
  manager->_tutorialAnimation = AddAnimator(hand, TriggerController("TutorialHand", "Hidden", {"Enter", "Stage2", "Stage3", "Exit"}, TutorialClipSeconds));

  // The sheet is captured by value because the build function may run long after the caller's
  // vector is gone. A level's address is the template address, a slash and the sheet name, such as
  // "MiniGames/PassportsPlease/Level_TwoCustomers", so sheet names must differ from one another.
  for (const auto& sheet : levels)
    manager->_levelTemplates.push_back({std::string(PassportsPleaseTemplateAddress) + "/" + sheet.name,
                                        [sheet](Transform* levelParent) { return BuildPassportsPleaseLevel(levelParent, sheet); }});
  return root;
}

// The address chosen here names the template alone. The levels inside keep addresses based on
// PassportsPleaseTemplateAddress, and the default level list is used.
void RegisterPassportsPleaseTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildPassportsPleaseTemplate(parent); });
}

MiniGameModule PassportsPleaseModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::PassportsPlease;
  // A function pointer does not carry the default argument, so whoever calls it through the record
  // must pass an address.
  module.RegisterTemplate = &RegisterPassportsPleaseTemplate;
  // Counted from the same list the registered template is built from, so adding a sheet updates
  // both.
  module.LevelCount = static_cast<int>(PassportsPleaseLevels().size());
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<PassportsPleasePlayer, PassportsPleaseMinigameManager>;
  return module;
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
