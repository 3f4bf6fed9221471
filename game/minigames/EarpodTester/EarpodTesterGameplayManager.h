#pragma once
// The earpods on trial: a fitted earpod switches the selection off, brings the camera in and
// the buttons up, and the customer hears it fake the first time in a run and real every later
// time, whatever the earpod. Fake called on a fake sound sends the earpod away and play goes
// on; Real on a real sound scores 80 and wins; a wrong call opens the second-chance popup at
// once. Any call takes both buttons away until the next fit.
#include <vector>

#include "game/minigames/EarpodTester/EarpodCustomerBehaviour.h"
#include "game/minigames/EarpodTester/EarpodTesterButton.h"
#include "game/minigames/EarpodTester/EarpodsController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/selection/TouchSelectionRoot.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

class EarpodTesterGameplayManager : public engine::Behaviour {
 public:
  static constexpr int RightCallScore = 80;
  static constexpr float FinishDelay = 1.5f;
  static constexpr float WinDelay = 0.25f;
  static constexpr float VanishDelay = 0.1f;
  static constexpr float VanishSeconds = 0.15f;
  static inline const engine::Vector3 CameraIn{0, 8.2f, -7};
  static constexpr float CameraInSeconds = 0.75f;
  static constexpr float CameraInYaw = -1.5f;
  static inline const engine::Vector3 CameraOut{0, 8, -11.57f};
  static constexpr float CameraTurnSeconds = 0.5f;
  static constexpr float CameraOutSeconds = 0.5f;

  EarpodTesterGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<EarpodsController>> _earpods;
  engine::Ref<engine::Animator> _earpodBox;
  engine::Ref<EarpodCustomerBehaviour> _customer;
  engine::Ref<EarpodTesterButton> _realButton;
  engine::Ref<EarpodTesterButton> _fakeButton;
  engine::Ref<engine::TouchSelectionRoot> _touchSelection;
  engine::Ref<engine::GameObject> _camera;
  EarpodType _currentEarpodType = EarpodType::Real;
  engine::Ref<EarpodsController> _currentEarpod;
  int _index = 0;

  void OnEarpodFit(EarpodsController* earpod, EarpodType type);
  void OnClick(Originality originality);

  void Start() override;

 private:
  void ForBothButtons(void (EarpodTesterButton::*operation)());
  void SetTouch(bool enabled);
  void MoveCameraFromWhereItIs();

  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
