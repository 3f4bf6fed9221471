#pragma once
// The template's touch area: a press opens the template (its open clip's event StartDrag lets
// the drag move it), drag steps move the moving part's target within the clamps (x against the
// finger, y with it), and every frame while the input is open the match is tested and the
// part follows its target by a critically damped step.
#include "game/framework/input/PlayerInputBase.h"
#include "game/minigames/FakeNews/FakeNewsCameraBehaviour.h"
#include "game/minigames/FakeNews/FakeNewsTemplateBehaviour.h"
#include "game/minigames/FakeNews/FakeNewsTypes.h"
#include "platform/engine/Event.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

class FakeNewsPaperBehaviour;

class FakeNewsTemplateController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  FakeNewsTemplateController() { SetFrameCallbacks(engine::CallbackUpdate); }

  // Raised at the first press of the run; nothing subscribes to it.
  engine::OwnedEvent<FakeNewsTemplateController> OnFirstClick;

  engine::Ref<FakeNewsTemplateBehaviour> _templateBehaviour;
  float _dampenFactor = 0;
  float _stepValue = 0;
  float _xMinClamp = 0, _xMaxClamp = 0, _yMinClamp = 0, _yMaxClamp = 0;
  engine::Ref<FakeNewsCameraBehaviour> _camBehaviour;

  FakeNewsTemplateBehaviour* TemplateBehaviour() const { return _templateBehaviour.Get(); }

  void Init(const LetterPlace& paperPlace, float distance, FakeNewsPaperBehaviour* paper);
  void OpenInputs();
  // Unbound: no caller.
  void StopInputs();
  void Released();
  // Bound to the open clips' event.
  void StartDrag();
  void MoveTemplate();
  // Unbound: no caller.
  void SetPlace(FakeNewsPaperBehaviour* paper) { _currentPaper = paper; }
  void SetCurrentPaper(FakeNewsPaperBehaviour* paper) { _currentPaper = paper; }
  void Disable() { _isDisabled = true; }

  bool IsDisabled() const { return _isDisabled; }
  bool IsSelected() const { return _isSelected; }
  bool ShouldDrag() const { return _shouldDrag; }
  const engine::Vector3& TargetPosition() const { return _targetPosition; }
  engine::Transform* CurrentTemplate() const { return _currentTemplate.Get(); }

  void Update() override;

 protected:
  void OnMultitouchOtherFingersDragged(const MiniGameSystem::Input::PointerData&) override {}
  void OnObjectDragged(const MiniGameSystem::Input::PointerData& data) override;
  void OnObjectSelected(const MiniGameSystem::Input::PointerData& data) override;
  void OnObjectReleased(const MiniGameSystem::Input::PointerData& data) override;
  void OnFingerChanged(const MiniGameSystem::Input::PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  static inline bool _isFirstClick = false;

  bool _shouldDrag = false;
  bool _isSelected = false;
  bool _isDisabled = false;
  engine::Vector3 _targetPosition{0.0f};
  engine::Vector3 _refVel{0.0f};
  LetterPlace _targetOnPaper;
  engine::Ref<FakeNewsPaperBehaviour> _currentPaper;
  float _distanceToSnap = 0;
  engine::Ref<engine::Transform> _currentTemplate;
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
