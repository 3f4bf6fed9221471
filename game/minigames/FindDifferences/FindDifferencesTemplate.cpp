/*
 * Builds the whole mini-game in code: camera, miss area, interface and a template for each level.
 * The table in Levels() feeds BuildLevel through the builders stored in the controller's _levels,
 * and Controller::Init instantiates the chosen one when the game starts. Registration ties the
 * root's builder to an address, and the module record hands that registration and the scripted
 * player to the list of games.
 */
#include "game/minigames/FindDifferences/FindDifferencesTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "game/minigames/FindDifferences/Controller.h"
#include "game/minigames/FindDifferences/FindDifferencesMiniGameManager.h"
#include "game/minigames/FindDifferences/FindDifferencesPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using MiniGameSystem::Input::GenericInputHandler;

namespace {

// ---- authored values (60 frames a second; the view is 1080 x 1920) ----
// The camera looks along +z from its place; the pictures stand 10 units in front of it, the
// unaltered one above the altered copy. The miss area lies behind the copy's differences, so
// the nearest hit (a difference) takes a tap on one.
constexpr float PictureDepth = 10;
// The unaltered picture is centred at +2.6 and the copy at -2.6. With a height of 4.6 they span
// 0.3 to 4.9 and -4.9 to -0.3, which leaves a gap of 0.6 between them.
constexpr float PictureY = 2.6f;
const Vector3 PictureSize{5, 4.6f, 0.05f};
const Vector3 TapAreaSize{0.8f, 0.8f, 0.1f};
// Relative to the copy, so the tap areas are centred at depth 9.8 while the miss area is at 10.5.
// Changing either offset must keep the tap areas nearer to the camera.
constexpr float TapAreaFront = -0.2f;
constexpr float MissAreaBehind = 0.5f;
constexpr float ClipSeconds = 0.5f;

struct DifferenceSheet {
  Vector2 at;  // on the altered picture, from its centre
  bool animated = true;
};

struct LevelSheet {
  const char* name;
  std::vector<DifferenceSheet> differences;
};

const std::vector<LevelSheet>& Levels() {
  // The level builders keep references to these sheets and run later, so the table has to be
  // static and stay unchanged. Its order is the order of the controller's _levels.
  // FindDifferencesLevelCount is written separately and has to follow when a sheet is added.
  static const std::vector<LevelSheet> levels = {
      {"Level_Kitchen", {{{-1.6f, 1.4f}}, {{1.2f, 1.5f}}, {{0, 0}}, {{-1.3f, -1.5f}}, {{1.5f, -1.2f}}}},
      {"Level_Garden",
       {{{-1.7f, 1.7f}}, {{0, 1.8f}}, {{1.7f, 1.6f}}, {{-0.9f, 0}, false}, {{0.9f, 0.1f}}, {{-1.5f, -1.6f}}, {{1.4f, -1.7f}}}},
  };
  return levels;
}

// Idle, the hint (started again by a new hint, back to idle when played) and the find.
std::shared_ptr<engine::AnimatorController> DifferenceController() {
  auto c = std::make_shared<engine::AnimatorController>("Difference");
  const int idle = c->AddState("Idle", engine::AnimationClip::Create("Idle", ClipSeconds, true));
  const int hint = c->AddState("Hint", engine::AnimationClip::Create("Hint", ClipSeconds));
  const int tap = c->AddState("Tap", engine::AnimationClip::Create("Tap", ClipSeconds));
  c->AddTrigger("Hint");
  c->AddTrigger("Tap");
  // Both triggers work from idle and from a running hint, so a find can cut a hint short. The tap
  // state has no transition out, so a found difference stays in it.
  for (int from : {idle, hint}) {
    c->AddTransition(from, tap).AddCondition(engine::AnimatorConditionMode::If, 0, "Tap");
    c->AddTransition(from, hint).AddCondition(engine::AnimatorConditionMode::If, 0, "Hint");
  }
  c->AddTransition(hint, idle).WithExitTime(1);
  return c;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<Level>();
  auto* original = Child("OriginalPicture", root->transform());
  original->AddComponent<engine::MeshRenderer>();
  // Stays off inside the level until Controller::Init has moved it to its place above the copy.
  original->SetActive(false);
  level->_originalPicture = original;
  auto* altered = Child("AlteredPicture", root->transform(), {0, -PictureY, PictureDepth});
  altered->AddComponent<engine::MeshRenderer>();
  for (std::size_t i = 0; i < sheet.differences.size(); ++i) {
    const auto& d = sheet.differences[i];
    // Positions are relative to the copy: the kitchen's first difference at (-1.6, 1.4) lies at
    // (-1.6, -1.2) from the level's root, since the copy is at y -2.6.
    auto* o = Child(("Difference_" + std::to_string(i)).c_str(), altered->transform(), {d.at.x, d.at.y, 0});
    auto* difference = o->AddComponent<Difference>();
    // Without an animator the hint and tap calls do nothing, but the difference can still be found
    // and counted.
    if (d.animated) difference->_modelAnimator = AddAnimator(o, DifferenceController());
    auto* area = Child("TapArea", o->transform(), {0, 0, TapAreaFront});
    area->AddComponent<engine::BoxCollider>()->SetSize(TapAreaSize);
    difference->_inputHandler = area->AddComponent<GenericInputHandler>();
    // This order matters: the controller hints from the end of the list, while the scripted player
    // taps from its start.
    level->_differences.push_back(difference);
  }
  return root;
}

}  // namespace

GameObject* BuildFindDifferencesTemplate(Transform* parent) {
  auto* root = GameObject::Create("FindDifferences", parent);
  // Switched off before any component is added, so the references below are wired while the tree
  // is inactive.
  root->SetActive(false);
  auto* manager = root->AddComponent<FindDifferencesMiniGameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FindDifferences;
  manager->_endGameScore = 50;
  auto* controller = root->AddComponent<Controller>();
  manager->_controller = controller;

  // This position holds only until Controller::Init moves the camera under CameraPlace and zeroes
  // its local position.
  auto* camera = Authoring::GameCamera(root->transform(), {0, 5, -5}, 60);
  controller->_gameCamera = camera;
  controller->_cameraParent = Child("CameraPlace", root->transform())->transform();
  controller->_originalPictureParent = Child("OriginalPicturePlace", root->transform(), {0, PictureY, PictureDepth})->transform();

  auto* miss = Child("MissArea", root->transform(), {0, 0, PictureDepth + MissAreaBehind});
  // The size comes to 7 by 12.2, reaching 6.1 above and below the centre while the pictures end at
  // 4.9. The unaltered picture has no collider of its own, so a tap on it counts as a miss too.
  miss->AddComponent<engine::BoxCollider>()->SetSize(Vector3(PictureSize.x + 2, 2 * PictureSize.y + 3, 0.1f));
  auto* wrong = miss->AddComponent<WrongInputTrigger>();
  wrong->_inputHandler = miss->AddComponent<GenericInputHandler>();
  controller->_wrongInputTrigger = wrong;

  // The trigger name must match the one FinishLate sets.
  controller->_environmentAnimator =
      AddAnimator(Child("Environment", root->transform(), {0, 0, PictureDepth + 2}), TriggerController("Environment", "Idle", {"Outro"}, 1.0f));

  controller->_gameCanvas = Authoring::GameCanvas(root->transform());
  Transform* ui = controller->_gameCanvas->transform();
  auto* progress = Element("Progress", ui, {0, 880}, {700, 50});
  auto* bar = progress->AddComponent<Bar::BarController>();
  auto* barObject = Element("Bar", progress->transform(), {0, 0}, {700, 50});
  bar->_barParent = barObject;
  auto* fill = Element("Fill", barObject->transform(), {0, 0}, {700, 50})->AddComponent<engine::Image>();
  fill->raycastTarget = false;
  // Init sets the counter but not the bar, so the empty start is authored here.
  fill->SetFillAmount(0);
  bar->_fillImage = fill;
  controller->_bar = bar;
  auto* label = Element("Counter", ui, {0, 800}, {300, 80})->AddComponent<engine::TextLabel>();
  label->raycastTarget = false;
  controller->_remainText = label;

  for (const auto& sheet : Levels()) {
    // Capturing the sheet by reference is sound because it refers to the static table's element,
    // not to a loop copy.
    controller->_levels.push_back({std::string(FindDifferencesTemplateAddress) + "/" + sheet.name,
                                   [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  }
  return root;
}

void RegisterFindDifferencesTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFindDifferencesTemplate(parent); });
}

MiniGameModule FindDifferencesModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FindDifferences;
  module.RegisterTemplate = &RegisterFindDifferencesTemplate;
  module.LevelCount = FindDifferencesLevelCount;
  // Matches the manager, which has no fail screen and finishes with success.
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<FindDifferencesPlayer, FindDifferencesMiniGameManager>;
  return module;
}

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
