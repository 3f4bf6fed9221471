/*
 * Builds the whole vase mini-game in code: camera, canvas, buttons, picture and the row of vases.
 * BuildBrokenVaseTemplate makes an inactive root and wires the parts into the manager and the
 * gameplay; it calls BuildVase for each sheet in play order, which calls BuildPiece for each
 * piece. RegisterBrokenVaseTemplate puts that builder behind an address, and BrokenVaseModule
 * passes on the registration, the level count and the scripted player.
 */
#include "game/minigames/BrokenVase/BrokenVaseTemplate.h"

#include <memory>
#include <string>

#include "game/minigames/BrokenVase/BrokenVaseGameplayManager.h"
#include "game/minigames/BrokenVase/BrokenVaseMinigameManager.h"
#include "game/minigames/BrokenVase/BrokenVasePlayer.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

using Authoring::Child;
using Authoring::Hidden;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; world units; the canvas is 1080 x 1920) ----
const Vector3 CameraAt{0, 0.5f, -10};
// The view is 10 units high, from y = -4.5 to 5.5. On a screen shaped like the canvas, half the
// width is 5 * 1080 / 1920, about 2.8, so x = 6 and x = 10 both lie outside it.
constexpr float CameraHalfHeight = 5;
// A vase stands with its front at z = 0; the row's next vase waits off to the right.
const Vector3 VaseAt{0, 0, 1};
constexpr float NextSlotX = 10;
// Pieces wait off screen to the right, in front of the vase, and slide in to x = 0.
const Vector3 PieceWaitsAt{6, -2.5f, -2};
const Vector3 PieceSize{0.8f, 0.6f, 0.2f};
// The gaps, each turned to the front of the vase (x = 0, z = 0) by its yaw.
constexpr float GapHeights[] = {1.5f, 0.5f, 2.5f, 1.0f, 2.0f};
// Paired by index with GapHeights. BuildPiece wraps its index by the size of GapHeights alone, so
// both arrays must keep the same length.
constexpr float GapYaws[] = {0, 120, 240, 60, 180};
// Used for _distance in place of the component's default of 1. For the gap at height 1.5 the depth
// pull works between y = 0 and y = 3, so a piece waiting at y = -2.5 is not drawn in yet.
constexpr float DepthWindow = 1.5f;
constexpr int ShardCount = 5;
const Vector3 PictureAt{1.9f, 3.5f, 1};
constexpr float PictureClipSeconds = 0.5f;
const Vector2 RealButtonAt{-250, -700};
const Vector2 FakeButtonAt{250, -700};
constexpr int EndGameScore = 50;

engine::MeshRenderer* Mesh(GameObject* o, const std::string& material) {
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(material));
  return renderer;
}

OriginalPictureBehaviour* BuildPicture(Transform* root) {
  auto* o = Child("OriginalPicture", root, PictureAt);
  auto* picture = o->AddComponent<OriginalPictureBehaviour>();
  picture->_animator =
      Authoring::AddAnimator(o, Authoring::TriggerController("OriginalPicture", "Hidden", {"Enter", "Exit"}, PictureClipSeconds));
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  // The order counts: PictureSlot is used below as an index into this list.
  for (const char* slot : {"PictureFrame", "PictureBack", "Picture"}) renderer->sharedMaterials.push_back(std::make_shared<engine::Material>(slot));
  picture->_meshRenderer = renderer;
  picture->_realSprite = engine::Sprite::Create("OriginalVaseReal", std::make_shared<engine::Texture2D>("OriginalVaseReal", 512, 512));
  picture->_fakeSprite = engine::Sprite::Create("OriginalVaseFake", std::make_shared<engine::Texture2D>("OriginalVaseFake", 512, 512));
  // Gives the picture its real sprite's texture from the start, before any ChangeSprite call.
  renderer->sharedMaterials[OriginalPictureBehaviour::PictureSlot]->SetMainTexture(picture->_realSprite->texture);
  return picture;
}

BrokenPieceBehaviour* BuildPiece(const std::string& name, Transform* slot, int index, engine::Camera* camera) {
  auto* o = Hidden(name.c_str(), slot, PieceWaitsAt);
  o->AddComponent<engine::BoxCollider>()->SetSize(PieceSize);
  auto* piece = o->AddComponent<BrokenPieceBehaviour>();
  // Pieces beyond the fifth start over: index 5 gives gap 0, with the same height and yaw as piece
  // 0.
  const auto gap = static_cast<std::size_t>(index) % std::size(GapHeights);
  piece->Angle = GapYaws[gap];
  // A world position, although the piece hangs under the slot. It lines up with the vase once the
  // slot stands at x = 0, where Iterate brings it.
  piece->_targetPosition = Vector3(0, GapHeights[gap], 0);
  piece->_distance = DepthWindow;
  piece->_fingerSelectable = o->AddComponent<engine::FingerSelectable>();
  piece->_fingerDrag = o->AddComponent<engine::FingerDrag>();
  piece->_fingerDrag->camera = camera;
  auto* lines = Child("FitLines", o->transform())->AddComponent<engine::ParticleSystem>();
  // Dispose plays the lines when the piece fits, so they must not start with the object.
  lines->main.playOnAwake = false;
  lines->main.duration = 0.5f;
  lines->main.startLifetime = 0.4f;
  lines->emission.rateOverTime = 20;
  piece->_lines = lines;
  return piece;
}

VaseBehaviour* BuildVase(int number, const VaseSheet& sheet, Transform* row, engine::Camera* camera) {
  const std::string suffix = "_" + std::to_string(number);
  auto* slot = Child(("VaseSlot" + suffix).c_str(), row, Vector3(number == 0 ? 0 : NextSlotX, 0, 0));
  // Only the first slot starts switched on; Iterate activates each later one as it moves it from x
  // = 10 to 0.
  slot->SetActive(number == 0);
  auto* o = Child(("Vase" + suffix).c_str(), slot->transform(), VaseAt);
  auto* vase = o->AddComponent<VaseBehaviour>();
  vase->Fake = sheet.fake;
  auto* body = Mesh(o, "VaseBody");
  // Gathers the body and then every piece's mesh. The breakable body takes this list below, so all
  // the pieces must be built before it.
  std::vector<engine::Ref<engine::Renderer>> meshes{body};
  for (int i = 0; i < sheet.pieces; ++i) {
    auto* piece = BuildPiece("Piece" + suffix + "_" + std::to_string(i), slot->transform(), i, camera);
    meshes.push_back(Mesh(piece->gameObject(), "VasePiece"));
    vase->_brokenPieces.push_back(piece);
  }
  // Without this body, BrokenVaseGameplayManager::Break logs a content error and leaves the fake
  // vase whole.
  if (sheet.fake && sheet.breakable) {
    auto* breakable = Child("FakeVase", o->transform())->AddComponent<FakeVase>();
    for (int i = 0; i < ShardCount; ++i) {
      // The shards climb from 0.4 to 2.4 in steps of 0.5 and alternate sides: shard 0 is at (-0.3,
      // 0.4), shard 1 at (0.3, 0.9).
      const float y = 0.4f + 0.5f * static_cast<float>(i);
      auto* shard = Child(("Shard_" + std::to_string(i)).c_str(), breakable->transform(), Vector3(i % 2 == 0 ? -0.3f : 0.3f, y, 0));
      Mesh(shard, "VaseShard");
      auto* shardBody = shard->AddComponent<engine::Rigidbody>();
      // Kinematic, so physics does not pull the shards out of place while the vase is whole.
      shardBody->isKinematic = true;
      breakable->_pieces.push_back(shardBody);
    }
    breakable->_meshRenderersToClose = meshes;
    vase->FakeVase = breakable;
  }
  return vase;
}

}  // namespace

// A real vase with 2 pieces, then a fake one with 3. A row should end on a fake vase, as the
// gameplay's Start logs an error for a real one there.
std::vector<VaseSheet> AuthoredRow() { return {VaseSheet{false, 2}, VaseSheet{true, 3}}; }

GameObject* BuildBrokenVaseTemplate(Transform* parent, const std::vector<VaseSheet>& row) {
  auto* root = GameObject::Create("BrokenVase", parent);
  // Switched off before the components are added, so none of them starts while the tree is still
  // being wired.
  root->SetActive(false);
  auto* manager = root->AddComponent<BrokenVaseMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::BrokenVase;
  manager->_endGameScore = EndGameScore;
  auto* camera = Authoring::GameCamera(root->transform(), CameraAt, 60);
  camera->orthographic = true;
  camera->orthographicSize = CameraHalfHeight;
  manager->_camera = camera;
  manager->_canvas = Authoring::GameCanvas(root->transform());
  Transform* ui = manager->_canvas->transform();

  auto* gameplay = Child("Gameplay", root->transform())->AddComponent<BrokenVaseGameplayManager>();
  manager->_gameplayManager = gameplay;
  gameplay->_realButton = BrokenVaseButton::Build("RealButton", ui, RealButtonAt, Originality::Real);
  gameplay->_fakeButton = BrokenVaseButton::Build("FakeButton", ui, FakeButtonAt, Originality::Fake);
  gameplay->_pictureBehaviour = BuildPicture(root->transform());

  auto* vases = Child("Vases", root->transform());
  // The order of this list is the play order that _index walks; i also numbers the object names,
  // and 0 marks the slot that starts in view.
  for (std::size_t i = 0; i < row.size(); ++i) gameplay->_vaseList.push_back(BuildVase(static_cast<int>(i), row[i], vases->transform(), camera));
  return root;
}

void RegisterBrokenVaseTemplate(const std::string& address) {
  // Passes no row, so the template is built with the default one.
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildBrokenVaseTemplate(parent); });
}

MiniGameModule BrokenVaseModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::BrokenVase;
  module.RegisterTemplate = &RegisterBrokenVaseTemplate;
  module.LevelCount = BrokenVaseLevelCount;
  // Agrees with the manager's HasFailScreen, which returns true.
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<BrokenVasePlayer, BrokenVaseMinigameManager>;
  return module;
}

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
