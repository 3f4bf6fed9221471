/*
 * Assembles the mini-game's object tree in code and wires the references that its components
 * expect to find. Small helpers make the particles, blend-shape meshes, buttons and stones; the
 * main builder places them under an inactive root and connects them to the gameplay component and
 * the device. RadioactiveStoneModule is the way in from outside: it hands over the registration
 * function, which stores a builder under an address, and the function that adds the scripted
 * player.
 */
#include "game/minigames/RadioactiveStone/RadioactiveStoneTemplate.h"

#include <memory>

#include "game/minigames/RadioactiveStone/RadioactiveStoneGameplayManager.h"
#include "game/minigames/RadioactiveStone/RadioactiveStoneMinigameManager.h"
#include "game/minigames/RadioactiveStone/RadioactiveStonePlayer.h"
#include "game/minigames/TemplateParts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

using TemplateParts::AddAnimator;
using TemplateParts::Child;
using TemplateParts::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second) ----
const Vector2 KeepButtonAt{-250, -700};
const Vector2 BlowUpButtonAt{250, -700};

// The spectrum of each truth: wave height, point spacing, noise and colour.
struct SpectrumSheet {
  float y, x, noise;
  engine::Color color;
};
// Spacing is the same for both truths, while height and noise differ by a factor of 7.5. In the
// wave formula of SpectrumBehaviour::Step this line reaches at most 0.6 + 0.15 = 0.75, the inert
// one 0.08 + 0.02 = 0.1.
const SpectrumSheet RadioactiveSpectrum{0.6f, 0.04f, 0.15f, engine::Color(0.2f, 1.0f, 0.3f, 1)};
const SpectrumSheet InertSpectrum{0.08f, 0.04f, 0.02f, engine::Color(0.6f, 0.6f, 0.6f, 1)};

// Nothing plays until told to. Without loop, a system emits for 1 second at 20 a second, about 20
// particles, and the last fade by 1.8 seconds.
engine::ParticleSystem* Particles(const char* name, Transform* parent, bool loop) {
  auto* p = Child(name, parent)->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  p->main.loop = loop;
  p->main.duration = 1;
  p->main.startLifetime = 0.8f;
  p->emission.rateOverTime = 20;
  return p;
}

// A mesh renderer with the given number of blend shapes, each at weight.
engine::SkinnedMeshRenderer* Shaped(const char* name, Transform* parent, int shapes, float weight) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
  // A shape's index is its place in this order, and callers address shapes by it. The offsets pull
  // the second and third corners onto the first, (1, 0, 0) + (-1, 0, 0) = 0, so weight 100 shrinks
  // the triangle to a point. Each frame needs one offset per vertex.
  for (int i = 0; i < shapes; ++i)
    mesh->AddBlendShapeFrame("Shape" + std::to_string(i), 100, {Vector3(0, 0, 0), Vector3(-1, 0, 0), Vector3(0, -1, 0)});
  auto* renderer = Child(name, parent)->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->sharedMesh = mesh;
  for (int i = 0; i < shapes; ++i) renderer->SetBlendShapeWeight(i, weight);
  return renderer;
}

RadioactiveStoneDecisionButton* DecisionButton(const char* name, Transform* parent, const Vector2& at, Radioactivity answer) {
  auto* o = TemplateParts::CanvasButton(name, parent, at);
  // Scale 0 hides the button while its object stays active; the player waits for ShownScale before
  // tapping.
  o->transform()->SetLocalScale(Vector3(0.0f));
  auto* decision = o->AddComponent<RadioactiveStoneDecisionButton>();
  decision->_button = o->AddComponent<engine::Button>();
  decision->_radioactivity = answer;
  return decision;
}

RadioactiveStone* Stone(std::size_t index, Transform* parent, Radioactivity truth) {
  // Index 0 stands on the left and every later index on the right, so a third stone would share
  // the second one's place.
  auto* o = Child("Stone_" + std::to_string(index), parent, Vector3(index == 0 ? -2.5f : 2.5f, 0.8f, 2.5f));
  auto* stone = o->AddComponent<RadioactiveStone>();
  stone->Radioactivity = truth;
  // Spectrum and truth come from the same argument, so what the device is given to show cannot
  // contradict what OnDecision judges.
  const SpectrumSheet& s = truth == Radioactivity::True ? RadioactiveSpectrum : InertSpectrum;
  stone->Radioactivity_Y = s.y;
  stone->Radioactivity_X = s.x;
  stone->Radioactivity_Noise = s.noise;
  stone->Color = s.color;
  stone->_stone = Child("Body", o->transform())->transform();
  stone->_explodeParticle = Particles("Explosion", o->transform(), false);
  for (int g = 0; g < 2; ++g) stone->_glows.push_back(Child("Glow_" + std::to_string(g), o->transform())->AddComponent<engine::SpriteRenderer>());
  return stone;
}

}  // namespace

// The gameplay component needs at least two stones: with fewer it logs the missing one, and any
// past the second are never played. A spectrumLength above 400 is cut to 400 when the spectrum
// starts.
GameObject* BuildRadioactiveStoneTemplate(Transform* parent, const std::vector<Radioactivity>& stones, int spectrumLength) {
  auto* root = GameObject::Create("RadioactiveStone", parent);
  // Inactive before the first component is added, so the gameplay component's Start cannot move
  // the camera or look for stones in a half-built tree.
  root->SetActive(false);
  auto* manager = root->AddComponent<RadioactiveStoneMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::RadioactiveStone;
  manager->_endGameScore = 50;

  // The camera starts high and moves in.
  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 10, -15));
  // InitializeCamera brings this 35 degree tilt down to 22.6 while moving from (0, 10, -15) to (0,
  // 7, -10.9).
  cameraObject->transform()->SetEulerAngles(Vector3(35, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 60;
  camera->depth = 1;
  // Lets touches hit 3D colliders, which the device's box relies on.
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  manager->_camera = camera;

  manager->_canvas = TemplateParts::GameCanvas(root);
  auto* canvasObject = manager->_canvas->gameObject();
  auto* hand = Child("TutorialHand", canvasObject->transform());
  hand->SetActive(false);
  manager->TutorialHandler._hand = hand;

  auto* gameplay = Child("Gameplay", root->transform())->AddComponent<RadioactiveStoneGameplayManager>();
  gameplay->_camera = cameraObject;
  gameplay->_realButton = DecisionButton("KeepButton", canvasObject->transform(), KeepButtonAt, Radioactivity::True);
  gameplay->_fakeButton = DecisionButton("BlowUpButton", canvasObject->transform(), BlowUpButtonAt, Radioactivity::False);
  gameplay->_container = Child("Container", root->transform(), Vector3(0, 0, 3));

  auto* customer = Child("Customer", root->transform(), Vector3(0, 0, 6));
  auto customerController = std::make_shared<engine::AnimatorController>("Customer");
  customerController->AddState("Waiting", engine::AnimationClip::Create("Waiting", 1, true));
  // The name must match in three places: this parameter, the transition's condition and the
  // SetTrigger call in Lose.
  customerController->AddTrigger("Death");
  const int death = customerController->AddState("Death", engine::AnimationClip::Create("Death", 1.2f));
  customerController->AddTransition(-1, death).AddCondition(engine::AnimatorConditionMode::If, 0, "Death");
  gameplay->_customer = customer->AddComponent<engine::Animator>();
  gameplay->_customer->SetController(customerController);
  // Three shapes to match the expression indexes 0 to 2 of the gameplay component, all at weight 0
  // until the first decision.
  gameplay->_customerHead = Shaped("Head", customer->transform(), 3, 0);

  auto* basket = Child("Stones", root->transform());
  // The order of the list is the order of play.
  for (std::size_t i = 0; i < stones.size(); ++i) gameplay->_radioactiveStones.push_back(Stone(i, basket->transform(), stones[i]));
  // The spots lie at x = -3.5 and -2.5, one for each stone index; if only the second stone is
  // kept, it goes to -2.5 and the first spot stays empty.
  for (int i = 0; i < 2; ++i)
    gameplay->_targetPoints.push_back(Child("KeptSpot_" + std::to_string(i), root->transform(), Vector3(-3.5f + 1.0f * static_cast<float>(i), 1, 0.5f))->transform());

  auto* deviceObject = Child("Device", root->transform(), Vector3(0, 1.5f, -3));
  // The touch area of the device. The scripted player presses at the projected centre of this
  // object, so the box has to stay around it.
  deviceObject->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2.4f, 1.6f, 1));
  auto* device = deviceObject->AddComponent<RadioDeviceBehaviour>();
  device->_genericInputHandler = deviceObject->AddComponent<MiniGameSystem::Input::GenericInputHandler>();
  auto* light = Child("DeviceLight", root->transform(), Vector3(0, 6, 0))->AddComponent<engine::Light>();
  light->type = engine::LightType::Point;
  device->_light = light;
  device->_radioWavesParticle = Particles("RadioWaves", deviceObject->transform(), true);
  device->_loadingBar = Shaped("LoadingBar", deviceObject->transform(), 1, RadioDeviceBehaviour::EmptyBar);
  device->_loadingText = Child("Label", deviceObject->transform(), Vector3(0, 0.6f, -0.5f))->AddComponent<engine::TextLabel3D>();
  // At the radioactive and inert spacing of 0.04, 150 points reach 149 × 0.04 = 5.96, so starting
  // at -3 centres the line on the device.
  auto* spectrumObject = Child("Spectrum", deviceObject->transform(), Vector3(-3, 3, 0));
  auto* line = spectrumObject->AddComponent<engine::LineRenderer>();
  // SpectrumBehaviour colours the line through its material; with none, SetColor would do nothing
  // and Color would report white.
  line->SetSharedMaterial(std::make_shared<engine::Material>("Spectrum"));
  // The points start at x = 0, so in world space they would be drawn at the scene's origin instead
  // of on the device.
  line->useWorldSpace = false;
  auto* spectrum = spectrumObject->AddComponent<SpectrumBehaviour>();
  // Must be set before the spectrum's Start, which sizes the line from it.
  spectrum->Length = spectrumLength;
  device->_spectrumBehaviour = spectrum;
  gameplay->_radioDeviceBehaviour = device;
  return root;
}

void RegisterRadioactiveStoneTemplate(const std::string& address) {
  // The stored builder passes only the parent, so each copy made from the address has the default
  // stones and spectrum length.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildRadioactiveStoneTemplate(parent); });
}

MiniGameModule RadioactiveStoneModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::RadioactiveStone;
  module.RegisterTemplate = &RegisterRadioactiveStoneTemplate;
  module.LevelCount = RadioactiveStoneLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<RadioactiveStonePlayer, RadioactiveStoneMinigameManager>;
  return module;
}

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
