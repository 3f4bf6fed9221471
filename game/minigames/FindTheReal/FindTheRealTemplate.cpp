/*
 * Builds the scene in code as an inactive tree and wires its parts by reference, so that clip
 * events can drive the round. The camera's intro clip raises an event as it ends; the shuffle clip
 * on the gameplay object fires two swaps and then reports its own end. Event, state and trigger
 * names are plain strings and must match those the behaviours and the scripted player use.
 * Registration stores a builder under an address, so no tree is made until that builder runs.
 */
#include "game/minigames/FindTheReal/FindTheRealTemplate.h"

#include <functional>
#include <memory>

#include "game/minigames/FindTheReal/FindTheRealGameplayManager.h"
#include "game/minigames/FindTheReal/FindTheRealMinigameManager.h"
#include "game/minigames/FindTheReal/FindTheRealPlayer.h"
#include "game/minigames/TemplateParts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

using TemplateParts::AddAnimator;
using TemplateParts::Child;
using TemplateParts::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second) ----
constexpr float IntroSeconds = 1.5f;
constexpr float ShuffleSeconds = 2.4f;
// 2.4 / 2 gives 1.2 s, which is both the length of a swap and the time of the second swap event,
// so the second starts as the first is due to end.
constexpr float SwapSeconds = ShuffleSeconds / 2;  // two swaps, one after the other
constexpr float BoxClipSeconds = 0.4f;
constexpr float ClapSeconds = 1.0f;
constexpr float BoxSpacing = 3.0f;
constexpr const char* SwapEvent = "SwapBoxes";

// A clip played once from the start, then a still state.
std::shared_ptr<engine::AnimatorController> OnceController(const std::string& name, std::shared_ptr<engine::AnimationClip> clip,
                                                           const std::string& after) {
  auto c = std::make_shared<engine::AnimatorController>(name);
  const int once = c->AddState(clip->name, clip);
  const int still = c->AddState(after, engine::AnimationClip::Create(after, 1, true));
  // Exit time 1 lets the clip play to its end first, so being in the still state means the clip is
  // over; FindTheRealPlayer polls Shuffled for this.
  c->AddTransition(once, still).WithExitTime(1);
  return c;
}

}  // namespace

GameObject* BuildFindTheRealTemplate(Transform* parent, const std::vector<bool>& realBoxes) {
  auto* root = GameObject::Create("FindTheReal", parent);
  // Switched off before any component is added: GiftBoxBehaviour::Awake, for one, reads _watch,
  // which is assigned only after its AddComponent.
  root->SetActive(false);
  auto* manager = root->AddComponent<FindTheRealMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FindTheReal;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 12, -16));
  cameraObject->transform()->SetEulerAngles(Vector3(30, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 60;
  camera->depth = 1;
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  manager->_camera = camera;
  auto intro = engine::AnimationClip::Create("Intro", IntroSeconds);
  intro->AddEvent(IntroSeconds, FindTheRealCameraAnimationEvent::IntroEndEvent);
  AddAnimator(cameraObject, OnceController("MiniGameCamera", intro, "Still"));
  auto* cameraEvents = cameraObject->AddComponent<FindTheRealCameraAnimationEvent>();

  manager->_canvas = TemplateParts::GameCanvas(root);

  // The first-touch area covers the view just in front of the camera.
  auto* area = Child("TouchArea", cameraObject->transform(), Vector3(0, 0, 2));
  // At distance 2 a view of 60 degrees is about 2.3 units high, so 60 by 60 covers it with a wide
  // margin at usual screen shapes.
  area->AddComponent<engine::BoxCollider>()->SetSize(Vector3(60, 60, 0.1f));
  auto* input = area->AddComponent<MiniGameSystem::Input::GenericInputHandler>();

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<FindTheRealGameplayManager>();
  gameplay->_cameraAnimationEvent = cameraEvents;
  gameplay->_genericInputHandler = input;
  gameplay->_tutorialObject = Child("TutorialHint", root->transform(), Vector3(0, 4, -4));
  auto* customer = Child("Customer", root->transform(), Vector3(0, 0, 6));
  gameplay->_customerAnimator = AddAnimator(customer, TriggerController("Customer", "Waiting", {"Clap"}, ClapSeconds));

  // Centres the row on x = 0: three boxes give -3 * 2 / 2 = -3, hence -3, 0 and 3. The empty case
  // is split off because size() - 1 is unsigned and would wrap to a huge number.
  const float firstX = -BoxSpacing * static_cast<float>(realBoxes.empty() ? 0 : realBoxes.size() - 1) / 2;
  for (std::size_t i = 0; i < realBoxes.size(); ++i) {
    auto* o = Child("Box_" + std::to_string(i), root->transform(), Vector3(firstX + BoxSpacing * static_cast<float>(i), 0, 0));
    o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2, 2, 2));
    auto* box = o->AddComponent<GiftBoxBehaviour>();
    box->_animator = AddAnimator(o, TriggerController("GiftBox", "Closed", {"Open", "Close"}, BoxClipSeconds));
    box->_watch = Child("Item_" + std::to_string(i), o->transform(), Vector3(0, 0.5f, 0));
    box->IsReal = realBoxes[i];
    gameplay->_boxList.push_back(box);
  }

  // The shuffle: swaps the first two boxes, then the second and third, then reports its end.
  auto shuffle = engine::AnimationClip::Create("Shuffle", ShuffleSeconds);
  // The number sent is an index into the box list, not a place in the row. From x = -3, 0, 3 the
  // first event puts box 0 at 0 and box 1 at -3; the second trades box 1 with box 2, so box 1 ends
  // at 3 and box 2 at -3.
  shuffle->AddEvent(0, SwapEvent, 0);
  shuffle->AddEvent(SwapSeconds, SwapEvent, 1);
  shuffle->AddEvent(ShuffleSeconds, FindTheRealGameplayManager::ShufflingEndEvent);
  gameplay->_shuffleAnimator = AddAnimator(gameplayObject, OnceController("Shuffle", shuffle, "Shuffled"));
  // Kept off so that the shuffle does not start with the scene; it has to be enabled for the swap
  // events to come.
  gameplay->_shuffleAnimator->SetEnabled(false);
  std::vector<engine::Ref<GiftBoxBehaviour>> boxes = gameplay->_boxList;
  engine::AnimationEventHandlers::Register(gameplayObject, SwapEvent, gameplay, std::function<void(int)>([boxes](int first) {
                                             const auto a = static_cast<std::size_t>(first);
                                             // With two boxes the second event asks for index 2,
                                             // which does not exist, so just the first swap
                                             // happens. Boxes destroyed meanwhile are skipped too.
                                             if (a + 1 >= boxes.size() || !boxes[a] || !boxes[a + 1]) return;
                                             // Both places are read before either tween is made,
                                             // so each box heads for the spot where the other one
                                             // stood.
                                             const Vector3 pa = boxes[a]->transform()->position();
                                             const Vector3 pb = boxes[a + 1]->transform()->position();
                                             engine::Tween::Move(boxes[a]->gameObject(), pb, SwapSeconds).SetEase(engine::Ease::InOutQuad);
                                             engine::Tween::Move(boxes[a + 1]->gameObject(), pa, SwapSeconds).SetEase(engine::Ease::InOutQuad);
                                           }));
  return root;
}

void RegisterFindTheRealTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFindTheRealTemplate(parent); });
}

MiniGameModule FindTheRealModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FindTheReal;
  module.RegisterTemplate = &RegisterFindTheRealTemplate;
  module.LevelCount = FindTheRealLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FindTheRealPlayer, FindTheRealMinigameManager>;
  return module;
}

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
