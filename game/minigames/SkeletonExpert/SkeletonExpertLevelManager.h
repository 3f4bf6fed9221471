#pragma once
// One level of the skeleton game: its skeletons in play order, shown one at a time beside the
// reference picture. When every bone of the skeleton is placed the decision buttons open (once)
// and the camera steps out; a right call plays the exit sequence to the next skeleton (or the
// win), a wrong one loses.
#include <deque>
#include <memory>
#include <vector>

#include "game/minigames/SkeletonExpert/Falsity.h"
#include "game/minigames/SkeletonExpert/SkeletonExpertPieceController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts {

class SkeletonExpertLevelManager : public engine::Behaviour {
 public:
  static constexpr float ImageScale = 0.55f, ImageSeconds = 0.15f, ShrinkSeconds = 0.15f;

  // One skeleton: its answer, its object and its bones.
  class Skeleton {
   public:
    engine::OwnedEvent<Skeleton> OnPiecesEnded;

    Falsity falsity = Falsity::Real;
    engine::Ref<engine::GameObject> _objectSelf;
    std::vector<engine::Ref<SkeletonExpertPieceController>> _pieces;

    void Init(engine::GameObject* reference);
    bool IsActive() const { return _objectSelf && _objectSelf->activeSelf(); }
    engine::GameObject* Reference() const { return _reference.Get(); }

   private:
    void OnPiecePlaced();

    engine::Ref<engine::GameObject> _reference;
    engine::ScopedConnections _bones;
  };

  SkeletonExpertLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::deque<std::shared_ptr<Skeleton>> _skeletons;
  engine::Ref<engine::Animator> _containerAnimator;  // triggers "Close", "Open"
  float _containerAnimWaitTime = 0;
  std::shared_ptr<engine::Sprite> _referenceSprite;

  void Init(engine::SpriteRenderer* referenceRenderer, const ButtonContainer& buttons, engine::Animator* camAnimator);

  Skeleton* CurrentSkeleton() const { return _currentSkeleton.get(); }
  const ButtonContainer& Buttons() const { return _buttonContainer; }

 private:
  // False when no skeleton was left: the game is won.
  bool SetSkeleton();
  void SetImage(bool shown);
  void PiecesEnded();
  void OnButtonClicked(Falsity falsity);
  void ExitSequence();
  void SetTrigger(engine::Animator* animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
  }

  std::shared_ptr<Skeleton> _currentSkeleton;
  std::vector<std::shared_ptr<Skeleton>> _played;
  ButtonContainer _buttonContainer;
  engine::Ref<engine::Animator> _camAnimator;
  engine::Ref<engine::SpriteRenderer> _referenceRenderer;
  engine::TweenSequence _exitSequence;
  engine::ScopedConnections _skeletonEvents;
};

}  // namespace MiniGames::SkeletonExpert_Minigame::SkeletonExpertScripts
