/*
 * Builds the skeleton game's object tree in code from the constants and level sheets below, and
 * offers it to the game as a module. The template holds the manager, camera, decision buttons,
 * reference picture and floor, while each level is added only as a factory that builds its tree
 * when called. BuildLevel makes the container and hands every skeleton sheet to BuildSkeleton,
 * which creates a ghost and a draggable bone per entry and then links the supporters. All
 * references between components are set here by hand, so a new component field needs its wiring
 * here too.
 */
#include "game/minigames/SkeletonExpert/SkeletonExpertTemplate.h"

#include <memory>
#include <vector>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/SkeletonExpert/SkeletonExpertMinigameManager.h"
#include "game/minigames/SkeletonExpert/SkeletonExpertPlayer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// ---- authored values (60 frames a second; the ghosts on the plane z = 0, the ground at y = 0) ----
const Vector3 CameraAt{0, 2, -8};
constexpr float CameraFieldOfView = 50;
const Vector3 BoneSize{0.4f, 0.3f, 0.2f};
// Half of the 0.3 bone height, so the underside of a bone centred here touches the ground at y =
// 0.
constexpr float RestY = 0.15f;  // a bone lying on the floor
// The camera looks from z = -8, so a negative offset keeps the bones 0.3 in front of the ghosts'
// plane.
constexpr float OffsetZ = -0.3f, DragSpeed = 12, SnapDistance = 0.15f;
// Drag limits given to each piece. They have to enclose every place in the sheets, which now span
// x -0.4 to 0.4 and y 1.0 to 2.8, or a bone could not be brought to its ghost.
constexpr float XMin = -2.5f, XMax = 2.5f, YMin = 0.1f, YMax = 4;
constexpr float ContainerWait = 0.4f, ClipSeconds = 0.3f;
const Vector2 ButtonSize{400, 220};
constexpr float ButtonX = 260, ButtonY = -650;

using Authoring::AddAnimator;
using Authoring::Child;
using Authoring::Hidden;
using Authoring::TriggerController;

// ---- level content ----

struct BoneSheet {
  const char* name;
  float restX;
  // Position of the ghost, local to the skeleton's object.
  Vector3 place;
  std::vector<int> supporters;  // indexes of this skeleton's bones
};
struct SkeletonSheet {
  Falsity falsity;
  std::vector<BoneSheet> bones;
};
struct LevelSheet {
  const char* name;
  std::vector<SkeletonSheet> skeletons;
};

// The sheets are static because the level factories keep references to them long after the
// template is built.
const std::vector<LevelSheet>& Levels() {
  // Used by both levels. Each bone names the one before it as supporter, so the skeleton can only
  // be built from the pelvis up.
  static const std::vector<BoneSheet> chain = {
      {"Pelvis", -1.6f, {0, 1.2f, 0}, {}}, {"Spine", 0, {0, 2.0f, 0}, {0}}, {"Skull", 1.6f, {0, 2.8f, 0}, {1}}};
  static const std::vector<LevelSheet> levels = {
      {"Level_OneSkeleton", {{Falsity::Real, chain}}},
      {"Level_TwoSkeletons",
       {{Falsity::Fake, {{"LeftLeg", -1.6f, {-0.4f, 1.0f, 0}, {}}, {"RightLeg", 0, {0.4f, 1.0f, 0}, {}}, {"Pelvis", 1.6f, {0, 1.8f, 0}, {0, 1}}}},
        {Falsity::Real, chain}}},
  };
  return levels;
}

// Works in two passes: the first creates the bones, the second links them, so a supporter may
// stand before or after the bone it supports in the sheet.
std::shared_ptr<SkeletonExpertLevelManager::Skeleton> BuildSkeleton(Transform* level, const SkeletonSheet& sheet, int index) {
  auto skeleton = std::make_shared<SkeletonExpertLevelManager::Skeleton>();
  skeleton->falsity = sheet.falsity;
  // Only the first skeleton is made with Child; those after it start hidden until their turn.
  auto* self = (index == 0 ? Child : Hidden)(("Skeleton_" + std::to_string(index)).c_str(), level, Vector3(0.0f));
  skeleton->_objectSelf = self;
  std::vector<SkeletonExpertPieceBehaviour*> places;
  for (const auto& b : sheet.bones) {
    // The ghost is a sibling of the bone, not its child, so it stays at the target while the bone
    // is dragged.
    auto* ghost = Hidden((std::string(b.name) + "_Ghost").c_str(), self->transform(), b.place);
    auto* ghostRenderer = ghost->AddComponent<engine::MeshRenderer>();
    // A material for each ghost, so that changing one does not alter the others.
    ghostRenderer->SetSharedMaterial(std::make_shared<engine::Material>(std::string(b.name) + "_Ghost"));
    auto* bone = Child(b.name, self->transform(), Vector3(b.restX, RestY, OffsetZ));
    bone->AddComponent<engine::BoxCollider>()->SetSize(BoneSize);
    auto* body = bone->AddComponent<engine::Rigidbody>();
    auto* place = bone->AddComponent<SkeletonExpertPieceBehaviour>();
    place->_distance = SnapDistance;
    place->_targetObject = ghost;
    place->_targetMat = ghostRenderer;
    auto* piece = bone->AddComponent<SkeletonExpertPieceController>();
    piece->_rigidbody = body;
    piece->_pieceBehaviour = place;
    piece->_offsetZ = OffsetZ;
    piece->_dragSpeed = DragSpeed;
    piece->_xMinClamp = XMin, piece->_xMaxClamp = XMax, piece->_yMinClamp = YMin, piece->_yMaxClamp = YMax;
    skeleton->_pieces.push_back(piece);
    // Filled in sheet order, which lets the supporter indexes address this list directly.
    places.push_back(place);
  }
  // For the pelvis of the fake skeleton, {0, 1} resolves to LeftLeg and RightLeg. The indexes are
  // not range checked, so they must stay below the number of bones in the same skeleton.
  for (std::size_t i = 0; i < sheet.bones.size(); ++i)
    for (int s : sheet.bones[i].supporters) places[i]->_supportList.push_back(places[static_cast<std::size_t>(s)]);
  return skeleton;
}

GameObject* BuildLevel(Transform* parent, const LevelSheet& sheet) {
  auto* root = Child(sheet.name, parent);
  auto* level = root->AddComponent<SkeletonExpertLevelManager>();
  // Stands at z = 0.5, behind the ghosts as the camera sees them.
  level->_containerAnimator = AddAnimator(Child("Container", root->transform(), Vector3(0, 0, 0.5f)),
                                          TriggerController("Container", "Idle", {"Close", "Open"}, ClipSeconds));
  level->_containerAnimWaitTime = ContainerWait;
  level->_referenceSprite = engine::Sprite::Create(std::string(sheet.name) + "_Reference", nullptr);
  int index = 0;
  // Sheet order is kept, and the index both names the skeleton and decides which one starts shown.
  for (const auto& s : sheet.skeletons) level->_skeletons.push_back(BuildSkeleton(root->transform(), s, index++));
  return root;
}

}  // namespace

GameObject* BuildSkeletonExpertTemplate(Transform* parent) {
  auto* root = GameObject::Create("SkeletonExpert", parent);
  // Switched off before any component is added, so the tree is wired while it is inactive.
  root->SetActive(false);
  auto* manager = root->AddComponent<SkeletonExpertMinigameManager>();
  manager->_gameType = MiniGameSystem::GameData::MiniGameTypes::SkeletonExpert;
  manager->_endGameScore = 50;
  manager->_camera = Authoring::GameCamera(root->transform(), CameraAt, CameraFieldOfView);
  manager->_camAnimator = AddAnimator(manager->_camera->gameObject(), TriggerController("GameCamera", "Idle", {"Out", "In"}, ClipSeconds));
  auto* canvas = Authoring::GameCanvas(root->transform());
  manager->_canvas = canvas;
  const auto panel = Authoring::BuildDecisionPanel("DecisionButtons", canvas->transform(), ButtonSize, ButtonX, ButtonY, ClipSeconds);
  manager->_buttonContainer._animator = panel.animator;
  manager->_buttonContainer.realButton = panel.real->AddComponent<SkeletonExpertButtonHandler>();
  manager->_buttonContainer.fakeButton = panel.fake->AddComponent<SkeletonExpertButtonHandler>();
  // Only this button needs its answer set; the real one keeps the handler's default.
  manager->_buttonContainer.fakeButton->_falsity = Falsity::Fake;

  auto* reference = Hidden("ReferencePicture", root->transform(), Vector3(-2.2f, 3, 0.5f));
  // Zero scale leaves the picture with no visible size at the start.
  reference->transform()->SetLocalScale(Vector3(0.0f));
  manager->_referenceImage = reference->AddComponent<engine::SpriteRenderer>();
  // The floor in view, its top on the ground plane.
  Child("Floor", root->transform(), Vector3(0, -0.05f, 0))->AddComponent<engine::BoxCollider>()->SetSize(Vector3(8, 0.1f, 4));

  // The address joins the template's own and the sheet's name, as in
  // MiniGames/SkeletonExpert/Level_OneSkeleton. Capturing the sheet by reference is valid because
  // Levels() returns a static list.
  for (const auto& sheet : Levels())
    manager->_levels.push_back(
        {std::string(SkeletonExpertTemplateAddress) + "/" + sheet.name, [&sheet](Transform* p) { return BuildLevel(p, sheet); }});
  return root;
}

// Registers only the builder; the tree is made when the registered function is called.
void RegisterSkeletonExpertTemplate(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](Transform* parent) { return BuildSkeletonExpertTemplate(parent); });
}

MiniGameModule SkeletonExpertModule() {
  MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::SkeletonExpert;
  module.RegisterTemplate = &RegisterSkeletonExpertTemplate;
  // A separate constant, not the size of Levels(), so adding a level means changing both.
  module.LevelCount = SkeletonExpertLevelCount;
  // Matches the player, which can lose on purpose by calling the last skeleton wrong.
  module.CanFail = true;
  module.AddPlayer = &AddPlayerTo<SkeletonExpertPlayer, SkeletonExpertMinigameManager>;
  return module;
}

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
