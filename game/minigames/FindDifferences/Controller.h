#pragma once
// Runs the spot-the-differences play: places the chosen level's pictures and the camera,
// waits 1.8 s (then hints at the last difference) and 0.3 s more before any tap counts;
// each find counts on the counter and the bar, a miss hints and warns at most once a
// _wrongTapWaitTime; the last find hides the bar, plays the outro and 1.8 s later reports
// the finish. Its waits run on the game's clock, so a pause holds them.
#include <vector>

#include "game/framework/widgets/BarController.h"
#include "game/minigames/FindDifferences/Difference.h"
#include "game/minigames/FindDifferences/Level.h"
#include "game/minigames/FindDifferences/WrongInputTrigger.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

class Controller : public engine::Behaviour {
 public:
  static constexpr float HintAfter = 1.8f;
  static constexpr float InputAfterHint = 0.3f;
  static constexpr float FinishAfter = 1.8f;

  // The running controller, from its Init until it is destroyed.
  static inline engine::Ref<Controller> Instance;

  Controller() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<WrongInputTrigger> _wrongInputTrigger;
  engine::Ref<engine::Animator> _environmentAnimator;
  engine::Ref<engine::Transform> _cameraParent;
  engine::Ref<engine::Transform> _originalPictureParent;
  engine::Ref<engine::TextLabel> _remainText;
  engine::Ref<Bar::BarController> _bar;
  float _wrongTapWaitTime = 1;
  std::vector<engine::Template> _levels;
  engine::OwnedEvent<Controller> OnFinish;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }
  Level* CurrentLevel() const { return _currentLevel.Get(); }
  const std::vector<engine::Ref<Difference>>& RemainDifferences() const { return _remainDifferences; }
  bool GameFinished() const { return _gameFinished; }

  void Init(int levelIndex);
  void OnDifferenceFound(Difference* difference);
  void OnWrongTap();
  void FinishGame();
  void SetRemainText(int total, int current);
  void RemainDifferences_ShowHint();
  void RemainDifferences_InputEnabled();

  void OnDestroy() override;

 private:
  engine::Routine StartGame();
  engine::Routine WrongTapWait();
  engine::Routine FinishLate();

  engine::Ref<Level> _currentLevel;
  std::vector<engine::Ref<Difference>> _remainDifferences;
  int _totalDifferenceCount = 0;
  bool _gameFinished = false;
  bool _wrongTapFunctionIsBusy = false;
};

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
