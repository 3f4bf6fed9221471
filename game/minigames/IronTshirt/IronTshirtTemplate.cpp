/*
 * Assembles the shirt-ironing game's object tree in code and wires its components together. The
 * root holds the manager, camera, canvas, touch area and decision buttons, while each level is
 * kept as a factory that builds nothing until it is called. A level then gets its iron, followed
 * by one customer and shirt for each entry of its sheet. The same static sheets feed the factories
 * and IronTshirtLevelSheet, so the shirts built and the answers reported come from one place.
 */
#include "game/minigames/IronTshirt/IronTshirtTemplate.h"

#include <functional>
#include <memory>

#include "game/minigames/IronTshirt/IronTshirtLevelManager.h"
#include "game/minigames/IronTshirt/IronTshirtMinigameManager.h"
#include "game/minigames/IronTshirt/IronTshirtPlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/paint/PaintChangeCounter.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; world units; the canvas is 1080 x 1920) ----
const Vector3 CameraAt{0, 5, -6};
// The board: the shirt lies flat on it, 2 x 2 units about this point.
const Vector3 BoardAt{0, 1, -2};
const Vector3 ShirtSize{2, 2, 1};
// The iron rides just above the shirt; its brush's sphere meets the print 0.1 below.
const Vector3 IronAt{0, 1.1f, -2};
// With its centre 0.1 above the print, the sphere cuts it in a circle of about 0.335 (the root of
// 0.35² - 0.1²), so raising the iron narrows the stroke.
constexpr float BrushRadius = 0.35f;
// These are the board's own edges: BoardAt plus or minus half of ShirtSize, so x runs from -1 to 1
// and z from -3 to -1. Moving the board means changing them too.
constexpr float IronMinX = -1, IronMaxX = 1, IronMinZ = -3, IronMaxZ = -1;
constexpr float IronLerp = 1;
constexpr float IronYaw = 25;
constexpr float SteamRate = 30;
const Vector3 DecisionAt{0, 4, -3.5f};
const Vector3 DecisionAngles{-60, 0, 0};
const Vector3 CloseUpAt{0, 0, 1};
const Vector3 LeftTargetAt{-8, 0, 1};
const Vector3 RightTargetAt{8, 0, 1};
const Vector3 QueueAt{-5, 0, 3};
// Customers stand ever further left of QueueAt: indices 0, 1 and 2 get x = -5, -6.5 and -8.
constexpr float QueueSpacing = 1.5f;
// Every clip of the customer lasts as long; the drop ends by handing the shirt over.
constexpr float ReactionSeconds = 0.5f;
constexpr float DropSeconds = ReactionSeconds;
constexpr float PickedAt = 0.2f;
// Must come after PickedAt and inside ReactionSeconds, so that the shirt is taken before the
// customer leaves and both events fall within the clip.
constexpr float MoveAwayAt = 0.45f;
const Vector2 ButtonSize{300, 170};
constexpr float ButtonX = 250, ButtonY = -700;
constexpr float ButtonClipSeconds = 0.3f;

struct LevelSheet {
  const char* name;
  std::vector<bool> fakes;
};

// The level factories keep references into this list, so it is static and const. Its length has to
// match IronTshirtLevelCount, which IronTshirtLevelSheet uses to bound its index.
const std::vector<LevelSheet>& Levels() {
  static const std::vector<LevelSheet> levels = {{"AOa", {false, true}}, {"AOb", {true, true, false}}};
  return levels;
}

// Routes a named clip event to a customer method. The handler holds the customer through a Ref and
// tests it first, so an event that finds the Ref empty does nothing.
void OnClip(GameObject* o, const char* event, IronTshirtCustomerBehaviour* customer, void (IronTshirtCustomerBehaviour::*call)()) {
  engine::Ref<IronTshirtCustomerBehaviour> owner(customer);
  engine::AnimationEventHandlers::Register(o, event, customer, std::function<void()>([owner, call] {
                                             if (owner) (owner.Get()->*call)();
                                           }));
}

IronTshirt_TshirtController* BuildShirt(Transform* parent, int index, bool fake) {
  auto* o = Child(("Tshirt_" + std::to_string(index)).c_str(), parent, BoardAt);
  auto* shirt = o->AddComponent<IronTshirt_TshirtController>();
  shirt->IsFake = fake;
  shirt->SpriteToReplaceWith = std::make_shared<engine::Texture2D>("TshirtPrint_" + std::to_string(index), 256, 256);
  auto* print = Child("Print", o->transform());
  // The quad primitive stands upright in x and y; a quarter turn about x lays it flat, so its
  // scaled height of 2 runs along the board's z.
  print->transform()->SetLocalEulerAngles(Vector3(90, 0, 0));
  print->transform()->SetLocalScale(ShirtSize);
  print->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Quad);
  print->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Tshirt_" + std::to_string(index)));
  auto* paintable = print->AddComponent<engine::PaintableTexture>();
  // The grid has 48 x 48 = 2304 texels, and the target set below is 2304 * 6 / 10 = 1382 in whole
  // numbers. Both come from ShirtTexels, so they change together.
  paintable->width = paintable->height = ShirtTexels;
  auto* counter = print->AddComponent<engine::PaintChangeCounter>();
  counter->paintableTexture = paintable;
  shirt->_changeCounter = counter;
  shirt->_targetChangeValue = ShirtTargetChangeValue;
  // A mask, not a layer number: 1 << 8 is 256. Activate turns it back into layer 8 and needs
  // exactly one bit set for that.
  shirt->_layerOnActivate = engine::LayerMask(1 << ShirtLayer);
  shirt->_paintableObject = print;
  for (auto [name, field] : {std::pair{"FakeSticker", &IronTshirt_TshirtController::_fakeStickerParent},
                             std::pair{"RealSticker", &IronTshirt_TshirtController::_realStickerParent}}) {
    auto* sticker = Child(name, o->transform(), Vector3(0.6f, 0.05f, 0.6f));
    // Both stickers are built at zero size, which keeps them unseen; the shirt's Update grows the
    // one that matches IsFake.
    sticker->transform()->SetLocalScale(engine::Vectors::Zero);
    shirt->*field = sticker;
  }
  // The pose hangs from the level and not from the shirt, so lifting the shirt towards it does not
  // carry the target along.
  shirt->_tshirtDecisionTransform = Child("TshirtDecisionPose", parent, DecisionAt)->transform();
  shirt->_tshirtDecisionTransform->SetEulerAngles(DecisionAngles);
  return shirt;
}

IronTshirtCustomerBehaviour* BuildCustomer(Transform* parent, int index, bool fake) {
  auto* o = Child(("Customer_" + std::to_string(index)).c_str(), parent, QueueAt - Vector3(QueueSpacing * static_cast<float>(index), 0, 0));
  auto* customer = o->AddComponent<IronTshirtCustomerBehaviour>();
  auto controller = TriggerController("Customer", "Idle", {"Walk", "Drop", "Take", "Happy", "Sad", "Happy_False", "Sad_False"}, ReactionSeconds);
  // The event sits at 0.5, the very end of the clip, so shortening the clip alone would leave it
  // outside.
  controller->State(controller->StateIndex("Drop")).clip->AddEvent(DropSeconds, "DroppedItem");
  // All four reactions carry the same two events, so the customer takes the shirt and leaves
  // whichever of them plays.
  for (const char* reaction : {"Happy", "Sad", "Happy_False", "Sad_False"}) {
    auto& clip = controller->State(controller->StateIndex(reaction)).clip;
    clip->AddEvent(PickedAt, "PickedItem");
    clip->AddEvent(MoveAwayAt, "MoveAway");
  }
  customer->_animator = AddAnimator(o, controller);
  OnClip(o, "DroppedItem", customer, &IronTshirtCustomerBehaviour::DroppedItem);
  OnClip(o, "PickedItem", customer, &IronTshirtCustomerBehaviour::PickedItem);
  OnClip(o, "MoveAway", customer, &IronTshirtCustomerBehaviour::MoveAway);
  auto* held = Child("PlaceHolderTshirt", o->transform(), Vector3(0, 1.2f, -0.4f));
  held->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("HeldTshirt_" + std::to_string(index)));
  customer->_placeHolderTshirt = held;
  // The shirt is given the level as parent, so it stays on the board while the customer walks; the
  // held one above moves with the customer.
  customer->_tshirtController = BuildShirt(parent, index, fake);
  return customer;
}

IronTshirt_IronController* BuildIron(Transform* parent) {
  auto* o = Child("Iron", parent, IronAt);
  auto* iron = o->AddComponent<IronTshirt_IronController>();
  auto* steam = Child("Steam", o->transform())->AddComponent<engine::ParticleSystem>();
  // The system runs from the start but emits nothing at rate 0; the iron controller then only has
  // to raise and lower the rate.
  steam->main.playOnAwake = true;
  steam->emission.rateOverTime = 0;
  iron->_steam = steam;
  iron->_particleRateOverTimeTarget = SteamRate;
  auto* brush = Child("ShirtBrush", o->transform())->AddComponent<engine::SphereBrush>();
  brush->radius = BrushRadius;
  brush->mode = engine::PaintMode::Replace;
  // Has to name the same layer as the shirt's _layerOnActivate. A print is moved there in
  // Activate, not here.
  brush->layerMask = engine::LayerMask(1 << ShirtLayer);
  iron->_painterParent = brush;
  // The two nodes are siblings of the iron: as its children they would turn with it, and the
  // orientations read from them would shift at each drag.
  for (auto [name, yaw, field] : {std::tuple{"Lefty", -IronYaw, &IronTshirt_IronController::_lefty},
                                  std::tuple{"Righty", IronYaw, &IronTshirt_IronController::_righty}}) {
    auto* node = Child(name, parent, IronAt);
    node->transform()->SetEulerAngles(Vector3(0, yaw, 0));
    iron->*field = node->transform();
  }
  iron->_lerpMultiplier = IronLerp;
  // The controller's y bounds limit world z, since a vertical drag moves the iron along the
  // board's depth.
  iron->_minX = IronMinX, iron->_maxX = IronMaxX, iron->_minY = IronMinZ, iron->_maxY = IronMaxZ;
  return iron;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<IronTshirtLevelManager>();
  level->_ironController = BuildIron(root->transform());
  level->_customerCloseUp = Child("CustomerCloseUp", root->transform(), CloseUpAt)->transform();
  level->_customerLeftTarget = Child("CustomerLeftTarget", root->transform(), LeftTargetAt)->transform();
  level->_customerRightTarget = Child("CustomerRightTarget", root->transform(), RightTargetAt)->transform();
  // Customers are added in sheet order, so customer i wears the shirt described by fakes[i].
  for (std::size_t i = 0; i < sheet.fakes.size(); ++i)
    level->_customerBehaviours.push_back(BuildCustomer(root->transform(), static_cast<int>(i), sheet.fakes[i]));
  return root;
}

}  // namespace

const std::vector<bool>& IronTshirtLevelSheet(int level) {
  const auto& levels = Levels();
  // Wraps any level number into range. The remainder of a negative number is negative in C++,
  // hence the added count: -1 gives -1 + 2 = 1, and 2 gives 0.
  return levels[static_cast<std::size_t>(((level % IronTshirtLevelCount) + IronTshirtLevelCount) % IronTshirtLevelCount)].fakes;
}

GameObject* BuildIronTshirtTemplate(Transform* parent) {
  auto* root = GameObject::Create("IronTshirt", parent);
  // Done before any component is added, so the whole tree is put together under an inactive root.
  root->SetActive(false);
  auto* manager = root->AddComponent<IronTshirtMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::IronTshirt;
  manager->_endGameScore = 50;
  manager->_camera = Authoring::GameCamera(root->transform(), CameraAt, 60);
  manager->_canvas = Authoring::GameCanvas(root->transform());
  manager->_inputHandler = Authoring::DragArea(manager->_canvas->transform());
  const auto panel = Authoring::BuildDecisionPanel("DecisionButtons", manager->_canvas->transform(), ButtonSize, ButtonX, ButtonY, ButtonClipSeconds);
  manager->_decisionButtons = panel.animator;
  Authoring::AddDecisionClicks<&IronTshirtMinigameManager::ButtonClicked>(panel, manager);
  // Each factory captures its sheet by reference, which holds because the list in Levels outlives
  // them. The first address comes out as MiniGames/IronTshirt/AOa.
  for (const auto& sheet : Levels())
    manager->_levelTemplates.push_back({std::string(IronTshirtTemplateAddress) + "/" + sheet.name,
                                        [&sheet](Transform* levelParent) { return BuildLevel(levelParent, sheet); }});
  return root;
}

void RegisterIronTshirtTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildIronTshirtTemplate(parent); });
}

MiniGameModule IronTshirtModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::IronTshirt;
  // A default argument is not part of a function pointer's type, so calls made through the module
  // must pass the address.
  module.RegisterTemplate = &RegisterIronTshirtTemplate;
  module.LevelCount = IronTshirtLevelCount;
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<IronTshirtPlayer, IronTshirtMinigameManager>;
  return module;
}

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
