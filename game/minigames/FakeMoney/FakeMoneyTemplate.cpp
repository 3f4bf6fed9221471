/*
 * Builds the whole banknote game in code: camera, canvas, hint, customer, buttons, the rig with
 * its notes, the sun and the face tints of each level. The components are wired to each other as
 * they are created, under a root that stays inactive throughout. RegisterFakeMoneyTemplate offers
 * the builder under an asset address, and FakeMoneyModule gathers what describes the game to the
 * framework.
 */
#include "game/minigames/FakeMoney/FakeMoneyTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "game/minigames/CardSmuggler/CardSmugglerTemplate.h"
#include "game/minigames/CardSmuggler/ItemFaces.h"
#include "game/minigames/FakeMoney/FakeMoneyGameplayManager.h"
#include "game/minigames/FakeMoney/FakeMoneyMinigameManager.h"
#include "game/minigames/FakeMoney/FakeMoneyPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the canvas is the 1080 x 1920 screen) ----
const Vector3 CameraPosition{0, 4, -6};
// The rig turns about the camera's place; the note is held 3 units out. Its position is read
// as degrees: 20 degrees up (400 pixels of drag at 0.05 a pixel) lift the note about 1 unit.
const Vector3 RigPosition = CameraPosition;
const Vector3 NoteInRig{0, 0, 3};
constexpr float SwingDegrees = 40;
constexpr float SunBelowNote = 0.5f;
const Vector3 IdleStack{0.4f, 1.05f, 1.9f};
const Vector3 CustomerPosition{0, 0, 3.5f};
constexpr float ReactionSeconds = 1.0f;
constexpr float HintSeconds = 1.0f;

// Level faces: one tint a note.
const engine::Color Faces[FakeMoneyLevelCount][2] = {
    {{0.3f, 0.7f, 0.4f}, {0.35f, 0.65f, 0.45f}}, {{0.8f, 0.5f, 0.3f}, {0.75f, 0.55f, 0.3f}},
    {{0.4f, 0.5f, 0.9f}, {0.45f, 0.5f, 0.85f}},  {{0.7f, 0.3f, 0.6f}, {0.65f, 0.35f, 0.6f}},
    {{0.6f, 0.6f, 0.3f}, {0.55f, 0.6f, 0.35f}},
};


}  // namespace

GameObject* BuildFakeMoneyTemplate(Transform* parent, int noteCount) {
  using CardSmuggler_Minigame::CardSmugglerScripts::BuildDecisionButton;
  using CardSmuggler_Minigame::CardSmugglerScripts::AddFace;
  using CardSmuggler_Minigame::CardSmugglerScripts::BuildDragInput;
  auto* root = GameObject::Create("FakeMoney", parent);
  // Switched off before the first component is added, so that none starts while its references are
  // still empty.
  root->SetActive(false);
  auto* manager = root->AddComponent<FakeMoneyMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeMoney;
  manager->_endGameScore = 50;

  auto* camera = Authoring::GameCamera(root->transform(), CameraPosition, 50);
  manager->_camera = camera;

  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();
  auto* input = BuildDragInput(ui);
  auto* hint = Element("TutorialHint", ui, {0, -200}, {200, 200});
  // The trigger name must match the one FakeMoneyTutorial::Phase_2 sets.
  manager->Tutorial._animator = AddAnimator(hint, TriggerController("TutorialHint", "Phase_1", {"Phase_2"}, HintSeconds));
  // Hidden until the gameplay's Start calls Phase_1.
  hint->SetActive(false);

  auto* customerObject = Child("Customer", root->transform(), CustomerPosition);
  // The reactions OnDecision can ask for; Idle is the state between them.
  AddAnimator(customerObject, TriggerController("Customer", "Idle", {"Happy", "Angry", "Sad"}, ReactionSeconds));

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<FakeMoneyGameplayManager>();
  gameplay->_customerBehaviour = customerObject->AddComponent<CustomerBehaviour>();
  gameplay->_realButton = BuildDecisionButton("RealButton", ui, Originality::Real);
  gameplay->_fakeButton = BuildDecisionButton("FakeButton", ui, Originality::Fake);
  // One truth per note, read by note number. Both are fake, so two right answers score 2 x 100 and
  // two wrong ones 2 x -50.
  gameplay->_originalityList = {Originality::Fake, Originality::Fake};

  // The controller sits at the origin, so the drag target's world and local positions agree.
  auto* controllerObject = Child("MoneyCamController", gameplayObject->transform());
  auto* controller = controllerObject->AddComponent<MoneyCamController>();
  // Off until RegisterNextMoney reports the arrival, so the rig cannot be dragged while the first
  // note is still flying in.
  controller->SetEnabled(false);
  controller->_inputManager = input;
  controller->_movingObject = Child("MovingObject", controllerObject->transform());
  controller->_targetPosWithoutLerp = Child("DragTarget", controllerObject->transform())->transform();
  controller->_xMin = controller->_yMin = -SwingDegrees;
  controller->_xMax = controller->_yMax = SwingDegrees;
  auto* rig = Child("Rig", root->transform(), RigPosition);
  // The controller is given the rig rather than the real camera: the notes swing while the view
  // stands still.
  controller->_camera = rig;
  gameplay->_moneyCamController = controller;

  // Works out to (0, 3.5, 3): half a unit below the note's rest height and, because -6 is
  // subtracted, 6 units farther from the camera than the note.
  auto* sun = Child("Sun", root->transform(), RigPosition + NoteInRig - Vector3(0, SunBelowNote, -6));
  std::vector<engine::MeshRenderer*> faces;
  std::vector<engine::MeshRenderer*> idleFaces;
  for (int i = 0; i < noteCount; ++i) {
    const std::string n = std::to_string(i);
    auto* note = Child(("Money_" + n).c_str(), rig->transform(), NoteInRig);
    // The same facing as the gameplay's ArrivedAngles, since -180 and 180 degrees are one
    // direction, so the swap from waiting copy to note shows no turn.
    note->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    faces.push_back(AddFace(note, "Money_" + n));
    // Start looks for the sun tutorial on the front of MoneyList, and without it the first note's
    // buttons are not brought up.
    if (i == 0) {
      auto* tutorial = note->AddComponent<TutorialMoneyBehaviour>();
      tutorial->_sun = sun->transform();
      controller->MoneyList.emplace_back(tutorial);
    } else {
      controller->MoneyList.emplace_back(note->AddComponent<MoneyBehaviour>());
    }
    // Hidden until its waiting copy has landed.
    note->SetActive(false);
    // Faces holds two tints a level and the gameplay plays two notes, so further notes get neither
    // a waiting copy nor a level material.
    if (i >= 2) continue;
    // Note 0 lies at height 1.07 and note 1 at 1.06, so the note played first is on top of the
    // stack.
    auto* idle = Child(("IdleMoney_" + n).c_str(), gameplayObject->transform(), IdleStack + Vector3(0, 0.01f * static_cast<float>(2 - i), 0));
    idle->transform()->SetEulerAngles(Vector3(90, 0, 0));
    idleFaces.push_back(AddFace(idle, "IdleMoney_" + n));
    gameplay->_idleMoney.push_back(idle);
  }

  for (int level = 0; level < FakeMoneyLevelCount; ++level) {
    FakeMoneyMinigameManager::Level authored;
    // Counting the waiting copies keeps i within the two tints and the three lists equally long.
    // Entry i of each belongs to the same note, which pairs a note and its copy with one material.
    for (std::size_t i = 0; i < idleFaces.size(); ++i) {
      auto material = std::make_shared<engine::Material>("MoneyFace_" + std::to_string(level) + "_" + std::to_string(i));
      material->SetColor(Faces[level][i]);
      authored._moneyMaterials.push_back(material);
      authored._money.emplace_back(faces[i]);
      authored._idleMoney.emplace_back(idleFaces[i]);
    }
    manager->_levels.push_back(std::move(authored));
  }
  return root;
}

void RegisterFakeMoneyTemplate(const std::string& address) {
  // The lambda narrows the builder to the single parent argument, leaving the note count at its
  // default.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildFakeMoneyTemplate(parent); });
}

MiniGameModule FakeMoneyModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeMoney;
  module.RegisterTemplate = &RegisterFakeMoneyTemplate;
  module.LevelCount = FakeMoneyLevelCount;
  // Iterate finishes the game as a success whatever was answered; wrong answers only cost score.
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<FakeMoneyPlayer, FakeMoneyMinigameManager>;
  return module;
}

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
