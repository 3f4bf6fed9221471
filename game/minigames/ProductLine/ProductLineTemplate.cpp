/*
 * Builds the product line's object tree in code and registers it as a template.
 * BuildProductLineTemplate creates the root, camera, canvas and gameplay, then calls BuildLevel
 * for each sheet, which calls BuildProduct for each entry in the sheet's list. The builders fill
 * the public fields that the game's components read later, so layers, trigger names and parents
 * set here must agree with those components. ProductLineModule gathers the registration, level
 * count and scripted player into one record.
 */
#include "game/minigames/ProductLine/ProductLineTemplate.h"

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/ProductLine/ProductLinePlayer.h"
#include "game/minigames/ProductLine/ProductLine_Level.h"
#include "game/minigames/ProductLine/ProductLine_Minigame.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::ProductLine {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the camera above the origin sees x in [-5.4, 5.4]
// and z in [-9.6, 9.6]; the ground plane, and so the line, at y 0) ----
constexpr float CameraHeight = 20;
constexpr float CameraSize = 9.6f;
constexpr float LineSpeed = 1.2f;          // units a second
constexpr float ProductSpacing = 1.5f;
// Six products start at x -4.5, -3, -1.5, 0, 1.5 and 3.
constexpr float FirstProductX = -4.5f;
const Vector3 ProductSize{0.6f, 0.6f, 0.6f};
// Height 0.3 is half a product, so a returning one rests on the ground plane.
const Vector3 RespawnAt{-4.8f, 0.3f, 0};
// With the size below, this volume covers x 4.8 to 5.2. A product's trigger box reaches 0.33 from
// its centre, so an unrotated one meets it near x 4.47, about 7.7 seconds after a respawn at speed
// 1.2.
const Vector3 LineEndAt{5, 0.5f, 0};
const Vector3 LineEndSize{0.4f, 3, 3};
const Vector3 ShredderAt{0, 0.5f, 5};
constexpr float SlotSpacing = 1.5f;
constexpr float ClipSeconds = 0.3f;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::TriggerController;

// Makes one product as a child of the line, which is what carries it. The index gives both the
// name and the start: index 1 as a fake becomes "Fake_1" at x -3.
ProductLine_Product* BuildProduct(Transform* line, int index, bool fake) {
  auto* o = Child(((fake ? "Fake_" : "Real_") + std::to_string(index)).c_str(), line,
                  Vector3(FirstProductX + ProductSpacing * static_cast<float>(index), ProductSize.y / 2, 0));
  o->AddComponent<engine::BoxCollider>()->SetSize(ProductSize);
  // A second box, 0.66 on a side, surrounds the solid one and acts as the trigger volume.
  auto* volume = o->AddComponent<engine::BoxCollider>();
  volume->isTrigger = true;
  volume->SetSize(ProductSize * 1.1f);
  o->AddComponent<engine::Rigidbody>();
  auto* product = o->AddComponent<ProductLine_Product>();
  product->isFake = fake;
  // ProductLine_Product fires "Idle" and "Shred" by these names; renaming one here means renaming
  // it there.
  product->_objectAnimator = AddAnimator(o, TriggerController("Product", "Ride", {"Idle", "Shred"}, ClipSeconds));
  return product;
}

// Builds one level from its sheet, hidden until ProductLine_Gameplay switches it on.
GameObject* BuildLevel(Transform* parent, const ProductLineLevelSheet& sheet) {
  auto* root = Authoring::Hidden(sheet.name.c_str(), parent);
  auto* level = root->AddComponent<ProductLine_Level>();
  // Counts shreds, not fakes: it may exceed the number of fakes, because each returns after being
  // shredded.
  level->_totalFakeCount = sheet.totalFakeCount;

  auto* line = Child("Line", root->transform())->AddComponent<ProductLine_Line>();
  line->_speed = LineSpeed;
  level->_line = line;
  for (std::size_t i = 0; i < sheet.fakes.size(); ++i)
    level->_objects.push_back(BuildProduct(line->transform(), static_cast<int>(i), sheet.fakes[i]));
  // Hangs from the level root and not from the line, so it stays put while the line travels.
  level->_respawnPoint = Child("RespawnPoint", root->transform(), RespawnAt)->transform();

  auto* end = Child("LineEnd", root->transform(), LineEndAt);
  // OnTriggerEnter recognises the end of the line by this layer alone.
  end->layer = ProductLine_Product::EndOfLineLayer;
  auto* endVolume = end->AddComponent<engine::BoxCollider>();
  endVolume->isTrigger = true;
  endVolume->SetSize(LineEndSize);

  auto* shredderObject = Child("Shredder", root->transform(), ShredderAt);
  auto* shredder = shredderObject->AddComponent<ProductLine_Shredder>();
  // Subtracting one centres three slots, at x -1.5, 0 and 1.5; another count would sit off centre.
  for (int i = 0; i < sheet.slots; ++i)
    shredder->_shredTransforms.push_back(
        Child(("Slot_" + std::to_string(i)).c_str(), shredderObject->transform(), Vector3(SlotSpacing * static_cast<float>(i - 1), 1, 0))
            ->transform());
  shredder->_shredderAnimator = AddAnimator(shredderObject, TriggerController("Shredder", "Idle", {"Shred"}, ClipSeconds));
  level->_shredder = shredder;

  level->_currentShreddedText = Child("CurrentShredded", root->transform(), Vector3(-1, 0, 7))->AddComponent<engine::TextLabel3D>();
  level->_totalShreddedText = Child("TotalShredded", root->transform(), Vector3(1, 0, 7))->AddComponent<engine::TextLabel3D>();
  return root;
}

}  // namespace

// The list is built on the first call and shared afterwards. The fakes are at indices 1 and 4, so
// they start at x -3 and 1.5.
const std::vector<ProductLineLevelSheet>& ProductLineLevels() {
  static const std::vector<ProductLineLevelSheet> levels = {
      {"Level_Za", {false, true, false, false, true, false}, 4, 3},
  };
  return levels;
}

GameObject* BuildProductLineTemplate(Transform* parent, const std::vector<ProductLineLevelSheet>& levels) {
  auto* root = GameObject::Create("ProductLine", parent);
  root->SetActive(false);
  auto* manager = root->AddComponent<ProductLine_Minigame>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::ProductLine;
  manager->_endGameScore = 50;

  auto* camera = Authoring::GameCamera(root->transform(), Vector3(0, CameraHeight, 0), 60);
  // Pitched to look straight down, so the line's x runs across the screen and world z runs along
  // its height.
  camera->transform()->SetEulerAngles(Vector3(90, 0, 0));
  camera->orthographic = true;
  camera->orthographicSize = CameraSize;
  manager->_miniGameCamera = camera;
  manager->_miniGameCanvas = Authoring::GameCanvas(root->transform());

  auto* gameplay = Child("Gameplay", root->transform())->AddComponent<ProductLine_Gameplay>();
  // Sheet order becomes the level index that InitGameplay uses.
  for (const auto& sheet : levels) gameplay->_levels.push_back(BuildLevel(gameplay->transform(), sheet)->GetComponent<ProductLine_Level>());
  manager->_gameplay = gameplay;
  return root;
}

void RegisterProductLineTemplate(const std::string& address) {
  // The lambda leaves out the second argument, so a registered template is built from
  // ProductLineLevels.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildProductLineTemplate(parent); });
}

MiniGameModule ProductLineModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::ProductLine;
  module.RegisterTemplate = &RegisterProductLineTemplate;
  module.LevelCount = static_cast<int>(ProductLineLevels().size());
  module.CanFail = false;
  module.AddPlayer = &AddPlayerTo<ProductLinePlayer, ProductLine_Minigame>;
  return module;
}

}  // namespace MiniGames::ProductLine
