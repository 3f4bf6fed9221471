#pragma once
// A scene helper of mini-games that turns authored pairs of scene objects into tutorial-hand
// movements: authored events call ShowTutorial, ShowWithCustomCamera and Finish.
#include <vector>

#include "game/framework/managers/TutorialManager.h"
#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::Managers {

class EasyTutorialHandler : public engine::Behaviour {
 public:
  struct HandMovementDataWithTransforms {
    engine::Ref<engine::Camera> RenderingCamera;
    TutorialManager::HandActionTypes HandActionType = TutorialManager::HandActionTypes::Free;
    engine::Ref<engine::Transform> FromObject;
    engine::Ref<engine::Transform> ToObject;
    TutorialManager::LoopTypes LoopType = TutorialManager::LoopTypes::None;
    float Time = 1;
  };

  EasyTutorialHandler() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<HandMovementDataWithTransforms> _tutorialPhases;

  // After delay seconds, phase index with its objects' positions at that moment.
  void ShowTutorial(int index, float delay);
  // Phase index now, seen through the given camera, shown after delay seconds.
  void ShowWithCustomCamera(int index, engine::Camera* camera, float delay);
  void Finish();

  static TutorialManager::HandMovementData ToHandMovementData(const HandMovementDataWithTransforms& phase);

 private:
  const HandMovementDataWithTransforms* Phase(int index) const;
  TweenWrapper _tweenWrapper;
};

}  // namespace MiniGameSystem::Managers
