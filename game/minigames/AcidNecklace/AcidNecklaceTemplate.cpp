/*
 * Builds the mini-game's object tree in code and wires the references that the gameplay, the
 * controllers and the links read at run time. The small helpers make the repeated parts
 * (particles, materials, controllers, links, customers), and BuildAcidNecklaceTemplate assembles
 * them under one inactive root. Both necklaces share a single drag input, and only the first
 * starts switched on. The module record at the end hands out the registration function, which ties
 * the builder to an address.
 */
#include "game/minigames/AcidNecklace/AcidNecklaceTemplate.h"

#include <memory>

#include "game/minigames/AcidNecklace/AcidBehaviour.h"
#include "game/minigames/AcidNecklace/AcidNecklaceGameplayManager.h"
#include "game/minigames/AcidNecklace/AcidNecklaceMinigameManager.h"
#include "game/minigames/AcidNecklace/AcidNecklacePlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/TemplateParts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mesh.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; world units; the canvas is 1080 x 1920) ----
const Vector3 CameraAt{0, 0, -6};
// A necklace hangs at rest above the bath; a drag of 10 pixels moves it one unit, within ±1.
const Vector3 NecklaceRest{0, 0.6f, 0};
// Outside the drag bounds of ±1 in x: if dragging began with the necklace still here, the first
// drag step would clamp its target to x = 1.
const Vector3 SecondNecklaceWaiting{3, 0.6f, 0};
// At rest the sphere's lowest point is 0.6 - 0.15 = 0.45, clear of the bath; it reaches the
// surface at -0.65 once its centre is down at -0.5.
constexpr float NecklaceRadius = 0.15f;
// The bath's surface lies at -0.65: a necklace dragged to the lower bound (-1) is dipped.
const Vector3 AcidAt{0, -0.9f, 0};
// Spans ±1.5 in x, so a necklace at either side bound (1 + 0.15 = 1.15) still dips into it.
const Vector3 AcidSize{3, 0.5f, 1};
const Vector3 CustomerAt{0, -1, 4};
const Vector2 RealButtonAt{-250, -700};
const Vector2 FakeButtonAt{250, -700};
constexpr float ReactionSeconds = 1.0f;

// The colours a necklace turns to once it is out of the acid; AddLink picks one by the fake flag.
const engine::Color RealTarget(1.0f, 0.84f, 0.2f, 1);
const engine::Color FakeTarget(0.35f, 0.55f, 0.25f, 1);
const engine::Color NecklaceColor(0.85f, 0.85f, 0.8f, 1);

// Nothing emits until a script calls Play. A looping system then runs until Stop, with about 20 x
// 0.8 = 16 particles alive at a time; a single run emits for one second, about 20 particles in
// all.
engine::ParticleSystem* Particles(const char* name, Transform* parent, bool loop) {
  auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  p->main.loop = loop;
  p->main.duration = 1;
  p->main.startLifetime = 0.8f;
  p->emission.rateOverTime = 20;
  return p;
}

// Makes a new material on each call, so recolouring one part does not touch another that was given
// the same colour.
std::shared_ptr<engine::Material> Colored(const std::string& name, const engine::Color& color) {
  auto material = std::make_shared<engine::Material>(name);
  material->SetColor(color);
  return material;
}


// The controller at the gameplay's origin (so its target's local and world positions agree)
// and its necklace, the object that follows the finger.
ChainController* Controller(const char* name, Transform* parent, MiniGameSystem::Input::GenericInputHandler* input,
                            const Vector3& chainAt) {
  auto* o = Child(name, parent);
  auto* controller = o->AddComponent<ChainController>();
  controller->_inputManager = input;
  // Move shifts this empty object, and the necklace follows it in Update.
  controller->_targetPosWithoutLerp = Child("DragTarget", o->transform())->transform();
  auto* chain = Child("Necklace", o->transform(), chainAt);
  chain->AddComponent<engine::SphereCollider>()->SetRadius(NecklaceRadius);
  // Chain is what Dispose shrinks and _movingObject is what Update moves; here both are the same
  // object.
  controller->Chain = chain;
  controller->_movingObject = chain;
  return controller;
}

// Fills the fields of ChainLink that both necklaces share. The particles are children of the
// chain, so they travel with it. A fake necklace gets a shine too, but its dip does not play it.
template <class Link>
Link* AddLink(GameObject* chain, bool fake) {
  auto* link = chain->AddComponent<Link>();
  link->Fake = fake;
  link->_shine = Particles("Shine", chain->transform(), true);
  link->_bubbles = Particles("Bubbles", chain->transform(), true);
  link->_targetColor = fake ? FakeTarget : RealTarget;
  return link;
}

// The worn necklace starts at zero scale, so it stays invisible until something scales it up. It
// already has the real necklace's final colour.
AcidNecklaceCustomerBehaviour* Customer(const char* name, Transform* parent) {
  auto* o = Child(name, parent, CustomerAt);
  AddAnimator(o, TriggerController(name, "Idle", {"Sad", "Happy"}, ReactionSeconds));
  auto* customer = o->AddComponent<AcidNecklaceCustomerBehaviour>();
  auto* worn = Child("WornNecklace", o->transform(), Vector3(0, 1.6f, 0));
  worn->transform()->SetLocalScale(engine::Vectors::Zero);
  worn->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Colored(std::string(name) + "WornNecklace", RealTarget));
  customer->_chainOG = worn;
  return customer;
}

}  // namespace

GameObject* BuildAcidNecklaceTemplate(Transform* parent) {
  auto* root = GameObject::Create("AcidNecklace", parent);
  // Switched off before any component is added, so that no Start runs on half-wired objects;
  // ChainController::Start, for one, subscribes to an input that must be set by then.
  root->SetActive(false);
  auto* manager = root->AddComponent<AcidNecklaceMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::AcidNecklace;
  manager->_endGameScore = 50;
  manager->_camera = Authoring::GameCamera(root->transform(), CameraAt, 50);
  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();
  // One input serves both controllers. Each subscribes in its own Start, so a controller that has
  // not been enabled yet gets no drags.
  auto* input = Authoring::DragArea(ui);

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<AcidNecklaceGameplayManager>();
  manager->_gameplayManager = gameplay;
  gameplay->_realButton = AcidNecklaceButton::Build("RealButton", ui, RealButtonAt, Originality::Real);
  gameplay->_fakeButton = AcidNecklaceButton::Build("FakeButton", ui, FakeButtonAt, Originality::Fake);

  auto* acid = Child("Acid", gameplayObject->transform(), AcidAt);
  auto* bath = acid->AddComponent<engine::BoxCollider>();
  bath->SetSize(AcidSize);
  bath->isTrigger = true;
  acid->AddComponent<AcidBehaviour>();

  // The first necklace, real: a plain chain with its label.
  auto* og = Controller("NecklaceOG", gameplayObject->transform(), input, NecklaceRest);
  GameObject* ogChain = og->Chain.Get();
  auto* ogRenderer = ogChain->AddComponent<engine::MeshRenderer>();
  ogRenderer->SetSharedMaterial(Colored("NecklaceOG", NecklaceColor));
  auto* ogLink = AddLink<SpecialChainOG>(ogChain, false);
  // With this set, the base link recolours the necklace by itself. The second necklace leaves it
  // empty and recolours its materials in its own override.
  ogLink->_meshRenderer = ogRenderer;
  auto* label = Child("Label", ogChain->transform(), Vector3(0, -0.2f, -0.05f))->AddComponent<engine::MeshRenderer>();
  label->SetSharedMaterial(Colored("NecklaceOGLabel", NecklaceColor));
  ogLink->_textOG = label;
  // Not looping, unlike the other particles here: one burst as the necklace comes out.
  ogLink->_particleOG = Particles("Sparkle", ogChain->transform(), false);
  gameplay->_controllerOG = og;
  gameplay->_specialChainOg = ogLink;

  // The second necklace, fake: two morphing shapes and two materials; waits hidden, its
  // controller off, until the first call is right.
  auto* optimus = Controller("NecklaceOptimus", gameplayObject->transform(), input, SecondNecklaceWaiting);
  GameObject* optimusChain = optimus->Chain.Get();
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({Vector3(0, 0, 0), Vector3(0.2f, 0, 0), Vector3(0, 0.2f, 0)});
  // The order fixes the indices, Swell 0 and Twist 1, which SpecialChainOptimus addresses by
  // number. Each shape needs one offset per vertex. With both at weight 100 the second vertex goes
  // from x = 0.2 to 0.2 + 0.05 + 0.05 = 0.3.
  for (const char* shape : {"Swell", "Twist"})
    mesh->AddBlendShapeFrame(shape, 100, {Vector3(0, 0, 0), Vector3(0.05f, 0, 0), Vector3(0, 0.05f, 0)});
  auto* skinned = optimusChain->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->sharedMesh = mesh;
  // Both materials turn to the target colour after the dip, so the stone loses its purple as well.
  skinned->sharedMaterials = {Colored("NecklaceOptimusChain", NecklaceColor), Colored("NecklaceOptimusStone", engine::Color(0.6f, 0.2f, 0.8f, 1))};
  auto* optimusLink = AddLink<SpecialChainOptimus>(optimusChain, true);
  optimusLink->_skinnedMeshRenderer = skinned;
  optimusLink->_glitter = Particles("Glitter", optimusChain->transform(), true);
  // Both switches are needed: the disabled controller keeps drags of the first necklace from
  // moving this one, and the inactive chain keeps it out of sight. Whatever brings it into play
  // has to turn on both.
  optimus->SetEnabled(false);
  optimusChain->SetActive(false);
  gameplay->_controllerOptimus = optimus;
  gameplay->_specialChainOptimus = optimusLink;

  gameplay->_customer = Customer("Customer", root->transform());
  gameplay->_rewardedCustomer = Customer("RewardedCustomer", root->transform());
  gameplay->_rewardedCustomer->gameObject()->SetActive(false);
  return root;
}

// Builds nothing yet; the tree is made when the registered function is called with a parent.
void RegisterAcidNecklaceTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildAcidNecklaceTemplate(parent); });
}

MiniGameModule AcidNecklaceModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::AcidNecklace;
  // A function pointer carries no default argument, so callers through the module must pass the
  // address themselves.
  module.RegisterTemplate = &RegisterAcidNecklaceTemplate;
  module.LevelCount = AcidNecklaceLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<AcidNecklacePlayer, AcidNecklaceMinigameManager>;
  return module;
}

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
