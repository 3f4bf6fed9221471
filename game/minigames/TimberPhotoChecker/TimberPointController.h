#pragma once
// One handle on the woman's outline: sideways drags move it within its bounds and reshape the
// picture through three blend shapes (her slim and fat shapes and the second mesh's), unless
// it is pinned at the bound it is pushed toward. It locks once her slim weight reaches 0. Its
// two images take their target colours while the slim weight is at or below a threshold.
#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

class TimberPointController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float MAXShapeValue = 120;
  static constexpr float MINShapeValue = 0;
  static constexpr float MaxFatValue = 100;

  TimberPointController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<TimberPointController> OnCompleted;
  engine::OwnedEvent<TimberPointController> OnSelected;
  float _minClamp = 0, _maxClamp = 0;
  float _dragSpeed = 0;
  float _stepValue = 0;
  float _shapeMultiplier = 0;
  bool _isLeft = false;
  bool _isWaist = false;
  engine::Ref<engine::Animator> _animator;  // triggers "Enter", "Exit"
  engine::Ref<engine::SpriteRenderer> _innerSprite;
  engine::Ref<engine::SpriteRenderer> _glowSprite;
  float _colorStartChange = 0;
  float _changeSpeed = 0;
  engine::Color _innerDefault, _innerTarget, _glowDefault, _glowTarget;
  engine::Ref<engine::SkinnedMeshRenderer> _charRenderer;
  int _charSlimIndex = 0, _charFatIndex = 0;
  engine::Ref<engine::SkinnedMeshRenderer> _buildRenderer;
  int _buildIndex = 0;
  engine::Vector3 _targetPosition{0.0f};
  float _delta = 0;
  float charSlimWeight = 0, charFatWeight = 0, buildWeight = 0;

  bool IsLocked() const { return _isLocked; }

  void Init();
  // One drag step of dx pixels over the frame time dt.
  void DragStep(float dx, float dt);
  void BlendStep();
  void ColorStep(float dt);

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData& data) override;
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  bool _isLocked = false;
};

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
