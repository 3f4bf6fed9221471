/*
 * Creates the game's objects, gives them their tuning values and links them to the manager.
 * FakeSunglassesModule hands out the registration function, and the builder it registers makes the
 * root, the camera, the canvas widgets and one level template for each sheet. The levels are not
 * built along with the root: BuildLevel runs when a level template's function is called, under the
 * parent passed to it.
 */
#include "game/minigames/FakeSunglasses/FakeSunglassesTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/FakeSunglasses/FakeSunglassesCameraController.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesInspectBar.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesLevelManager.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesMinigameManager.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the canvas is the 1080 x 1920 screen) ----
constexpr float ButtonAppearTime = 1.2f;     // seconds of dragging per pair
// Feeds the light's smoothing time; raising it makes the light lag further behind the finger.
constexpr float DampenFactor = 8;
// At this rate 375 pixels of drag take the target from the centre to the 1.5 limit sideways, and
// 200 pixels take it to the 0.8 limit up or down.
constexpr float StepValue = 0.004f;           // world units a pixel of drag
constexpr float CameraSpeed = 4;
constexpr float BarAnimTime = 0.25f;
constexpr float PanelClipSeconds = 0.3f;
constexpr float LightClipSeconds = 0.2f;
const Vector2 LightMin{-1.5f, -0.8f};
const Vector2 LightMax{1.5f, 0.8f};
const Vector3 CameraPosition{0, 0.2f, -6};
// The light sits 0.6 in front of the level's origin, on the camera's side, and keeps that depth
// because drags change only x and y.
const Vector3 LightStart{0, 0, -0.6f};
const Vector2 ButtonSize{400, 200};
constexpr float ButtonY = -620;               // anchored, from the screen centre
constexpr float ButtonX = 260;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;

// The light's animation: off until a finger is down, on until it lifts.
std::shared_ptr<engine::AnimatorController> LightController() {
  auto c = std::make_shared<engine::AnimatorController>("Light");
  const int off = c->AddState("Off", engine::AnimationClip::Create("Off", LightClipSeconds, true));
  const int on = c->AddState("On", engine::AnimationClip::Create("On", LightClipSeconds, true));
  // The trigger names have to match the strings that the light's Selected and Released set on the
  // animator.
  c->AddTrigger("On");
  c->AddTrigger("Off");
  c->AddTransition(off, on).AddCondition(engine::AnimatorConditionMode::If, 0, "On");
  c->AddTransition(on, off).AddCondition(engine::AnimatorConditionMode::If, 0, "Off");
  return c;
}

// The decision panel: its "Enter" clip shows the buttons, its tap clips hide them at their end.
ButtonContainer BuildPanel(Transform* canvas) {
  const auto panel = Authoring::BuildDecisionPanel("DecisionPanel", canvas, ButtonSize, ButtonX, ButtonY, PanelClipSeconds);
  ButtonContainer container;
  container.realButton = panel.real->AddComponent<FakeSunglassesButtonHandler>();
  container.fakeButton = panel.fake->AddComponent<FakeSunglassesButtonHandler>();
  // Only the fake button is given its falsity here; the real one keeps the default of its class.
  container.fakeButton->_falsity = Falsity::Fake;
  container._animation = panel.animator;
  return container;
}

// ---- level content ----

struct LevelSheet {
  const char* name;
  // In the order of judging; the first is the pair in view at the start.
  std::vector<Falsity> pairs;
};

// One level template is made from each entry. FakeSunglassesLevelCount is a separate constant, so
// adding a sheet means changing it too.
const std::vector<LevelSheet>& Levels() {
  // Static because the level builders keep references to these sheets and can run after the root's
  // builder has returned.
  static const std::vector<LevelSheet> levels = {
      {"Level_Shades", {Falsity::Real, Falsity::Fake, Falsity::Real}},
  };
  return levels;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<FakeSunglassesLevelManager>();

  auto* lightObject = Child("Light", root->transform(), LightStart);
  auto* light = lightObject->AddComponent<FakeSunglassesLightController>();
  light->_animation = AddAnimator(lightObject, LightController());
  light->_buttonAppearTime = ButtonAppearTime;
  light->_dampenFactor = DampenFactor;
  light->_stepValue = StepValue;
  light->_minClamp = LightMin;
  light->_maxClamp = LightMax;
  level->_lightController = light;

  for (std::size_t i = 0; i < sheet.pairs.size(); ++i) {
    auto* model = Child(("Pair_" + std::to_string(i)).c_str(), root->transform());
    Child("Lens_Left", model->transform(), {-0.35f, 0, 0});
    Child("Lens_Right", model->transform(), {0.35f, 0, 0});
    if (i > 0) {  // only the first pair is in view at the start
      // The grow-in starts from here: Sunglasses::SetActive activates the model and scales it from
      // its present size to one, so at full size the pair would pop in without growing.
      model->transform()->SetLocalScale(engine::Vectors::Zero);
      model->SetActive(false);
    }
    level->_sunglassesList.push_back({sheet.pairs[i], model});
  }
  return root;
}

}  // namespace

GameObject* BuildFakeSunglassesTemplate(Transform* parent) {
  auto* root = GameObject::Create("FakeSunglasses", parent);
  // Switched off before any component is added, so the whole tree is put together while inactive.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeSunglassesMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeSunglasses;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), CameraPosition);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 40;
  camera->depth = 1;
  manager->_camera = camera;
  auto* follower = cameraObject->AddComponent<FakeSunglassesCameraController>();
  follower->_cameraSpeed = CameraSpeed;
  manager->_camController = follower;

  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();

  manager->_inputHandler = Authoring::DragArea(ui);

  auto* bar = Element("InspectBar", ui, {0, 650}, {600, 60});
  // Starts at zero so that the level's first SetActive(true) on the bar grows it in; the fill is a
  // child and scales along with it.
  bar->transform()->SetLocalScale(engine::Vectors::Zero);
  auto* fill = Element("Fill", bar->transform(), {0, 0}, {600, 60})->AddComponent<engine::Image>();
  // Not a raycast target, so the fill does not catch touches meant for the drag area.
  fill->raycastTarget = false;
  fill->SetFillAmount(0);
  auto* inspectBar = bar->AddComponent<FakeSunglassesInspectBar>();
  inspectBar->_fillImage = fill;
  inspectBar->_barAnimTime = BarAnimTime;
  manager->_inspectBar = inspectBar;

  auto* hand = Element("HandTutorial", ui, {0, -150}, {160, 160});
  // The hand lies on the same canvas as the drag area and must not catch the very touch that is
  // meant to dismiss it.
  hand->AddComponent<engine::Image>()->raycastTarget = false;
  manager->_handTutorial = hand;

  manager->_buttonContainer = BuildPanel(ui);

  for (const auto& sheet : Levels()) {
    // For the sheet above the address becomes MiniGames/FakeSunglasses/Level_Shades. The builder
    // captures the sheet by reference, which holds because Levels returns a static list; a local
    // copy of the sheet would leave it dangling.
    manager->_levels.push_back({std::string(FakeSunglassesTemplateAddress) + "/" + sheet.name,
                                [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  }
  return root;
}

void RegisterFakeSunglassesTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeSunglassesTemplate(parent); });
}

MiniGameModule FakeSunglassesModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeSunglasses;
  // A function pointer carries no default argument, so whoever calls it has to pass the address.
  module.RegisterTemplate = &RegisterFakeSunglassesTemplate;
  module.LevelCount = FakeSunglassesLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FakeSunglassesPlayer, FakeSunglassesMinigameManager>;
  return module;
}

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
