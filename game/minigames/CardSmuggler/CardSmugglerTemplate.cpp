/*
 * Builds the mini-game's object tree in code and wires its references, so the managers find their
 * cards, buttons, customer and camera in place. BuildCardSmugglerTemplate makes the camera and
 * canvas first, because the input, hint and buttons hang from the canvas, then the customer, the
 * gameplay and the cards. The levels come last, as they point at the face renderers collected
 * while the cards were built. CardSmugglerModule gives out the registration function, the level
 * count and the player.
 */
#include "game/minigames/CardSmuggler/CardSmugglerTemplate.h"

#include <memory>
#include <string>

#include "game/minigames/CardSmuggler/CardController.h"
#include "game/minigames/CardSmuggler/CardSmugglerDecisionButton.h"
#include "game/minigames/CardSmuggler/CardSmugglerGameplayManager.h"
#include "game/minigames/CardSmuggler/CardSmugglerInputManager.h"
#include "game/minigames/CardSmuggler/CardSmugglerMinigameManager.h"
#include "game/minigames/CardSmuggler/CardSmugglerPlayer.h"
#include "game/minigames/CardSmuggler/CustomerBehaviour.h"
#include "game/minigames/CardSmuggler/ItemFaces.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the canvas is the 1080 x 1920 screen) ----
const Vector3 CameraStart{0, 6, -16};
const Vector3 CameraStartAngles{4, 0, 0};
// In the hand, about 3.6 units in front of the moved-out camera.
const Vector3 CardInHand{0, 7.05f, -9};
// 180 and the -180 of ArrivedAngles are the same heading, so a copy lands facing the way its
// playable card does.
const Vector3 CardInHandAngles{0, 180, 0};
const Vector3 IdleStack{0.6f, 1.3f, 0.8f};
const Vector3 CustomerPosition{0, 0, 3};
// The follower's position is read as degrees of tilt: up to 30 each way, 300 pixels of drag.
constexpr float CardStepSize = 0.1f;
constexpr float CardTilt = 30;
constexpr float ReactionSeconds = 1.0f;
constexpr float HintSeconds = 1.0f;
// Sizes Truth and each row of Faces and drives the loops below. Raising it without extending Truth
// still compiles, and the added cards take the enum's zero value.
constexpr int CardCount = 3;

const Originality Truth[CardCount] = {Originality::Real, Originality::Fake, Originality::Fake};

// Level faces: one tint a card.
const engine::Color Faces[CardSmugglerLevelCount][CardCount] = {
    {{0.9f, 0.2f, 0.2f}, {0.2f, 0.4f, 0.9f}, {0.9f, 0.8f, 0.2f}},
    {{0.2f, 0.7f, 0.3f}, {0.6f, 0.2f, 0.7f}, {0.9f, 0.5f, 0.1f}},
    {{0.1f, 0.1f, 0.1f}, {0.8f, 0.8f, 0.8f}, {0.5f, 0.3f, 0.1f}},
    {{0.2f, 0.8f, 0.8f}, {0.9f, 0.3f, 0.6f}, {0.4f, 0.4f, 0.9f}},
    {{0.7f, 0.6f, 0.2f}, {0.3f, 0.5f, 0.3f}, {0.8f, 0.1f, 0.4f}},
};


}  // namespace

CardSmugglerInputManager* BuildDragInput(Transform* canvas) {
  auto* area = Element("DragArea", canvas, {0, 0}, {1080, 1920});
  area->GetComponent<engine::RectTransform>()->Stretch();
  // Fully transparent, so the area covers the screen without hiding the scene.
  area->AddComponent<engine::Image>()->color = engine::Color::Clear();
  return area->AddComponent<CardSmugglerInputManager>();
}

CardSmugglerDecisionButton* BuildDecisionButton(const char* name, Transform* canvas, Originality answer) {
  const Vector2 size{100, 56};  // shown at 3.9 times that
  // At full scale a button is 390 wide, so Real spans -465 to -75 and Fake 75 to 465, inside the
  // canvas's half width of 540 and 150 apart.
  const float x = answer == Originality::Real ? -270.0f : 270.0f;
  auto* o = Element(name, canvas, {x, -640}, size);
  o->AddComponent<engine::Image>();
  auto* button = o->AddComponent<CardSmugglerDecisionButton>();
  button->_button = o->AddComponent<engine::Button>();
  button->_originality = answer;
  o->transform()->SetLocalScale(engine::Vectors::Zero);
  return button;
}

GameObject* BuildCardSmugglerTemplate(Transform* parent) {
  auto* root = GameObject::Create("CardSmuggler", parent);
  // Inactive before components are added, so that none of them starts while its references are
  // still unset.
  root->SetActive(false);
  auto* manager = root->AddComponent<CardSmugglerMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::CardSmuggler;
  manager->_endGameScore = 50;

  auto* camera = Authoring::GameCamera(root->transform(), CameraStart, 50);
  auto* cameraObject = camera->gameObject();
  cameraObject->transform()->SetEulerAngles(CameraStartAngles);
  manager->_camera = camera;

  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();
  auto* input = BuildDragInput(ui);

  auto* hint = Element("TutorialHint", ui, {0, -200}, {200, 200});
  manager->Tutorial._animator = AddAnimator(hint, TriggerController("TutorialHint", "Swipe", {}, HintSeconds));
  // CardTutorial switches this object, so the hint stays hidden until Show.
  hint->SetActive(false);

  auto* customerObject = Child("Customer", root->transform(), CustomerPosition);
  // The trigger names must match the strings CustomerBehaviour passes to SetTrigger.
  AddAnimator(customerObject, TriggerController("Customer", "Idle", {"Happy", "Angry", "Sad"}, ReactionSeconds));
  auto* customer = customerObject->AddComponent<CustomerBehaviour>();

  auto* gameplayObject = Child("Gameplay", root->transform());
  auto* gameplay = gameplayObject->AddComponent<CardSmugglerGameplayManager>();
  gameplay->_customerBehaviour = customer;
  gameplay->_realButton = BuildDecisionButton("RealButton", ui, Originality::Real);
  gameplay->_fakeButton = BuildDecisionButton("FakeButton", ui, Originality::Fake);

  std::vector<engine::MeshRenderer*> cardFaces;
  std::vector<engine::MeshRenderer*> idleFaces;
  // Cards, copies and truths are each appended once per pass, so index i means the same card in
  // all three lists.
  for (int i = 0; i < CardCount; ++i) {
    const std::string n = std::to_string(i);
    auto* cardObject = Child(("Card_" + n).c_str(), gameplayObject->transform());
    auto* card = cardObject->AddComponent<CardController>();
    card->_inputManager = input;
    // The first card's face position becomes the landing spot of every copy. It is local to the
    // card object while a copy's is local to Gameplay, so the two meet only while the card objects
    // have no offset of their own.
    auto* face = Child("Card", cardObject->transform(), CardInHand);
    face->transform()->SetEulerAngles(CardInHandAngles);
    cardFaces.push_back(AddFace(face, "Card_" + n));
    card->_card = face;
    card->_movingObject = Child("MovingObject", cardObject->transform());
    card->_targetPosWithoutLerp = Child("DragTarget", cardObject->transform())->transform();
    card->_stepSize = CardStepSize;
    card->_xMin = card->_yMin = -CardTilt;
    card->_xMax = card->_yMax = CardTilt;
    // RegisterNextCard activates it once its waiting copy has landed.
    cardObject->SetActive(false);
    gameplay->_cards.push_back(card);

    // The first card lies on top: index 0 is raised by 0.06 and index 2 by 0.02, so the stack is
    // taken from above.
    auto* idle = Child(("IdleCard_" + n).c_str(), gameplayObject->transform(), IdleStack + Vector3(0, 0.02f * static_cast<float>(CardCount - i), 0));
    idle->transform()->SetEulerAngles(Vector3(90, 0, 0));
    idleFaces.push_back(AddFace(idle, "IdleCard_" + n));
    gameplay->_idleCards.push_back(idle);
    gameplay->_originalityList.push_back(Truth[i]);
  }

  // Each level lists the same renderers and differs only in its materials, five times three in
  // all.
  for (int level = 0; level < CardSmugglerLevelCount; ++level) {
    CardSmugglerMinigameManager::Level authored;
    for (int i = 0; i < CardCount; ++i) {
      // One material serves the card and its copy, so the face does not change when one replaces
      // the other.
      auto material = std::make_shared<engine::Material>("CardFace_" + std::to_string(level) + "_" + std::to_string(i));
      material->SetColor(Faces[level][i]);
      authored._cardMaterials.push_back(material);
      authored._cards.emplace_back(cardFaces[static_cast<std::size_t>(i)]);
      authored._idleCards.emplace_back(idleFaces[static_cast<std::size_t>(i)]);
    }
    manager->_levels.push_back(std::move(authored));
  }
  return root;
}

void RegisterCardSmugglerTemplate(const std::string& address) {
  // Registers a builder, not a built tree, so each call makes a new one under the parent it is
  // given.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildCardSmugglerTemplate(parent); });
}

MiniGameModule CardSmugglerModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::CardSmuggler;
  module.RegisterTemplate = &RegisterCardSmugglerTemplate;
  module.LevelCount = CardSmugglerLevelCount;
  // Iterate finishes the game with success whatever the answers were.
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<CardSmugglerPlayer, CardSmugglerMinigameManager>;
  return module;
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
