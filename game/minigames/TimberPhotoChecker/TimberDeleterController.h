#pragma once
// The eraser: while enabled it sits where the game camera's ray through the finger meets the
// picture, and every drag step grows the face's erasing blend shape by 3; on the frame after
// the shape reaches 90 (the 30th step) the face takes its erased texture, the touch area goes
// and the eraser completes.
#include <memory>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

class TimberDeleterController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float WeightStep = 3;
  static constexpr float CompleteWeight = 90;
  static constexpr float RayLength = 1000;
  static constexpr float HapticSeconds = 99;

  TimberDeleterController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::OwnedEvent<TimberDeleterController> OnCompleted;
  engine::OwnedEvent<TimberDeleterController> OnSelected;
  engine::Vector3 _startPosition{0.0f};
  engine::Vector3 _targetPosition{0.0f};
  engine::Ref<engine::SkinnedMeshRenderer> _faceRenderer;
  std::shared_ptr<engine::Texture> _faceTexture;
  float _weight = 0;

  bool IsEnabled() const { return _isEnabled; }
  // The running game's camera.
  static engine::Camera* Cam();

  void Init(MiniGameSystem::Input::GenericInputHandler* handler);
  void OnPress(const PointerData& pointer);
  void OnDrag(const PointerData& pointer);
  void OnRelease(const PointerData& pointer);

  void Update() override;
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Position(const engine::Vector2& screen);
  void StopHaptic();
  void Unsubscribe();

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  bool _isEnabled = false;
  bool _isContinuousHaptic = false;
};

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
