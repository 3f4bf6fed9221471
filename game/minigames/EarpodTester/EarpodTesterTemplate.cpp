/*
 * Builds the earpod scene in code as one inactive tree and packs what the mini-game list needs
 * into a module record. The builder works from the root down: managers, camera and canvas first,
 * then buttons, customer, box and earpods, and it wires each part into the gameplay manager as it
 * is made. The ear marker in the customer's head has to exist before the earpods, because all of
 * them take that one transform as their target. The registration function hands over the builder
 * rather than a finished tree.
 */
#include "game/minigames/EarpodTester/EarpodTesterTemplate.h"

#include <memory>
#include <string>

#include "game/minigames/EarpodTester/EarpodTesterGameplayManager.h"
#include "game/minigames/EarpodTester/EarpodTesterMinigameManager.h"
#include "game/minigames/EarpodTester/EarpodTesterPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/TemplateParts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; world units; the canvas is 1080 x 1920) ----
constexpr int EarpodCount = 3;
// Read by the same index as the earpods, which are laid out from left to right: the middle one is
// fake, the outer two real.
const EarpodType AuthoredTypes[EarpodCount] = {EarpodType::Real, EarpodType::Fake, EarpodType::Real};
constexpr float EarpodSpacing = 1.5f;
const Vector3 BoxAt{0, 6, -6};
const Vector3 EarpodsAt{0, 6.5f, -6};
const Vector3 EarpodSize{0.5f, 0.5f, 0.5f};
// Becomes each earpod's _distance. The ear sits at height 5 + 3.5 + 0 = 8.5 and the earpods rest
// at 6.5, a gap of exactly 2; the band test is strict, so an earpod at rest is not drawn toward
// the ear. Moving the box, customer or head changes this balance.
constexpr float DepthBand = 2;
const Vector3 CustomerAt{0, 5, -1};
// The ear, in the customer's head; the earpod of the other ear on the left.
const Vector3 HeadAt{0, 3.5f, 0};
// Offset from the head, not a world position: with the customer and head offsets it adds up to
// (1.5, 8.5, -2.5).
const Vector3 EarAt{1.5f, 0, -1.5f};
const Vector3 OtherEarAt{-1.5f, 0, -1.5f};
const Vector2 RealButtonAt{-250, -700};
const Vector2 FakeButtonAt{250, -700};
constexpr float ReactionSeconds = 1.0f;
constexpr float BoxClipSeconds = 1.0f;

// The effect is a particle system that stays still until something plays it. At 12 particles a
// second living 0.6 s each, about 7 are alive at once.
engine::ParticleSystem* Sound(const char* name, Transform* parent) {
  auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  p->main.duration = 1;
  p->main.startLifetime = 0.6f;
  p->emission.rateOverTime = 12;
  return p;
}


}  // namespace

GameObject* BuildEarpodTesterTemplate(Transform* parent) {
  auto* root = GameObject::Create("EarpodTester", parent);
  // Switched off before any component is added, so the half-wired tree is never active while it is
  // being built.
  root->SetActive(false);
  auto* manager = root->AddComponent<EarpodTesterMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::EarpodTester;
  manager->_endGameScore = 50;
  auto* camera = Authoring::GameCamera(root->transform(), EarpodTesterGameplayManager::CameraOut, 60);
  manager->_camera = camera;
  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();

  auto* gameplay = Child("Gameplay", root->transform())->AddComponent<EarpodTesterGameplayManager>();
  manager->_gameplayManager = gameplay;
  // The gameplay manager gets the camera's object, while the game manager and the drags get the
  // camera component itself; all of them mean the same camera.
  gameplay->_camera = camera->gameObject();
  gameplay->_realButton = EarpodTesterButton::Build("RealButton", ui, RealButtonAt, Originality::Real);
  gameplay->_fakeButton = EarpodTesterButton::Build("FakeButton", ui, FakeButtonAt, Originality::Fake);

  auto* customerObject = Child("Customer", root->transform(), CustomerAt);
  auto* customer = customerObject->AddComponent<EarpodCustomerBehaviour>();
  customer->_animator = AddAnimator(customerObject, TriggerController("Customer", "Idle", {"Real", "Fake", "Idle"}, ReactionSeconds));
  customer->_realSound = Sound("RealSound", customerObject->transform());
  customer->_fakeSound = Sound("FakeSound", customerObject->transform());
  auto* head = Child("Head", customerObject->transform(), HeadAt);
  // The marker starts hidden; an earpod shows it while it is held. Its transform also gives the
  // pose and scale a fitted earpod settles into.
  auto* ear = Authoring::Hidden("EarMarker", head->transform(), EarAt);
  customer->EarpodLeft = Child("EarpodLeft", head->transform(), OtherEarAt);
  gameplay->_customer = customer;

  auto* box = Child("EarpodBox", root->transform(), BoxAt);
  auto boxController = TriggerController("EarpodBox", "Open", {}, BoxClipSeconds);
  gameplay->_earpodBox = AddAnimator(box, boxController);
  // This controller has no triggers, so the clip is held back by keeping the animator off;
  // enabling it is what lets the box open.
  gameplay->_earpodBox->SetEnabled(false);

  auto* earpods = Child("Earpods", root->transform());
  gameplay->_touchSelection = earpods->AddComponent<engine::TouchSelectionRoot>();
  for (int i = 0; i < EarpodCount; ++i) {
    // Centres the row on x = 0: with three earpods, (0 - 1) * 1.5 = -1.5, then 0, then 1.5.
    // Dividing by 2.0f keeps the half step an even count would need.
    const float x = (static_cast<float>(i) - (EarpodCount - 1) / 2.0f) * EarpodSpacing;
    auto* o = Child(("Earpod_" + std::to_string(i)).c_str(), earpods->transform(), EarpodsAt + Vector3(x, 0, 0));
    o->AddComponent<engine::BoxCollider>()->SetSize(EarpodSize);
    auto* controller = o->AddComponent<EarpodsController>();
    controller->_earpodBehaviour = o->AddComponent<EarpodBehaviour>();
    controller->_earpodBehaviour->Type = AuthoredTypes[i];
    controller->_fingerSelectable = o->AddComponent<engine::FingerSelectable>();
    controller->_fingerDrag = o->AddComponent<engine::FingerDrag>();
    controller->_fingerDrag->camera = camera;
    controller->_targetPosition = ear->transform();
    controller->_distance = DepthBand;
    gameplay->_earpods.push_back(controller);
  }
  return root;
}

void RegisterEarpodTesterTemplate(const std::string& address) {
  // The lambda captures nothing and calls the builder again on each use, so no tree is shared
  // between instances.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildEarpodTesterTemplate(parent); });
}

MiniGameModule EarpodTesterModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::EarpodTester;
  // The header's default address does not carry over to a function pointer, so a call through the
  // module must pass an address.
  module.RegisterTemplate = &RegisterEarpodTesterTemplate;
  module.LevelCount = EarpodTesterLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<EarpodTesterPlayer, EarpodTesterMinigameManager>;
  return module;
}

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
