/*
 * Builds the whole scene of the game in code and hands out the record by which it is registered.
 * BuildAtomMasterTemplate creates an inactive root, then calls the helpers for the injector, the
 * small atoms and the big atom, and stores what they return in the gameplay manager's fields, so
 * the behaviours find each other by reference and not by search. The drag area has to exist before
 * the injector, whose controller takes it as input. Layers, shape index and trigger names must
 * agree with the constants and strings the behaviours use.
 */
#include "game/minigames/AtomMaster/AtomMasterTemplate.h"

#include <memory>

#include "game/minigames/AtomMaster/AtomMasterGameplayManager.h"
#include "game/minigames/AtomMaster/AtomMasterMinigameManager.h"
#include "game/minigames/AtomMaster/AtomMasterPlayer.h"
#include "game/minigames/AtomMaster/InjectorBehaviour.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/TemplateParts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; world units; the canvas is 1080 x 1920) ----
// The camera looks down on the table (the x-z plane) from the near side.
const Vector3 CameraAt{0, 7, -7};
// From 7 up and 7 back, a 45 degree tilt puts the middle of the view on the table's origin; a
// change to CameraAt needs a new angle to keep it there.
constexpr float CameraTilt = 45;
// The injector's target moves within ±3 on x and z: 10 pixels of finger a unit.
constexpr float Bound = 3;
// It lies within Bound, and about 2.56 from the two near atoms (2.2 across, 1.3 deep), more than
// the 1.7 at which an atom's sphere enters the aiming reach.
const Vector3 InjectorAt{0, 0, -2.5f};
const Vector3 InjectorTurn{20, 0, 0};
constexpr float InjectorRadius = 0.25f;
const Vector3 PusherAt{0, InjectorBehaviour::PusherRestY, 0};
// Each atom is more than twice the reach (1.35) plus its radius from the others, and the
// injector starts out of reach of all.
constexpr float AtomRadius = 0.35f;
struct AtomSheet {
  const char* name;
  const char* element;
  Vector3 at;
  Color target;
};
// The closest pairs are 2.2 by 3 apart, about 3.72, against the 3.4 (twice 1.35 + 0.35) that keeps
// two atoms from being in reach together. Moving one means checking this again.
const AtomSheet Atoms[] = {{"AtomHydrogen", "H", {-2.2f, 0, -1.2f}, Color(0.3f, 0.6f, 1.0f, 1)},
                           {"AtomOxygen", "O", {2.2f, 0, -1.2f}, Color(1.0f, 0.3f, 0.3f, 1)},
                           {"AtomCarbon", "C", {0, 0, 1.8f}, Color(0.2f, 0.2f, 0.2f, 1)}};
const Color AtomColor(0.8f, 0.8f, 0.8f, 1);
// The big atom stands beyond the table, out of the injector's bounds.
const Vector3 BigAtomAt{0, 1, 4.8f};
constexpr float BigAtomScale = 2;
const Vector2 PictureAt{0, 650};
const Vector2 PictureSize{500, 500};
constexpr float PictureClipSeconds = 0.5f;
const Vector2 RealButtonAt{-250, -700};
const Vector2 FakeButtonAt{250, -700};

// A fresh material on every call, so recolouring one object's material leaves the others built
// here as they are.
std::shared_ptr<engine::Material> Colored(const std::string& name, const Color& color) {
  auto material = std::make_shared<engine::Material>(name);
  material->SetColor(color);
  return material;
}

// Nothing plays by itself: the behaviours call Play. At 30 particles a second living 0.6 s, about
// 18 are in the air once a looping effect is running steadily.
engine::ParticleSystem* Particles(const char* name, Transform* parent, bool loop) {
  auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  p->main.loop = loop;
  p->main.duration = 1;
  p->main.startLifetime = 0.6f;
  p->emission.rateOverTime = 30;
  return p;
}

// A label above an atom, hidden at scale 0 until it grows in.
GameObject* ElementLabel(Transform* atom, const char* element, float above) {
  auto* o = Child("ElementName", atom, Vector3(0, above, 0));
  o->transform()->SetLocalScale(engine::Vectors::Zero);
  o->AddComponent<engine::TextLabel3D>()->text = element;
  return o;
}

InjectorController* BuildInjector(Transform* gameplay, MiniGameSystem::Input::GenericInputHandler* input) {
  // The controller and the target point's parent stand at the origin, unrotated and unscaled.
  auto* controllerObject = Child("InjectorController", gameplay);
  auto* controller = controllerObject->AddComponent<InjectorController>();
  controller->_inputManager = input;
  controller->_targetPosWithoutLerp = Child("InjectorTarget", controllerObject->transform())->transform();
  controller->_xMin = -Bound;
  controller->_xMax = Bound;
  controller->_yMin = -Bound;
  controller->_yMax = Bound;

  auto* injector = Child("Injector", gameplay, InjectorAt);
  injector->transform()->SetEulerAngles(InjectorTurn);
  auto* tip = injector->AddComponent<engine::SphereCollider>();
  tip->SetRadius(InjectorRadius);
  // A trigger reports the meeting without pushing the atom. With radii 0.25 and 0.35 it comes at
  // 0.6 between centres, well inside the aiming reach, so the tip starts to turn before it
  // touches.
  tip->isTrigger = true;
  controller->_movingObject = injector;

  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({Vector3(0, 0, 0), Vector3(0.1f, 0, 0), Vector3(0, 1.5f, 0)});
  // The first shape added has index 0, the InjectionShape the behaviour drives. The offsets are
  // full at weight 100: the top vertex then sinks from 1.5 to 1.2.
  mesh->AddBlendShapeFrame("Inject", InjectorBehaviour::FullWeight, {Vector3(0, 0, 0), Vector3(-0.05f, 0, 0), Vector3(0, -0.3f, 0)});
  auto* body = Child("Body", injector->transform())->AddComponent<engine::SkinnedMeshRenderer>();
  body->sharedMesh = mesh;
  body->SetSharedMaterial(Colored("Injector", Color(0.9f, 0.95f, 1.0f, 1)));

  auto* behaviour = injector->AddComponent<InjectorBehaviour>();
  behaviour->_injectorController = controller;
  behaviour->_mesh = body;
  behaviour->_pusher = Child("Pusher", injector->transform(), PusherAt);
  // Bit 10 only, so the aiming query sees just objects on AtomLayer.
  behaviour->_atomLayers = engine::LayerMask(1 << AtomLayer);
  // It loops because an injection can last 1.5 s, longer than the effect's 1 s; the behaviour
  // stops it.
  behaviour->_splash = Particles("Splash", injector->transform(), true);
  return controller;
}

AtomBehaviour* BuildAtom(Transform* gameplay, const AtomSheet& sheet) {
  auto* o = Child(sheet.name, gameplay, sheet.at);
  o->layer = AtomLayer;
  auto* volume = o->AddComponent<engine::SphereCollider>();
  volume->SetRadius(AtomRadius);
  volume->isTrigger = true;
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(Colored(sheet.name, AtomColor));
  // AtomBehaviour sits on the collider's own object, where the injector's OnTriggerEnter looks for
  // it.
  auto* atom = o->AddComponent<AtomBehaviour>();
  o->AddComponent<SmallAtomBehaviour>();
  atom->_mesh = renderer;
  atom->_targetColor = sheet.target;
  atom->_elementName = ElementLabel(o->transform(), sheet.element, 0.7f);
  atom->_pivot = Child("Orbit", o->transform());
  atom->_explode = Particles("Explode", o->transform(), false);
  return atom;
}

BigAtomBehaviour* BuildBigAtom(Transform* gameplay) {
  // It is given no collider, so the injector can neither aim at it nor inject it.
  auto* o = Child("BigAtom", gameplay, BigAtomAt);
  o->transform()->SetLocalScale(Vector3(BigAtomScale));
  auto* big = o->AddComponent<BigAtomBehaviour>();
  big->Fake = true;
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(Colored("BigAtom", Color(0.6f, 0.9f, 0.4f, 1)));
  big->_mesh = renderer;
  // The parent's scale of 2 applies to the label too: 0.8 above becomes 1.6 in the world.
  big->_elementName = ElementLabel(o->transform(), "U", 0.8f);
  big->_explode = Particles("Explode", o->transform(), false);
  return big;
}

}  // namespace

GameObject* BuildAtomMasterTemplate(Transform* parent) {
  auto* root = GameObject::Create("AtomMaster", parent);
  root->SetActive(false);
  auto* manager = root->AddComponent<AtomMasterMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::AtomMaster;
  manager->_endGameScore = 50;
  manager->_camera = Authoring::GameCamera(root->transform(), CameraAt, 50);
  manager->_camera->transform()->SetEulerAngles(Vector3(CameraTilt, 0, 0));
  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();
  auto* input = Authoring::DragArea(ui);

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<AtomMasterGameplayManager>();
  manager->_gameplayManager = gameplay;
  Transform* table = gameplayObject->transform();
  gameplay->_injectorController = BuildInjector(table, input);
  gameplay->_injector = gameplay->_injectorController->_movingObject;
  for (const auto& sheet : Atoms) gameplay->_atoms.emplace_back(BuildAtom(table, sheet));
  gameplay->_bigAtom = BuildBigAtom(table);

  auto* picture = Authoring::Element("OriginalAtomPicture", ui, PictureAt, PictureSize);
  auto* pictureBehaviour = picture->AddComponent<OriginalAtomPictureBehaviour>();
  // The trigger names must match the strings OriginalAtomPictureBehaviour sets.
  pictureBehaviour->_animation = AddAnimator(picture, TriggerController("OriginalAtomPicture", "Hidden", {"Enter", "Exit"}, PictureClipSeconds));
  gameplay->_pictureBehaviour = pictureBehaviour;

  gameplay->_realButton = AtomMasterDecisionButton::Build("RealButton", ui, RealButtonAt, Originality::Real);
  gameplay->_fakeButton = AtomMasterDecisionButton::Build("FakeButton", ui, FakeButtonAt, Originality::Fake);
  return root;
}

void RegisterAtomMasterTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildAtomMasterTemplate(parent); });
}

MiniGameModule AtomMasterModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::AtomMaster;
  // Called through this pointer the function has no default argument, so the caller passes the
  // address.
  module.RegisterTemplate = &RegisterAtomMasterTemplate;
  module.LevelCount = AtomMasterLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<AtomMasterPlayer, AtomMasterMinigameManager>;
  return module;
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
