/*
 * Runs the answer loop of a level. Init connects the light's ButtonAppear and the panel's
 * OnClicked to this object and takes the first pair. When the light raises ButtonAppear the panel
 * opens, and a click is compared with the falsity of the current pair. A match goes through
 * Iterate, which swaps the pairs and gives input back to the light; a mismatch goes to FinishGame.
 * _finished lets the end be reported once, and _subscribed keeps Dispose from unsubscribing twice.
 */
#include "game/minigames/FakeSunglasses/FakeSunglassesLevelManager.h"

#include "game/minigames/FakeSunglasses/FakeSunglassesInspectBar.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesMinigameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

void FakeSunglassesLevelManager::Sunglasses::SetActive(bool active, std::function<void()> onComplete) {
  engine::GameObject* model = _glasses.Get();
  if (!model) {
    engine::Debug::LogError("FakeSunglasses content: a pair has no model");
    // The action still runs, at once, so a pair without a model does not stall the swap that waits
    // for it.
    if (onComplete) onComplete();
    return;
  }
  // The shrink ends 0.4 s later, so its action holds this reference and checks it before touching
  // the model.
  engine::Ref<engine::GameObject> glasses(model);
  if (active) {
    model->SetActive(true);
    engine::Tween::Scale(model, engine::Vectors::One, SwapSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetOnComplete([onComplete = std::move(onComplete)] {
          if (onComplete) onComplete();
        });
  } else {
    engine::Tween::Scale(model, engine::Vectors::Zero, SwapSeconds)
        .SetEase(engine::Ease::InBack)
        .SetOnComplete([glasses, onComplete = std::move(onComplete)] {
          if (glasses) glasses->SetActive(false);
          if (onComplete) onComplete();
        });
  }
}

void FakeSunglassesLevelManager::Init(ButtonContainer buttonContainer, FakeSunglassesInspectBar* inspectBar) {
  _inspectBar = inspectBar;
  _buttonContainer = buttonContainer;
  if (_lightController) {
    _lightController->Init(inspectBar);
    _lightController->ButtonAppear.Subscribe<&FakeSunglassesLevelManager::OnButtonAppear>(this);
  } else {
    engine::Debug::LogError("FakeSunglasses content: level " + name() + " has no light");
  }
  _buttonContainer.OnClicked.Subscribe<&FakeSunglassesLevelManager::OnButtonClicked>(this);
  // Set before SetCurrentGlasses: with an empty list that call finishes the level, and Dispose
  // drops the two listeners only when this is set.
  _subscribed = true;
  SetCurrentGlasses();
  if (_inspectBar) _inspectBar->SetActive(true);
}

void FakeSunglassesLevelManager::SetCurrentGlasses() {
  if (_sunglassesList.empty()) {
    _currentGlasses.reset();
    FinishGame(true);
    return;
  }
  // Copied out first, because the erase destroys the front element. Afterwards the list holds just
  // the pairs still to come.
  _currentGlasses = _sunglassesList.front();
  _sunglassesList.erase(_sunglassesList.begin());
}

void FakeSunglassesLevelManager::OnButtonAppear() {
  _buttonContainer.Open(this);
  if (_inspectBar) _inspectBar->SetActive(false);
}

void FakeSunglassesLevelManager::OnButtonClicked(Falsity answer) {
  _buttonContainer.ClickAnim(answer);
  // Input stays off during the swap; Iterate turns it on again once the next pair has grown in, so
  // no drag counts towards a pair still in motion.
  if (_lightController) _lightController->DeActiveInputs();
  if (answer == Falsity::Fake)
    FakeState();
  else
    RealState();
}

void FakeSunglassesLevelManager::RealState() { Answer(Falsity::Real); }

void FakeSunglassesLevelManager::FakeState() { Answer(Falsity::Fake); }

void FakeSunglassesLevelManager::Answer(Falsity answer) {
  if (_currentGlasses && _currentGlasses->falsity == answer)
    Iterate();
  else
    FinishGame(false);
}

void FakeSunglassesLevelManager::Iterate() {
  if (!_currentGlasses) return;
  engine::Ref<FakeSunglassesLevelManager> self(this);
  _currentGlasses->SetActive(false, [self] {
    if (!self) return;
    self->SetCurrentGlasses();
    if (!self->_currentGlasses) return;  // the last pair: the level is won
    self->_currentGlasses->SetActive(true, [self] {
      if (!self || self->_finished) return;
      if (self->_lightController) {
        self->_lightController->ActiveInputs();
        // The light skips its timing while IsAppeared is set, so without this reset the next pair
        // would never bring the buttons in.
        self->_lightController->IsAppeared = false;
      }
      if (self->_inspectBar) self->_inspectBar->SetActive(true);
    });
  });
}

void FakeSunglassesLevelManager::FinishGame(bool isWin) {
  if (_finished) return;
  _finished = true;
  Dispose();
  if (auto* game = FakeSunglassesMinigameManager::Instance.Get()) game->Finish(isWin);
}

void FakeSunglassesLevelManager::Dispose() {
  if (_subscribed) {
    _buttonContainer.OnClicked.Unsubscribe<&FakeSunglassesLevelManager::OnButtonClicked>(this);
    if (_lightController) _lightController->ButtonAppear.Unsubscribe<&FakeSunglassesLevelManager::OnButtonAppear>(this);
    _subscribed = false;
  }
  if (_lightController) _lightController->Dispose();
}

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
