/*
 * Builds the mini-game's object tree in code and registers the builder under an address.
 * BuildQRCodeTemplate makes an inactive root with the camera, the manager, the canvas and the drag
 * area, and gives the manager one entry for each level sheet: an address and a function that calls
 * BuildLevel. The reader, tablet, products and buttons of a level therefore come into being only
 * when its function is called with a parent. Parts find each other through fields assigned here,
 * so a new part has to be wired here too.
 */
#include "game/minigames/QRCode/QRCodeTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/QRCode/QRCodeMinigameManager.h"
#include "game/minigames/QRCode/QRCodePlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/ui/Image.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Element;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the view is 1080 x 1920) ----
// The camera looks along +z at the shelf (z 0); the reader is held 3 units in front of it and
// its ray points at the shelf. A pixel of drag moves the reader 0.01.
const Vector3 CameraPosition{0, 0, -9};
// Both the clip's length and the time of its event, so changing it keeps the event at the clip's
// end.
constexpr float OpeningSeconds = 1.2f;
constexpr float CameraSpeed = 4;
constexpr float ProductSpacing = 2.4f;
const Vector3 CodeOnProduct{0, 0.8f, -0.3f};
const Vector3 CodeSize{0.8f, 0.8f, 0.1f};
const Vector3 ReaderStart{0, -2.5f, -3};
constexpr float FillTime = 0.8f;
constexpr float ReaderClampX = 3;
constexpr float ReaderMinY = -3;
constexpr float ReaderMaxY = 1.5f;
// The tablet and its buttons stand in front of the camera's resting place.
const Vector3 TabletPosition{0, 1.2f, -5};
const Vector3 ButtonSize{1.2f, 0.6f, 0.1f};
constexpr float ButtonX = 1.0f;
constexpr float ButtonY = -1.4f;
constexpr float ButtonZ = -5;
constexpr float ClipSeconds = 0.3f;

struct LevelSheet {
  const char* name;
  std::vector<Falsity> products;
};

// The level functions given to the manager keep references to these sheets, so the list has to
// outlive them; a function's static does, and being const it never moves its elements.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {
      {"Level_Bags", {Falsity::Real, Falsity::Fake, Falsity::Real}},
      {"Level_Perfumes", {Falsity::Fake, Falsity::Real}},
      {"Level_Watches", {Falsity::Fake, Falsity::Fake, Falsity::Real}},
  };
  return levels;
}

QRCodeButton* Button(const char* name, Transform* level, float x, Falsity answer) {
  auto* o = Child(name, level, {x, ButtonY, ButtonZ});
  o->AddComponent<engine::BoxCollider>()->SetSize(ButtonSize);
  // Scale zero keeps the button out of sight until it is scaled up.
  o->transform()->SetLocalScale(engine::Vectors::Zero);
  auto* button = o->AddComponent<QRCodeButton>();
  button->_falsity = answer;
  return button;
}

// Builds one level under parent: the reader and its controller, the hidden tablet, a centred row
// of products and the two answer buttons. The level manager on the root receives the controller,
// the tablet, the targets and the buttons.
GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<QRCodeLevelManager>();

  auto* readerObject = Child("Reader", root->transform(), ReaderStart);
  auto* reader = readerObject->AddComponent<QRCodeReaderBehaviour>();
  reader->_readerRayPoint = Child("RayPoint", readerObject->transform())->transform();
  reader->_qrCodeShowPoint = Child("ShowPoint", readerObject->transform(), {0, 0.3f, -0.1f})->transform();
  // The field takes a mask with one bit for each layer, not the layer's number: layer 9 becomes 1
  // << 9 = 512.
  reader->_readerTargetLayer = 1 << QRCodeLayer;
  reader->_barBehaviour._fillTime = FillTime;
  reader->_animator = AddAnimator(readerObject, TriggerController("Reader", "Closed", {"Open", "Close"}, ClipSeconds));
  auto* controller = root->AddComponent<QRCodeReaderController>();
  controller->_readerBehaviour = reader;
  // The bounds have to contain ReaderStart: x 0 lies within -3 to 3 and y -2.5 within -3 to 1.5.
  controller->_xMinClamp = -ReaderClampX;
  controller->_xMaxClamp = ReaderClampX;
  controller->_yMinClamp = ReaderMinY;
  controller->_yMaxClamp = ReaderMaxY;
  level->_readerController = controller;

  auto* tablet = Child("Tablet", root->transform(), TabletPosition);
  tablet->SetActive(false);
  level->_tablet._parent = tablet;
  level->_tablet._animator = AddAnimator(tablet, TriggerController("Tablet", "Shown", {"Enter", "Exit"}, ClipSeconds));

  // Centres the row on x 0: n products have n - 1 gaps, and half of that width lies to the left.
  // Three products start at -2.4 * 2 / 2 = -2.4 and stand at -2.4, 0 and 2.4; two stand at -1.2
  // and 1.2.
  const float firstX = -ProductSpacing * static_cast<float>(sheet.products.size() - 1) / 2;
  for (std::size_t i = 0; i < sheet.products.size(); ++i) {
    const std::string n = std::to_string(i);
    auto* product = Child(("Product_" + n).c_str(), root->transform(), {firstX + ProductSpacing * static_cast<float>(i), 0, 0});
    auto* code = Child("Code", product->transform(), CodeOnProduct);
    // The layer goes on the object that carries the collider, as that is what the reader's mask
    // has to match.
    code->layer = QRCodeLayer;
    code->AddComponent<engine::BoxCollider>()->SetSize(CodeSize);
    auto* target = code->AddComponent<QRCodeTargetBehaviour>();
    auto* fill = Child("Fill", code->transform(), {0, -0.5f, 0})->AddComponent<engine::SpriteRenderer>();
    // Each code gets a material of its own; with a shared one, filling one code would fill them
    // all.
    auto material = std::make_shared<engine::Material>("CodeFill", "Sprites/Fill");
    material->SetFloat(QRCodeReaderBehaviour::FillProperty, 0);
    fill->SetSharedMaterial(material);
    target->_fillSprite = fill;
    auto* preview = Child("CodePreview", code->transform());
    preview->SetActive(false);
    target->_qrCode = preview;
    // Hung on the product and not on the code, so it doesn't turn with the wobble, and a little
    // nearer the camera than the code (-0.35 against -0.3).
    auto* stamp = Child("Stamp", product->transform(), {0, 0, -0.35f});
    stamp->SetActive(false);
    target->stamp = stamp;
    // The details sit on the tablet but belong to the product of the same index; the target's
    // product record is what ties the two together.
    auto* info = Child(("ProductInfo_" + n).c_str(), tablet->transform());
    info->SetActive(false);
    target->_product.productInfo = info;
    target->_product.falsity = sheet.products[i];
    level->_targets.push_back(target);
  }
  level->_realButton = Button("RealButton", root->transform(), -ButtonX, Falsity::Real);
  level->_fakeButton = Button("FakeButton", root->transform(), ButtonX, Falsity::Fake);
  return root;
}

// The opening clip ends with the event that starts the level, then the camera rests.
std::shared_ptr<engine::AnimatorController> OpeningController() {
  auto c = std::make_shared<engine::AnimatorController>("MiniGameCamera");
  auto opening = engine::AnimationClip::Create("Opening", OpeningSeconds);
  opening->AddEvent(OpeningSeconds, QRCodeMinigameManager::CamAnimationEndEvent);
  const int once = c->AddState("Opening", opening);
  const int still = c->AddState("Still", engine::AnimationClip::Create("Still", 1, true));
  c->AddTransition(once, still).WithExitTime(1);
  return c;
}

}  // namespace

GameObject* BuildQRCodeTemplate(Transform* parent) {
  engine::LayerMask::SetLayerName(QRCodeLayer, "QRCode");
  auto* root = GameObject::Create("QRCode", parent);
  // Switched off before any component is added, so that nothing runs while the fields below are
  // still being filled in.
  root->SetActive(false);

  auto* camera = Authoring::GameCamera(root->transform(), CameraPosition, 60);
  auto* cameraObject = camera->gameObject();
  auto* follow = cameraObject->AddComponent<QRCodeCameraController>();
  follow->_cameraSpeed = CameraSpeed;
  follow->animator = AddAnimator(cameraObject, OpeningController());

  auto* manager = root->AddComponent<QRCodeMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::QRCode;
  manager->_endGameScore = 50;
  manager->_camera = camera;
  manager->_cameraController = follow;
  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();
  manager->_inputHandler = Authoring::DragArea(ui);
  auto* hand = Element("TutorialHand", ui, {0, -400}, {160, 160});
  // Without this the hand's image could catch presses meant for the drag area.
  hand->AddComponent<engine::Image>()->raycastTarget = false;
  manager->_tutorialHand = hand;

  for (const auto& sheet : Levels()) {
    // Captures the sheet by reference, which stays valid after the loop because it refers to an
    // element of the static list. The address joins the two names, as in
    // "MiniGames/QRCode/Level_Bags".
    manager->_levels.push_back({std::string(QRCodeTemplateAddress) + "/" + sheet.name,
                                [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  }
  return root;
}

void RegisterQRCodeTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildQRCodeTemplate(parent); });
}

MiniGameModule QRCodeModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::QRCode;
  module.RegisterTemplate = &RegisterQRCodeTemplate;
  // Has to equal the number of sheets in Levels(), three now; adding a sheet means raising the
  // constant as well.
  module.LevelCount = QRCodeLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<QRCodePlayer, QRCodeMinigameManager>;
  return module;
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
