// The level, its decision buttons and the gameplay that holds the levels.
#include "game/minigames/SadUnboxing/SadUnboxing_Level.h"

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/SadUnboxing/SadUnboxing_Gameplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SadUnboxing {

using MiniGameSystem::Managers::VibrationManager;

// Wires the level to its gameplay and starts the first step by hand; the later ones start from
// animation events. The old connections are dropped first, so that a repeated call does not handle
// an event twice.
void SadUnboxing_Level::InitLevel(SadUnboxing_Gameplay* gameplay) {
  _gameplay = gameplay;
  if (_decision) _decision->Init(this);
  _animEvents.DisconnectAll();
  if (_animEventTrigger) {
    _animEvents += _animEventTrigger->AnimEventOccured.Subscribe<&SadUnboxing_Level::ActivatePlayer>(this);
    _animEvents += _animEventTrigger->AnimEventOccuredNonParam.Subscribe<&SadUnboxing_Level::RevealStage>(this);
  }
  if (_revealedObject) _revealedObject->gameObject()->SetActive(true);
  if (!_detectors.empty() && _detectors.front()) {
    _currentPlayer = _detectors.front();
    _currentPlayer->Activate();
  }
}

// Finds the step to start by its own _nextAnimationTrigger: the event's text must equal the
// trigger that the coming step will fire at its end, not the one just fired. With duplicates the
// first in _detectors wins.
void SadUnboxing_Level::ActivatePlayer(const std::string& name) {
  for (const auto& step : _detectors) {
    if (!step || step->_nextAnimationTrigger != name) continue;
    _currentPlayer = step;
    step->Activate();
    return;
  }
  engine::Debug::LogWarning("SadUnboxing: the animation event \"" + name + "\" names no step of " + this->name() + "; ignored");
}

void SadUnboxing_Level::RevealStage() {
  if (_revealedObject) _revealedObject->ActivateController();
  // The delayed call holds a Ref and not a bare this, so it can tell when the level has gone
  // during the wait.
  engine::Ref<SadUnboxing_Level> self(this);
  engine::Tween::DelayedCall(gameObject(), DecisionDelay, [self] {
    if (!self || !self->_decision) return;
    self->_decision->gameObject()->SetActive(true);
    self->_decision->Init(self.Get());
  });
}

void SadUnboxing_Level::DecisionMade(bool real) {
  if (_anim) _anim->SetTrigger("Exit");
  // Success means that the call matches the item: answering fake where isReal is false gives true.
  if (_gameplay) _gameplay->FinishGame(isReal == real);
}

void SadUnboxing_FakeOrReal::Init(SadUnboxing_Level* level) {
  _level = level;
  if (_real) _real->onClick.AddListener<&SadUnboxing_FakeOrReal::TapReal>(this);
  if (_fake) _fake->onClick.AddListener<&SadUnboxing_FakeOrReal::TapFake>(this);
}

void SadUnboxing_FakeOrReal::Tap(bool real) {
  // InitLevel and RevealStage both call Init, which adds the listeners each time, so one press may
  // arrive here twice; the flag lets only the first through.
  if (completed) return;
  completed = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  if (_anim) _anim->SetTrigger(real ? "RealTap" : "FakeTap");
  engine::Ref<SadUnboxing_FakeOrReal> self(this);
  engine::Tween::DelayedCall(gameObject(), AnswerDelay, [self, real] {
    if (self && self->_level) self->_level->DecisionMade(real);
  });
  engine::Tween::DelayedCall(gameObject(), AnswerDelay, [self] {
    if (self && self->_anim) self->_anim->SetTrigger("Gone");
  });
}

SadUnboxing_Level* SadUnboxing_Gameplay::LevelAt(int index) const {
  if (_levels.empty()) return nullptr;
  // Wrapping keeps the index inside the list: with two levels, index 2 picks the first again. The
  // empty list has to be ruled out before this.
  return _levels[static_cast<std::size_t>(MiniGameSystem::Extensions::WrapIndex(index, static_cast<int>(_levels.size())))].Get();
}

void SadUnboxing_Gameplay::InitGameplay(int index) {
  _currentLevel = LevelAt(index);
  if (!_currentLevel) {
    engine::Debug::LogError("SadUnboxing content: the game has no level");
    return;
  }
  _currentLevel->InitLevel(this);
}

void SadUnboxing_Gameplay::FinishGame(bool success) {
  // Nothing clears the flag, so the first answer stands for the life of this object.
  if (_gameFinished) return;
  _gameFinished = true;
  GameFinished.Raise(success);
}

}  // namespace MiniGames::SadUnboxing
