#pragma once
// The stamp: it joins the scene over the boxes, comes down on the lower or the upper board by
// its animation (whose landing event calls OnEnd) and, on the real object, breaks into shards.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

class PictureOrRealStampBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* LandingEvent = "OnEnd";
  static constexpr float JoinSeconds = 0.5f;
  static constexpr float ExitSeconds = 0.5f;
  static constexpr float ShardForce = 1000;

  PictureOrRealStampBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<bool> OnStampReachedPos;  // is the lower board
  engine::Ref<engine::Transform> _joinTransform;
  engine::Ref<engine::Transform> _exitTransform;
  engine::Ref<engine::Transform> _moveBodyParent;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::Rigidbody>> _brokeParts;
  engine::Ref<engine::GameObject> _normalBody;
  engine::Ref<engine::GameObject> _brokeParent;
  engine::Ref<engine::ParticleSystem> _particle;

  // Registers OnEnd as the landing event of its animator's clips.
  void Awake() override;
  void OnDestroy() override;

  void JoinScene(std::function<void()> onJoined);
  void PlayAnim(bool isLower);
  void Break();
  void OnEnd();
  void ExitScene();

  bool IsLowerSelected() const { return _isLowerSelected; }

 private:
  bool _isLowerSelected = false;
};

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
