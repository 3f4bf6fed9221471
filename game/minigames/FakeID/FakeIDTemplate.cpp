/*
 * Builds the ID check's object tree in code and offers it as a template. The root holds the
 * manager, camera, canvas and decision buttons; levels are stored as an address with a builder, so
 * a level's tree exists only after its builder is called. Inside a level, the sheet's order sets
 * the people's places, their names on the clipboard and the queue's list alike. The module record
 * passes the registration, level count and scripted player on to the list of mini-games.
 */
#include "game/minigames/FakeID/FakeIDTemplate.h"

#include <memory>

#include "game/minigames/FakeID/FakeIDLevelManager.h"
#include "game/minigames/FakeID/FakeIDMinigameManager.h"
#include "game/minigames/FakeID/FakeIDPlayer.h"
#include "game/minigames/TemplateParts.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

using TemplateParts::AddAnimator;
using TemplateParts::Child;
using TemplateParts::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second) ----
constexpr float MoveTime = 0.6f;        // one step of the line
constexpr float MoveDelayTime = 0.3f;   // from the answer to the walk off
constexpr float OutTime = 0.8f;         // the walk off
// Serves both as the name's actual scale and as the start scale kept on its card, so the two
// agree.
constexpr float NameRestScale = 0.045f;
constexpr float PanelClipSeconds = 0.3f;  // buttons, badges, clipboard
constexpr float PersonClipSeconds = 0.5f;
constexpr float LineSpacing = 1.5f;     // between two people of the line
const Vector2 RealButtonAt{-250, -700};
const Vector2 FakeButtonAt{250, -700};

FakeIDButtonHandler* DecisionButton(const char* name, Transform* parent, const Vector2& at, Falsity answer) {
  auto* handler = TemplateParts::CanvasButton(name, parent, at)->AddComponent<FakeIDButtonHandler>();
  handler->_falsity = answer;
  return handler;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// can be kept.
const std::vector<FakeIDLevelSheet>& FakeIDLevels() {
  static const std::vector<FakeIDLevelSheet> levels = {
      {"Level_Desk", {Falsity::Real, Falsity::Fake, Falsity::Fake, Falsity::Real}},
  };
  return levels;
}

GameObject* BuildFakeIDLevel(Transform* parent, const FakeIDLevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<FakeIDLevelManager>();
  level->_outTime = OutTime;
  level->_moveDelayTime = MoveDelayTime;

  auto* queue = Child("Queue", root->transform())->AddComponent<FakeIDQueueManager>();
  queue->_moveTime = MoveTime;
  level->_qManager = queue;

  auto* accepted = Child("AcceptedOut", root->transform(), Vector3(4, 0, -1));
  accepted->transform()->SetEulerAngles(Vector3(0, 90, 0));
  auto* rejected = Child("RejectedOut", root->transform(), Vector3(-4, 0, 3));
  rejected->transform()->SetEulerAngles(Vector3(0, -90, 0));
  level->_acceptedOutPos = accepted->transform();
  level->_rejectedOutPos = rejected->transform();

  auto* clipboard = Child("Clipboard", root->transform(), Vector3(-1.2f, 1, -0.8f));
  level->_clipboardAnim = AddAnimator(clipboard, TriggerController("Clipboard", "Hidden", {"Enter", "Out"}, PanelClipSeconds));
  auto* badges = Child("Badges", root->transform(), Vector3(1.2f, 1, -0.8f));
  level->_badgesAnim = AddAnimator(badges, TriggerController("Badges", "Hidden", {"Enter", "Out"}, PanelClipSeconds));

  for (std::size_t i = 0; i < sheet.line.size(); ++i) {
    const std::string n = std::to_string(i);
    // Rank starts at 1, which leaves z = 0 free ahead of the line: four people stand at z = 1.5,
    // 3, 4.5 and 6.
    const float rank = static_cast<float>(i + 1);
    auto* o = Child("Person_" + n, root->transform(), Vector3(0, 0, LineSpacing * rank));
    auto* person = o->AddComponent<FakeIDPassersBehaviour>();
    person->_animator = AddAnimator(o, TriggerController("Person", "Idle", {"Accept", "Reject", "Walk", "Idle"}, PersonClipSeconds));
    CardInfo& card = person->_card;
    // The card hangs under the level root, not under the person, so it does not travel with the
    // walk. All cards share this one spot and start switched off.
    card._cardObject = Child("Card_" + n, root->transform(), Vector3(0.6f, 1.2f, -0.6f));
    card._cardObject->SetActive(false);
    // Names run down the clipboard in steps of 0.15: four of them sit at y = 0.3, 0.15, 0 and
    // -0.15.
    auto* name = Child("Name_" + n, clipboard->transform(), Vector3(0, 0.3f - 0.15f * static_cast<float>(i), 0));
    name->transform()->SetLocalScale(Vector3(NameRestScale));
    card._clipboardName = name;
    card._tickObject = Child("Tick_" + n, name->transform());
    card._tickObject->SetActive(false);
    card._startScale = NameRestScale;
    card.falsity = sheet.line[i];
    // The queue takes its front entry first, so people must be added in sheet order, nearest to
    // the desk first.
    queue->_passers.push_back(person);
  }
  return root;
}

GameObject* BuildFakeIDTemplate(Transform* parent, const std::vector<FakeIDLevelSheet>& levels) {
  auto* root = GameObject::Create("FakeID", parent);
  // Switched off before anything is added, so no part is active in the tree while references are
  // still being set.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeIDMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeID;
  manager->_endGameScore = 50;

  auto* cameraObject = Child("MiniGameCamera", root->transform(), Vector3(0, 3, -6));
  cameraObject->transform()->SetEulerAngles(Vector3(15, 0, 0));
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->fieldOfView = 50;
  camera->depth = 1;
  manager->_camera = camera;

  manager->_canvas = TemplateParts::GameCanvas(root);
  auto* canvasObject = manager->_canvas->gameObject();
  auto* buttons = GameObject::Create("Buttons", canvasObject->transform());
  buttons->AddComponent<engine::RectTransform>()->Stretch();
  // FakeIDPlayer waits for the buttons' state called "Enter", so that name must change in both
  // places or its wait would not end.
  manager->_buttons._animator = AddAnimator(buttons, TriggerController("Buttons", "Hidden", {"Enter", "RealTap", "FakeTap"}, PanelClipSeconds));
  manager->_buttons.realButton = DecisionButton("RealButton", buttons->transform(), RealButtonAt, Falsity::Real);
  manager->_buttons.fakeButton = DecisionButton("FakeButton", buttons->transform(), FakeButtonAt, Falsity::Fake);

  for (const auto& sheet : levels) {
    // The sheet is captured by copy because the builder runs later, when the caller's list may be
    // gone. For the authored level the address is "MiniGames/FakeID/Level_Desk".
    manager->_levels.push_back({std::string(FakeIDTemplateAddress) + "/" + sheet.name,
                                [sheet](Transform* levelParent) { return BuildFakeIDLevel(levelParent, sheet); }});
  }
  return root;
}

void RegisterFakeIDTemplate(const std::string& address) {
  // The lambda takes only the parent, so the default argument supplies the authored levels.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeIDTemplate(parent); });
}

MiniGameModule FakeIDModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeID;
  module.RegisterTemplate = &RegisterFakeIDTemplate;
  // Taken from the list itself, so a sheet added there is counted without a change here.
  module.LevelCount = static_cast<int>(FakeIDLevels().size());
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<FakeIDPlayer, FakeIDMinigameManager>;
  return module;
}

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
