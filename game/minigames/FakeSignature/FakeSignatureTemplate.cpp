/*
 * Builds the mini-game's object tree in code and registers it for loading by address. The root
 * carries the manager, controller and tool switch, while each level is kept as a builder that runs
 * when the controller instantiates it. Building a level wires the links play depends on: the
 * character's clip event, the shared resting point, and each change counter's completion to its
 * object. The player and the controller rely on the geometry and the trigger name set here.
 */
#include "game/minigames/FakeSignature/FakeSignatureTemplate.h"

#include <memory>

#include "game/minigames/FakeSignature/CharacterAnimEvent.h"
#include "game/minigames/FakeSignature/Controller.h"
#include "game/minigames/FakeSignature/FakeSignatureMiniGameManager.h"
#include "game/minigames/FakeSignature/FakeSignaturePlayer.h"
#include "game/minigames/FakeSignature/Level.h"
#include "game/minigames/FakeSignature/ObjectToControl.h"
#include "game/minigames/FakeSignature/ToolController.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Primitives.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/paint/PaintChangeCounter.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera at z -10 looks down +z) ----
const Vector3 CameraAt{0, 0, -10};
const Vector3 FrontOfCamera{0, 0, -7.5f};  // a unit model there spans about 660 pixels
const Vector3 CharacterAt{0, -1, 3};
constexpr float DeskY = -1.6f;
constexpr float DeskZ = -5.0f;
constexpr float DeskTilt = 60;             // degrees about x: the models lie back on the desk
constexpr float ObjectSpacing = 1.3f;
constexpr float BrushRadius = 0.12f;
constexpr float CharacterClipSeconds = 1.2f;
constexpr float DefeatSeconds = 1.0f;

// The entry clip plays once and passes to the looping idle; a defeat clip interrupts for each
// finished object and then returns to idle.
std::shared_ptr<engine::AnimatorController> CharacterController() {
  auto c = std::make_shared<engine::AnimatorController>("Character");
  auto entry = engine::AnimationClip::Create("Entry", CharacterClipSeconds);
  // The event at 1.0 s must stay inside the 1.2 s clip, or play would not start.
  entry->AddEvent(StartEventSeconds, CharacterAnimEvent::StartEvent);
  const int entryState = c->AddState("Entry", entry);
  const int idle = c->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
  c->AddTransition(entryState, idle).WithExitTime(1);
  // Must match the trigger name Controller sets when an object is done.
  c->AddTrigger("Defeat");
  const int defeat = c->AddState("Defeat", engine::AnimationClip::Create("Defeat", DefeatSeconds));
  c->AddTransition(-1, defeat).AddCondition(engine::AnimatorConditionMode::If, 0, "Defeat");
  c->AddTransition(defeat, idle).WithExitTime(1);
  return c;
}

ObjectToControl* BuildObject(Transform* level, int index, int count, Transform* front) {
  // Centres the row on x = 0: two objects stand at -0.65 and 0.65, three at -1.3, 0 and 1.3. The
  // cast before the division keeps the half for even counts.
  const float x = ObjectSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
  auto* o = Authoring::Child(("Object_" + std::to_string(index)).c_str(), level, {x, DeskY, DeskZ});
  // The tilt is on the parent, so the model lies back with it and turns upright when it takes the
  // untilted rotation of the front point.
  o->transform()->SetEulerAngles({DeskTilt, 0, 0});
  auto* object = o->AddComponent<ObjectToControl>();
  object->_frontOfCameraPos = front;

  // The flat model at the object's origin, with its paintable texture and the counter that
  // reports it scraped.
  auto* model = engine::Primitives::Create(engine::PrimitiveType::Quad, o->transform());
  model->name = "Model";
  // Hidden until the controller brings this object up.
  model->SetActive(false);
  auto* paintable = model->AddComponent<engine::PaintableTexture>();
  paintable->width = paintable->height = PaintableSize;
  auto* counter = model->AddComponent<engine::PaintChangeCounter>();
  counter->paintableTexture = paintable;
  // At 64 x 64 the texture has 4096 texels, so a share of 0.6 is about 2458 of them.
  counter->completeRatio = ScrapedRatio;
  counter->onComplete.AddPersistent<&ObjectToControl::OnScrapeCompleted>(object);
  object->_objectModel = model;
  object->_paintableTexture = paintable;

  auto* tool = Authoring::Child("PaintTool", o->transform());
  // Starts off; ToolController switches it on under a finger. The painter gets its camera later,
  // when the controller arms the object.
  tool->SetActive(false);
  auto* painter = tool->AddComponent<engine::ScreenHitPainter>();
  painter->radius = BrushRadius;
  painter->mode = engine::PaintMode::Erase;
  object->_paintComponents = tool;
  object->_hitScreen = painter;
  return object;
}

GameObject* BuildLevel(Transform* parent, const FakeSignatureLevelSheet& sheet) {
  auto* root = Authoring::Child(sheet.name.c_str(), parent);
  auto* level = root->AddComponent<Level>();
  auto* character = Authoring::Child("Character", root->transform(), CharacterAt);
  character->AddComponent<CharacterAnimEvent>();
  level->_characterAnimator = Authoring::AddAnimator(character, CharacterController());
  auto* front = Authoring::Child("FrontOfCamera", root->transform(), FrontOfCamera)->transform();
  // The order of this list is the order of play, here left to right.
  for (int i = 0; i < sheet.objects; ++i) level->_objectToControls.push_back(BuildObject(root->transform(), i, sheet.objects, front));
  return root;
}

}  // namespace

const std::vector<FakeSignatureLevelSheet>& FakeSignatureLevels() {
  // Built once and kept for the whole run, so the returned reference stays valid. The number of
  // entries must agree with FakeSignatureLevelCount.
  static const std::vector<FakeSignatureLevelSheet> levels = {{"Level_TwoPapers", 2}, {"Level_ThreePapers", 3}};
  return levels;
}

GameObject* BuildFakeSignatureTemplate(Transform* parent, const std::vector<FakeSignatureLevelSheet>& levels) {
  auto* root = GameObject::Create("FakeSignature", parent);
  // Made inactive before components are added, so the wiring below is done on an inactive tree.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeSignatureMiniGameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeSignature;
  manager->_endGameScore = 50;
  auto* controller = root->AddComponent<Controller>();
  manager->_controller = controller;
  controller->_toolController = root->AddComponent<ToolController>();

  controller->_gameCamera = Authoring::GameCamera(root->transform(), CameraAt, 60);
  controller->_gameCanvas = Authoring::GameCanvas(root->transform());

  // The sheet is captured by value because the builder runs later, when the caller's list may be
  // gone. List order decides which level an index picks.
  for (const auto& sheet : levels)
    controller->_levels.push_back({std::string(FakeSignatureTemplateAddress) + "/" + sheet.name,
                                   [sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

void RegisterFakeSignatureTemplate(const std::string& address) {
  // The lambda supplies the authored levels through the default argument.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeSignatureTemplate(parent); });
}

MiniGameModule FakeSignatureModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeSignature;
  module.RegisterTemplate = &RegisterFakeSignatureTemplate;
  module.LevelCount = FakeSignatureLevelCount;
  // Agrees with the manager, which has no fail screen and finishes only as succeeded.
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<FakeSignaturePlayer, FakeSignatureMiniGameManager>;
  return module;
}

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
