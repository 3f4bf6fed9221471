#pragma once
// A bone's place: its ghost (shown while the bone is held, coloured by whether its supporters
// are placed), the snap distance on world x and y, and the bones that must be placed first.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

class SkeletonExpertPieceBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* EmissionProperty = "_EmissionColor";

  SkeletonExpertPieceBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  float _distance = 0;
  std::vector<engine::Ref<SkeletonExpertPieceBehaviour>> _supportList;
  engine::Ref<engine::GameObject> _targetObject;
  engine::Ref<engine::Renderer> _targetMat;
  engine::Color _canPlaceColor = engine::Color::Green();
  engine::Color _cantPlaceColor = engine::Color::Red();
  bool IsPlaced = false;

  // Within the snap distance of the ghost on world x and on world y; z plays no part.
  bool CheckPosition() const;
  bool CheckSupporters() const;
  void GhostActive(bool active);
};

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
