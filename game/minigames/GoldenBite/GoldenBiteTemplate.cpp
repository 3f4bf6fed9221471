/*
 * Builds the gold-bite tree in code and registers it as a template. GoldenBiteModule hands out the
 * registration function, the level count and the player; the registered factory builds the root,
 * camera, canvas and buttons, and stores one builder per level sheet in the manager. A level is
 * therefore not built with the root: its builder runs BuildGoldenBiteLevel later, which makes the
 * testers, mouth, slot rows and coins and writes the constants below into their fields. The
 * authored sheets feed both the count and the default tree, so the two agree.
 */
#include "game/minigames/GoldenBite/GoldenBiteTemplate.h"

#include <memory>

#include "game/minigames/GoldenBite/GoldenBiteLevelManager.h"
#include "game/minigames/GoldenBite/GoldenBiteMinigameManager.h"
#include "game/minigames/GoldenBite/GoldenBitePlayer.h"
#include "game/minigames/TemplateParts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

using TemplateParts::AddAnimator;
using TemplateParts::Child;
using TemplateParts::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second, a perspective camera 6 units before the coins) ----
constexpr int TesterCount = 2;              // one per rewarded item of the game
// Each answer has three slots, as many as the authored level has coins, so one row could take them
// all.
constexpr int SlotsPerRow = 3;
// CallAt has to stay below this length, or the event would lie outside the clip.
constexpr float BiteSeconds = 0.8f;
constexpr float CallAt = 0.4f;              // into the bite
constexpr float ButtonsAppearWaitTime = 0.5f;
constexpr float ReactionSeconds = 0.6f;
constexpr float TwistSeconds = 0.5f;
constexpr float PanelClipSeconds = 0.3f;
constexpr float SnapDistance = 0.3f;
constexpr float DragSpeed = 15;
constexpr float OffsetZ = 0;
constexpr float CoinSpacing = 1.0f;
constexpr float YMaxClamp = 3.5f;
constexpr float XClamp = 2.5f;
const Vector3 MouthAt{0, 2.5f, OffsetZ};
const Vector3 HeldAngles{-60, 0, 0};
const Vector2 RealButtonAt{-250, -700};
const Vector2 FakeButtonAt{250, -700};

GoldenBiteButtonHandler* DecisionButton(const char* name, Transform* parent, const Vector2& at, Falsity answer) {
  auto* handler = TemplateParts::CanvasButton(name, parent, at)->AddComponent<GoldenBiteButtonHandler>();
  handler->_falsity = answer;
  return handler;
}

// The tester: the bite calls "Call" halfway through; the reactions play after it.
GoldenBiteTesterBehaviour* Tester(int index, Transform* parent) {
  auto* o = Child("Tester_" + std::to_string(index), parent, Vector3(0, 1.5f, 1));
  auto controller = TriggerController("Tester", "Idle", {"HappyMid", "SadMid", "Happy", "Sad"}, ReactionSeconds);
  auto bite = engine::AnimationClip::Create("Bite", BiteSeconds);
  bite->AddEvent(CallAt, GoldenBiteTesterBehaviour::CallEvent);
  controller->AddTrigger("Bite");
  const int biting = controller->AddState("Bite", bite);
  // The condition names the trigger added above. The way back has no trigger, only exit time 1, so
  // a bite returns to state 0 by itself.
  controller->AddTransition(-1, biting).AddCondition(engine::AnimatorConditionMode::If, 0, "Bite");
  controller->AddTransition(biting, 0).WithExitTime(1);
  auto* tester = o->AddComponent<GoldenBiteTesterBehaviour>();
  tester->_animator = AddAnimator(o, controller);
  return tester;
}

// The sign of the step gives the direction: the Real row lies at -2.2, -1.8 and -1.4, the Fake row
// at 2.2, 1.8 and 1.4, so both are listed from the outer edge inwards.
std::vector<engine::Ref<Transform>> Row(const char* name, Transform* parent, float fromX, float stepX) {
  std::vector<engine::Ref<Transform>> slots;
  for (int i = 0; i < SlotsPerRow; ++i) {
    auto* slot = Child(std::string(name) + "_" + std::to_string(i), parent, Vector3(fromX + stepX * static_cast<float>(i), -1.2f, 0.5f));
    slot->transform()->SetEulerAngles(Vector3(90, 0, 0));
    slots.push_back(slot->transform());
  }
  return slots;
}

}  // namespace

// The list is made on the first call and lives until the program ends, so the returned reference
// stays valid, also as the default argument of BuildGoldenBiteTemplate.
const std::vector<GoldenBiteLevelSheet>& GoldenBiteLevels() {
  static const std::vector<GoldenBiteLevelSheet> levels = {
      {"Level_Coins", {Falsity::Real, Falsity::Fake, Falsity::Real}},
  };
  return levels;
}

GameObject* BuildGoldenBiteLevel(Transform* parent, const GoldenBiteLevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<GoldenBiteLevelManager>();
  level->_buttonsAppearWaitTime = ButtonsAppearWaitTime;
  for (int i = 0; i < TesterCount; ++i) level->_testers.push_back(Tester(i, root->transform()));
  auto* mouth = Child("Mouth", root->transform(), MouthAt);
  level->_realTargetPositions = Row("RealSlot", root->transform(), -2.2f, 0.4f);
  level->_fakeTargetPositions = Row("FakeSlot", root->transform(), 2.2f, -0.4f);

  // Centres the coins on x 0: three coins at spacing 1 start at -1 * 2 / 2 = -1 and lie at -1, 0
  // and 1. An empty sheet needs its own case, since size() is unsigned and 0 - 1 would wrap to a
  // huge number.
  const float firstX = -CoinSpacing * static_cast<float>(sheet.coins.size() > 0 ? sheet.coins.size() - 1 : 0) / 2;
  for (std::size_t i = 0; i < sheet.coins.size(); ++i) {
    auto* o = Child("Coin_" + std::to_string(i), root->transform(), Vector3(firstX + CoinSpacing * static_cast<float>(i), 0, OffsetZ));
    auto* area = o->AddComponent<engine::BoxCollider>();
    area->SetSize(Vector3(0.7f, 0.7f, 0.2f));
    // The touch area and, below, the twist animator start switched off, so a new coin can neither
    // be hit by a ray nor animate until they are enabled.
    area->SetEnabled(false);
    auto* coin = o->AddComponent<GoldenBiteCoinController>();
    coin->_touchArea = area;
    // The twist animator sits on this child, while the collider and controller stay on the coin's
    // own object.
    coin->_coin = Child("Body", o->transform())->transform();
    coin->_animator = AddAnimator(coin->_coin->gameObject(), TriggerController("CoinTwist", "Still", {"Real", "Fake"}, TwistSeconds));
    coin->_animator->SetEnabled(false);
    coin->_falsity = sheet.coins[i];
    coin->_selectedRotation = HeldAngles;
    coin->_bitePosition = mouth->transform();
    coin->_offsetZ = OffsetZ;
    coin->_dragSpeed = DragSpeed;
    coin->_distance = SnapDistance;
    coin->_yMaxClamp = YMaxClamp;
    coin->_xMinClamp = -XClamp;
    coin->_xMaxClamp = XClamp;
    level->_coins.push_back(coin);
  }
  return root;
}

GameObject* BuildGoldenBiteTemplate(Transform* parent, const std::vector<GoldenBiteLevelSheet>& levels) {
  auto* root = GameObject::Create("GoldenBite", parent);
  // Switched off before the components go in, so the tree is put together under an inactive root.
  root->SetActive(false);
  auto* manager = root->AddComponent<GoldenBiteMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::GoldenBite;
  manager->_hasRewardedObjects = true;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 1.5f, -6));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 60;
  camera->depth = 1;
  cameraObject->AddComponent<engine::PhysicsRaycaster>();
  manager->_camera = camera;
  manager->_camAnimation = AddAnimator(cameraObject, TriggerController("MiniGameCamera", "Still", {"Real", "Fake"}, ReactionSeconds));

  manager->_canvas = TemplateParts::GameCanvas(root);
  auto* canvasObject = manager->_canvas->gameObject();
  auto* buttons = GameObject::Create("Buttons", canvasObject->transform());
  buttons->AddComponent<engine::RectTransform>()->Stretch();
  manager->_buttonContainer._animator =
      AddAnimator(buttons, TriggerController("Buttons", "Hidden", {"Enter", "RealTap", "FakeTap"}, PanelClipSeconds));
  manager->_buttonContainer.realButton = DecisionButton("RealButton", buttons->transform(), RealButtonAt, Falsity::Real);
  manager->_buttonContainer.fakeButton = DecisionButton("FakeButton", buttons->transform(), FakeButtonAt, Falsity::Fake);
  manager->_tutorialHand = Child("TutorialHand", root->transform(), Vector3(0, 1, -1));

  for (const auto& sheet : levels) {
    // The sheet is captured by value because the builder outlives this call and the caller's list
    // may be gone by then. The authored level gets the address MiniGames/GoldenBite/Level_Coins.
    manager->_levels.push_back({std::string(GoldenBiteTemplateAddress) + "/" + sheet.name,
                                [sheet](Transform* levelParent) { return BuildGoldenBiteLevel(levelParent, sheet); }});
  }
  return root;
}

void RegisterGoldenBiteTemplate(const std::string& address) {
  // The lambda supplies the default level list, since the factory is called with the parent alone.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildGoldenBiteTemplate(parent); });
}

MiniGameModule GoldenBiteModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::GoldenBite;
  module.RegisterTemplate = &RegisterGoldenBiteTemplate;
  module.LevelCount = static_cast<int>(GoldenBiteLevels().size());
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<GoldenBitePlayer, GoldenBiteMinigameManager>;
  return module;
}

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
