/*
 * Builds the game's object tree in code and wires its components to each other.
 * BuildFakeKatanaTemplate makes the manager, camera and canvas first, since the answer panel hangs
 * under that canvas, then fills one level with katana and vase pairs that share an input area. The
 * clips carry only timing and events; the movement comes from a tween on the blade and from the
 * katana controller. Trigger names are plain strings that have to match those the behaviours set.
 */
#include "game/minigames/FakeKatana/FakeKatanaTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/minigames/FakeKatana/FakeKatanaPlayer.h"
#include "game/minigames/FakeKatana/FakeKatana_FakeOrReal.h"
#include "game/minigames/FakeKatana/FakeKatana_Gameplay.h"
#include "game/minigames/FakeKatana/FakeKatana_InputController.h"
#include "game/minigames/FakeKatana/FakeKatana_KatanaController.h"
#include "game/minigames/FakeKatana/FakeKatana_Level.h"
#include "game/minigames/FakeKatana/FakeKatana_Minigame.h"
#include "game/minigames/FakeKatana/FakeKatana_SliceDetector.h"
#include "game/minigames/FakeKatana/FakeKatana_Slicer.h"
#include "game/minigames/FakeKatana/FakeKatana_VaseController.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::FakeKatana {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::Hidden;

namespace {

// ---- authored values (60 frames a second; the vases stand on the ground at the origin,
// 2 units tall) ----
constexpr float EnterSeconds = 0.8f;
constexpr float StrikeSeconds = 0.6f;
// The sweep runs from 0.2 s to 0.3 s, inside the 0.6 s strike, so the blade is back at rest before
// the clip's last event turns input on again.
constexpr float SweepAt = 0.2f;
constexpr float SweepSeconds = 0.1f;
// At the top of the arc the blade goes from 3.5 down to 3.5 - 4.5 = -1, while the vase spans 0 to
// 2.
constexpr float SweepDepth = 4.5f;  // from the top of the arc to below the vase
constexpr float ExitSeconds = 0.5f;
constexpr float PanelClipSeconds = 0.4f;
constexpr float ArcHalfWidth = 2;
constexpr float ArcTop = 3.5f;
constexpr float HoldZ = 2.5f;
constexpr const char* SweepEvent = "Sweep";
const Vector3 RigPosition{0, 2.5f, -8};
// The rest depth is minus HoldZ, so adding _holdZ during a drag brings the katana to z 0, where
// the vases stand.
const Vector3 KatanaRest{1.5f, 1, -HoldZ};
const Vector3 VaseBody{0, 1, 0};
const Vector3 VaseAngles{0, 30, 0};

// One entry per katana and vase pair, in playing order; its length alone sets how many pairs are
// built.
const std::vector<bool>& Katanas() {
  static const std::vector<bool> real = {true, false, true};
  return real;
}

// A layer index and not a mask, so it is assigned to layer directly but shifted before it goes
// into an event mask.
int NoRaycast() { return engine::LayerMask::IgnoreRaycast; }

// The katana's animation: the entry and both strikes end with the parameterless event; each
// strike calls the sweep at 0.2 s; "Exit" takes it away.
std::shared_ptr<engine::AnimatorController> KatanaController() {
  auto c = std::make_shared<engine::AnimatorController>("Katana");
  auto enter = engine::AnimationClip::Create("Enter", EnterSeconds);
  // Input is off until this event reaches AnimEnd, so without it the katana would not take a drag.
  enter->AddEvent(EnterSeconds, "OnAnimEventNonParam");
  const int entry = c->AddState("Enter", enter);
  const int idle = c->AddState("Idle", engine::AnimationClip::Create("Idle", 1, true));
  // The scripted player waits for the state to stop being "Enter", so it depends on that name and
  // on this transition.
  c->AddTransition(entry, idle).WithExitTime(1);
  for (const char* strike : {"SliceReal", "SliceFake"}) {
    auto clip = engine::AnimationClip::Create(strike, StrikeSeconds);
    clip->AddEvent(SweepAt, SweepEvent);
    clip->AddEvent(StrikeSeconds, "OnAnimEventNonParam");
    c->AddTrigger(strike);
    const int state = c->AddState(strike, clip);
    c->AddTransition(-1, state).AddCondition(engine::AnimatorConditionMode::If, 0, strike);
    c->AddTransition(state, idle).WithExitTime(1);
  }
  c->AddTrigger("Exit");
  const int exit = c->AddState("Exit", engine::AnimationClip::Create("Exit", ExitSeconds));
  // No transition leads from here back to idle; the level deactivates the katana after its exit.
  c->AddTransition(-1, exit).AddCondition(engine::AnimatorConditionMode::If, 0, "Exit");
  c->SetDefaultState(entry);
  return c;
}

FakeKatana_FakeOrReal* BuildPanel(Transform* canvas) {
  auto* panel = Element("FakeOrReal", canvas, Vector2(0, -600), Vector2(1000, 400));
  panel->SetActive(false);
  auto* state = panel->AddComponent<FakeKatana_FakeOrReal>();
  auto button = [&](const char* name, float x) {
    auto* o = Element(name, panel->transform(), Vector2(x, 0), Vector2(400, 220));
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
  };
  state->_real = button("Real", -250);
  state->_fake = button("Fake", 250);
  // The panel code sets these trigger names. A tap clip lasts 0.4 s and "Gone" is set 0.5 s after
  // the tap, so the tap clip can finish first.
  state->_anim = AddAnimator(panel, Authoring::TriggerController("FakeOrReal", "Idle", {"RealTap", "FakeTap", "Gone"}, PanelClipSeconds));
  return state;
}

FakeKatana_KatanaController* BuildKatana(Transform* level, int index, bool real, FakeKatana_InputController* input, Transform* rig,
                                         const std::shared_ptr<engine::PhysicsMaterial>& hull) {
  // Inactive until the level reaches this index, so the entry clip does not run early.
  auto* o = Hidden(("Katana_" + std::to_string(index)).c_str(), level, KatanaRest);
  auto* katana = o->AddComponent<FakeKatana_KatanaController>();
  katana->isReal = real;
  katana->_input = input;
  katana->_animation = AddAnimator(o, KatanaController());
  katana->_animEventDetector = o->AddComponent<MiniGameSystem::Animation::AnimEventTriggerDetector>();
  katana->_camRotator = rig;
  // A drag ratio of (0.6, 0.8) aims at x 0.6 * 2 = 1.2, y 0.8 * 3.5 = 2.8 and z -2.5 + 2.5 = 0.
  katana->_leftPos = -ArcHalfWidth, katana->_rightPos = ArcHalfWidth, katana->_upPos = ArcTop, katana->_holdZ = HoldZ;
  katana->_cameraBackValue = -1;
  // Both mid angles are 0, so a centred finger leaves the hilt upright; at ratio 1 the yaw is 30
  // and the roll is -25.
  katana->_rotationClampL = -30, katana->_rotationClampR = 30, katana->_rotationClampD = 25, katana->_rotationClampU = -25;
  katana->_camRotClamp = 4;
  auto* hilt = Child("Hilt", o->transform());
  katana->_rotationObject = hilt->transform();

  // The blade: a trigger volume reaching across the vase's depth, with the cutter whose plane
  // runs along the blade, its normal world right.
  auto* blade = Child("Blade", hilt->transform());
  blade->layer = NoRaycast();
  auto* volume = blade->AddComponent<engine::BoxCollider>();
  volume->isTrigger = true;
  volume->SetSize(Vector3(0.3f, 0.6f, 2));
  auto* slicer = blade->AddComponent<FakeKatana_Slicer>();
  slicer->_hullSurface = hull;
  slicer->CrossMaterial = std::make_shared<engine::Material>("VaseInside");
  auto* plane = Child("CutPlane", blade->transform());
  // The quarter turn lays the plane's up axis along x, which makes the cut vertical.
  plane->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
  slicer->CutPlane = plane->transform();
  auto* detector = blade->AddComponent<FakeKatana_SliceDetector>();
  detector->_slicer = slicer;
  auto* sparks = Child("Sparks", blade->transform())->AddComponent<engine::ParticleSystem>();
  sparks->main.playOnAwake = false;
  sparks->main.loop = false;
  sparks->main.duration = 0.3f;
  detector->_particle = sparks;

  // Our clips move nothing: the strike's sweep carries the blade down through the vase and
  // back.
  engine::Ref<GameObject> sweeping(blade);
  // The blade is held by Ref because it may be gone when the event or the tween's end arrives. The
  // rest position is read at each strike; that works because input stays off until the clip ends,
  // so a new strike does not start in the middle of a sweep.
  engine::AnimationEventHandlers::Register(o, SweepEvent, blade, std::function<void()>([sweeping] {
    if (!sweeping) return;
    const Vector3 rest = sweeping->transform()->localPosition();
    engine::Tween::MoveLocalY(sweeping.Get(), rest.y - SweepDepth, SweepSeconds).SetOnComplete([sweeping, rest] {
      if (sweeping) sweeping->transform()->SetLocalPosition(rest);
    });
  }));
  return katana;
}

FakeKatana_VaseController* BuildVase(Transform* level, int index) {
  auto* o = Hidden(("Vase_" + std::to_string(index)).c_str(), level);
  auto* vase = o->AddComponent<FakeKatana_VaseController>();
  // The body's centre is 1 above the vase's root, so a cylinder 2 tall stands on the ground.
  auto* body = Child("Body", o->transform(), VaseBody);
  body->transform()->SetLocalEulerAngles(VaseAngles);
  body->tag = FakeKatana_Slicer::SliceableTag;
  body->layer = NoRaycast();
  body->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cylinder);
  body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Vase"));
  body->AddComponent<engine::MeshCollider>()->convex = true;
  body->AddComponent<engine::Rigidbody>()->isKinematic = true;
  return vase;
}

}  // namespace

GameObject* BuildFakeKatanaTemplate(Transform* parent) {
  auto* root = GameObject::Create("FakeKatana", parent);
  // Turned off before components and children are added, so the tree is not live while its
  // references are still empty.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeKatana_Minigame>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeKatana;
  manager->_endGameScore = 50;
  auto* rig = Child("CameraRig", root->transform(), RigPosition);
  manager->_miniGameCamera = Authoring::GameCamera(rig->transform(), Vector3(0.0f), 60);
  // Blades and vase bodies lie between the camera and the swing area; leaving their layer out lets
  // a touch pass through to the area.
  manager->_miniGameCamera->GetComponent<engine::PhysicsRaycaster>()->eventMask = engine::LayerMask::Everything & ~(1 << NoRaycast());
  manager->_miniGameCanvas = Authoring::GameCanvas(root->transform());

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<FakeKatana_Gameplay>();
  manager->_gameplay = gameplay;

  auto* levelObject = Hidden("Level_Katanas", gameplayObject->transform());
  auto* level = levelObject->AddComponent<FakeKatana_Level>();
  level->_decision = BuildPanel(manager->_miniGameCanvas->transform());
  auto* area = Child("SwingArea", levelObject->transform(), Vector3(0, 2, 8));
  area->AddComponent<engine::BoxCollider>()->SetSize(Vector3(60, 60, 0.1f));
  // The katanas share this one input. Each subscribes in its Init when its turn comes, and an
  // answered one stays subscribed but ignores the events because it is locked.
  auto* input = area->AddComponent<FakeKatana_InputController>();
  auto hull = std::make_shared<engine::PhysicsMaterial>("VaseShard");
  for (std::size_t i = 0; i < Katanas().size(); ++i) {
    level->_katanas.push_back(BuildKatana(levelObject->transform(), static_cast<int>(i), Katanas()[i], input, rig->transform(), hull));
    level->_vases.push_back(BuildVase(levelObject->transform(), static_cast<int>(i)));
  }
  gameplay->_levels.push_back(level);
  return root;
}

void RegisterFakeKatanaTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeKatanaTemplate(parent); });
}

MiniGameModule FakeKatanaModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeKatana;
  module.RegisterTemplate = &RegisterFakeKatanaTemplate;
  // Has to equal the number of levels pushed into _levels, which is one.
  module.LevelCount = FakeKatanaLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FakeKatanaPlayer, FakeKatana_Minigame>;
  return module;
}

}  // namespace MiniGames::FakeKatana
