/*
 * Builds the mini-game's object tree in code and wires its parts together through their public
 * fields. The root gets its manager, camera, canvas and countdown bar at once, while the level is
 * recorded as a function that later builds the man, papers, template and touch area. Papers and
 * template parts are tied by Stage: a paper of stage One is checked with the first part, one of
 * stage Two with the second.
 */
#include "game/minigames/FakeNews/FakeNewsTemplate.h"

#include <functional>
#include <memory>
#include <vector>

#include "game/minigames/FakeNews/FakeNewsLevelManager.h"
#include "game/minigames/FakeNews/FakeNewsMinigameManager.h"
#include "game/minigames/FakeNews/FakeNewsPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera at z -10 looks down +z at the papers
// on z 0, about 185 pixels a world unit at the template's depth) ----
const Vector3 CameraAt{0, 0, -10};
constexpr float CameraSpeed = 4;
// World units allowed on each axis between the two marks, so a match is a square 0.3 wide; the
// scripted player's Close of 0.04 lies well inside it.
constexpr float DistanceToSnap = 0.15f;
constexpr float FillTime = 1.2f;
constexpr float PaperFinishWait = 0.8f;
constexpr float OpenInputWait = 0.6f;
// Local units the target moves for one unit of drag delta: a delta of 120 gives 120 * 0.004 =
// 0.48.
constexpr float StepValue = 0.004f;
constexpr float DampenFactor = 12;
constexpr float VibrateInterval = 0.1f;
// The template faces the papers from z -1, turned half about y: its local x runs against the
// world's, so a drag to the right lowers the target's local x and moves the part right.
const Vector3 TemplateAt{0, 0, -1};
const Vector3 TemplateEuler{0, 180, 0};
const Vector3 PartOneStart{0, -2.5f, 0};
const Vector3 PartTwoStart{1.0f, -2.5f, 0};
const Vector3 MarkOnPart{0, 0.3f, 0};
// The clamps bound the part's local position, not its mark's, and must contain both the starts and
// the positions to reach. With the level at the origin, the place (0.8, 0.6) needs local x -0.8,
// from the half turn, and local y 0.6 - 0.3 = 0.3, from the mark's offset.
constexpr float XClamp = 1.6f;
constexpr float YMinClamp = -2.6f;
constexpr float YMaxClamp = 1.2f;
// Must not be shorter than OpenClipSeconds, when the open clips raise StartDrag, or the event
// would lie past the clip's end.
constexpr float ClipSeconds = 0.35f;

struct PaperSheet {
  Stage stage;
  engine::Vector2 place;  // world x and y of the marked place
};
const std::vector<PaperSheet>& Papers() {
  static const std::vector<PaperSheet> papers = {
      {Stage::One, {0.8f, 0.6f}}, {Stage::Two, {-0.7f, -0.5f}}, {Stage::One, {0.3f, -0.9f}}};
  return papers;
}

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;

// The template's clips: each open clip ends in the StartDrag event.
std::shared_ptr<engine::AnimatorController> TemplateClips() {
  auto c = TriggerController("Template", "Rest", {"Open", "Close", "RealOpen", "RealClose", "Idle"}, ClipSeconds);
  // Only the open clips carry the event, as closing must not start a drag. The names must match
  // the triggers the template behaviour sends.
  for (const char* open : {"Open", "RealOpen"}) c->State(c->StateIndex(open)).clip->AddEvent(OpenClipSeconds, "StartDrag");
  return c;
}

// The man hands a paper over and waits again; once happy he stays so.
std::shared_ptr<engine::AnimatorController> ManClips() {
  auto c = TriggerController("Man", "Waiting", {"Give", "Happy"}, 1.0f);
  // The exit time of 1 lets Give play through once before Waiting returns.
  c->AddTransition(c->StateIndex("Give"), c->StateIndex("Waiting")).WithExitTime(1);
  return c;
}

FakeNewsPaperBehaviour* BuildPaper(Transform* level, std::size_t index, const PaperSheet& sheet, int letters) {
  // Each paper lies 0.02 farther from the camera than the one before, so index 2 is at z 0.04 and
  // no two share a plane.
  auto* o = Child(("Paper_" + std::to_string(index)).c_str(), level, {0, 0, 0.02f * static_cast<float>(index)});
  auto* paper = o->AddComponent<FakeNewsPaperBehaviour>();
  paper->_animator = AddAnimator(o, TriggerController("Paper", "Waiting", {"Enter", "Finished"}, 0.5f));
  auto* mark = Child("Place", o->transform(), {sheet.place.x, sheet.place.y, 0});
  // The mark is a child of the paper and moves with it; the match test reads its world position
  // afresh each time.
  paper->_letterPlace = {nullptr, mark->transform(), sheet.stage};
  for (int k = 0; k < letters; ++k) {
    auto* letter = Child(("Letter_" + std::to_string(k)).c_str(), o->transform(), {-1.0f + 0.5f * static_cast<float>(k), 1.2f, 0});
    letter->transform()->SetLocalEulerAngles(FakeNewsPaperBehaviour::RestAngles);
    paper->_letters.push_back(letter);
  }
  return paper;
}

GameObject* BuildLevel(Transform* parent, int letters) {
  auto* root = Child("Level_ThreePapers", parent);
  auto* level = root->AddComponent<FakeNewsLevelManager>();
  level->_distanceToSnap = DistanceToSnap;
  level->_fillTime = FillTime;
  level->_paperFinishWaitTime = PaperFinishWait;
  level->_openInputWaitTime = OpenInputWait;
  level->_manAnimator = AddAnimator(Child("Man", root->transform(), {0, -1, 4}), ManClips());
  for (std::size_t i = 0; i < Papers().size(); ++i) level->_papers.push_back(BuildPaper(root->transform(), i, Papers()[i], letters));

  auto* templateObject = Child("Template", root->transform(), TemplateAt);
  templateObject->transform()->SetEulerAngles(TemplateEuler);
  auto* behaviour = templateObject->AddComponent<FakeNewsTemplateBehaviour>();
  behaviour->_animator = AddAnimator(templateObject, TemplateClips());
  // Parts are appended in call order, which must stay One then Two: SetStage reads entry 0 for One
  // and entry 1 for Two.
  auto part = [&](const char* name, const char* markName, const Vector3& at, Stage stage) {
    auto* p = Child(name, templateObject->transform(), at);
    auto* m = Child(markName, p->transform(), MarkOnPart);
    behaviour->_letterPlace.push_back({p->transform(), m->transform(), stage});
  };
  part("PartOne", "MarkOne", PartOneStart, Stage::One);
  part("PartTwo", "MarkTwo", PartTwoStart, Stage::Two);

  // The touch area lies between the camera and the template.
  auto* area = Child("TemplateTouchArea", root->transform(), {0, 0, -2});
  // Far larger than the clamped range, since a drag works by finger movement and need not begin on
  // the part itself.
  area->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40, 40, 0.1f));
  auto* controller = area->AddComponent<FakeNewsTemplateController>();
  controller->_templateBehaviour = behaviour;
  controller->_dampenFactor = DampenFactor;
  controller->_stepValue = StepValue;
  controller->_xMinClamp = -XClamp;
  controller->_xMaxClamp = XClamp;
  controller->_yMinClamp = YMinClamp;
  controller->_yMaxClamp = YMaxClamp;
  level->_fakeTemp = controller;
  // The clip runs on the template object while the drag state lives on the touch area, so the
  // event is passed across. The Ref is tested at each call in case the controller is gone by then.
  engine::Ref<FakeNewsTemplateController> bound(controller);
  engine::AnimationEventHandlers::Register(templateObject, "StartDrag", controller, std::function<void()>([bound] {
                                             if (bound) bound->StartDrag();
                                           }));
  return root;
}

}  // namespace

GameObject* BuildFakeNewsTemplate(Transform* parent, int lettersPerPaper) {
  auto* root = GameObject::Create("FakeNews", parent);
  // Set inactive before the first component is added, so the tree is wired while it is inactive.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeNewsMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeNews;
  manager->_endGameScore = 50;

  auto* camera = Authoring::GameCamera(root->transform(), CameraAt, 60);
  auto* cameraObject = camera->gameObject();
  manager->_camera = camera;
  auto* follow = cameraObject->AddComponent<FakeNewsCameraBehaviour>();
  follow->_animator = AddAnimator(cameraObject, TriggerController("MiniGameCamera", "Out", {"In", "Out"}, 0.3f));
  follow->_cameraSpeed = CameraSpeed;
  manager->_camBehaviour = follow;

  manager->_canvas = Authoring::GameCanvas(root->transform());
  auto* bar = Authoring::Element("CountdownBar", manager->_canvas->transform(), {0, 700}, {600, 60});
  bar->transform()->SetLocalScale(engine::Vectors::Zero);
  auto* fill = Authoring::Element("Fill", bar->transform(), {0, 0}, {600, 60})->AddComponent<engine::Image>();
  fill->raycastTarget = false;
  fill->SetFillAmount(0);
  manager->_countdown._parent = bar;
  manager->_countdown._image = fill;
  manager->_countdown._vibrateInterval = VibrateInterval;

  // The letter count is captured by value because the level may be built after this function has
  // returned.
  manager->_levels.push_back({std::string(FakeNewsTemplateAddress) + "/Level_ThreePapers",
                              [lettersPerPaper](Transform* levelParent) { return BuildLevel(levelParent, lettersPerPaper); }});
  return root;
}

void RegisterFakeNewsTemplate(const std::string& address) {
  // Only the parent is passed on, so a tree built by address gets the default of five letters a
  // paper.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeNewsTemplate(parent); });
}

MiniGameModule FakeNewsModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeNews;
  module.RegisterTemplate = &RegisterFakeNewsTemplate;
  module.LevelCount = FakeNewsLevelCount;
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<FakeNewsPlayer, FakeNewsMinigameManager>;
  return module;
}

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
