/*
 * Builds the lighter game's tree under an inactive root: manager, camera and canvas, then a
 * gameplay object with a single level. The level's lighter carries a wheel that is dragged and a
 * cap that is tapped, each with its own collider and animator. The wheel is built first because
 * the cap keeps a reference to it.
 */
#include "game/minigames/Lighter/LighterTemplate.h"

#include "game/minigames/Lighter/Lighter_Minigame.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ParticleSystem.h"

namespace MiniGames::Lighter {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
// At the lighter's own height and 4 units in front of it.
const Vector3 CameraAt{0, 1, -4};
constexpr float CameraFieldOfView = 40, ClipSeconds = 0.3f, SparkSeconds = 0.2f;

// An effect that plays only when told to: a short burst, or a lasting one that loops.
engine::ParticleSystem* Effect(const char* name, Transform* parent, const Vector3& at, bool loop, float seconds) {
  auto* effect = Authoring::Child(name, parent, at)->AddComponent<engine::ParticleSystem>();
  effect->main.playOnAwake = false;
  effect->main.loop = loop;
  effect->main.duration = seconds;
  // Particles live as long as the effect emits, so the last ones of a 0.2 second spark are gone
  // about 0.4 seconds after it starts.
  effect->main.startLifetime = seconds;
  return effect;
}
}  // namespace

GameObject* BuildLighterTemplate(Transform* parent) {
  using Authoring::AddAnimator;
  using Authoring::Child;
  using Authoring::Hidden;
  using Authoring::TriggerController;
  auto* root = GameObject::Create("Lighter", parent);
  // Set before the components are added, so they are filled in while the tree is inactive.
  root->SetActive(false);
  auto* manager = root->AddComponent<Lighter_Minigame>();
  manager->_miniGameCamera = Authoring::GameCamera(root->transform(), CameraAt, CameraFieldOfView);
  manager->_miniGameCanvas = Authoring::GameCanvas(root->transform());
  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<Lighter_Gameplay>();
  manager->_gameplay = gameplay;

  auto* levelObject = Hidden("Level_Lighter", gameplayObject->transform());
  auto* level = levelObject->AddComponent<Lighter_Level>();
  level->isReal = true;
  auto* lighterObject = Child("Lighter", levelObject->transform(), Vector3(0, 1, 0));
  level->_lighter = lighterObject->AddComponent<Lighter_LighterController>();

  auto* wheelObject = Child("Wheel", lighterObject->transform(), Vector3(0.1f, 0.35f, 0));
  auto* wheelVolume = wheelObject->AddComponent<engine::SphereCollider>();
  // Reaches from x = -0.02 to 0.22 on the lighter, just clear of the cap's box.
  wheelVolume->SetRadius(0.12f);
  auto* wheel = wheelObject->AddComponent<Lighter_WheelController>();
  wheel->_animator = AddAnimator(wheelObject, TriggerController("Wheel", "Idle", {"Turn"}, ClipSeconds));
  // Has to equal the trigger name given to the controller above; the cap's Flip is paired the same
  // way.
  wheel->_triggerKey = "Turn";
  wheel->_interaction = ControlInteraction::Drag;
  wheel->_collider = wheelVolume;
  wheel->_spark = Effect("Spark", wheelObject->transform(), Vector3(0.0f), false, SparkSeconds);
  // Hangs from the lighter, not the wheel, so the wheel's turning does not swing it. It loops,
  // unlike the spark, and so burns until it is stopped.
  wheel->_fireParticle = Effect("Flame", lighterObject->transform(), Vector3(0, 0.6f, 0), true, 1);
  wheel->_valueToFire = ValueToFire;

  auto* capObject = Child("Cap", lighterObject->transform(), Vector3(-0.15f, 0.4f, 0));
  // Centred at x = -0.15, the box ends at -0.025, which leaves 0.005 to the wheel's sphere.
  // Enlarging either would make a touch there ambiguous between tap and drag.
  capObject->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.25f, 0.25f, 0.25f));
  auto* cap = capObject->AddComponent<Lighter_CapController>();
  cap->_animator = AddAnimator(capObject, TriggerController("Cap", "Open", {"Flip"}, ClipSeconds));
  cap->_triggerKey = "Flip";
  cap->_interaction = ControlInteraction::Tap;
  cap->_wheel = wheel;
  gameplay->_levels.push_back(level);
  return root;
}

}  // namespace MiniGames::Lighter
