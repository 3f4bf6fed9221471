#pragma once
// One level, the root of a level template: the papers in order, handed over one after another;
// the template laid on a paper's place fills the bar, a full bar finishes the paper, and the
// stage is reported when the next paper comes (after the last one the man is happy and the
// level is won).
#include <vector>

#include "game/minigames/FakeNews/Countdown.h"
#include "game/minigames/FakeNews/FakeNewsPaperBehaviour.h"
#include "game/minigames/FakeNews/FakeNewsTemplateController.h"
#include "game/minigames/FakeNews/FakeNewsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

class FakeNewsLevelManager : public engine::Behaviour {
 public:
  FakeNewsLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<FakeNewsPaperBehaviour>> _papers;
  engine::Ref<FakeNewsTemplateController> _fakeTemp;
  float _distanceToSnap = 0;
  float _fillTime = 0;
  float _paperFinishWaitTime = 0;
  float _openInputWaitTime = 0;
  engine::Ref<engine::Animator> _manAnimator;  // "Give", "Happy"

  void Init();
  void InitTemplates();
  void Iterate();
  void OnTargetPosition(bool isOnTarget);
  void OnBarFilled();
  void StopTempInputs();
  void OpenTempInputs();
  void SetTargetPlace();
  void FinishGame();
  void Dispose();

  FakeNewsPaperBehaviour* CurrentPaper() const { return _currentPaper.Get(); }
  int PaperIndex() const { return _paperIndex; }

  void OnDestroy() override { _matchConnection.Disconnect(); }

 private:
  // The paper at the index; null, with a content error, when the entry is missing.
  FakeNewsPaperBehaviour* PaperAt(int index) const;
  void PreparePaper(FakeNewsPaperBehaviour* paper);
  void ManTrigger(const char* trigger);

  engine::Ref<FakeNewsPaperBehaviour> _currentPaper;
  LetterPlace _currentPaperPlace;
  int _paperIndex = 0;
  Countdown* _countdown = nullptr;  // the manager's, which outlives its level
  engine::Connection _matchConnection;
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
