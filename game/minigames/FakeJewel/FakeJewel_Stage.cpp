/*
 * Decides when each stage's task is done by counting events from its objects. The drag-and-drop
 * stage counts placed parts and completes on the last one. The spray stage counts foamed spots,
 * then waits for a bottle release or the timer, both of which arrive at FisfisReleased. Completion
 * goes to the level through StagedCompleted.
 */
#include "game/minigames/FakeJewel/FakeJewel_Stage.h"

#include "game/framework/widgets/General_Chronometer.h"
#include "game/minigames/FakeJewel/FakeJewel_DragObject.h"
#include "game/minigames/FakeJewel/FakeJewel_FisfisBehaviour.h"
#include "game/minigames/FakeJewel/FakeJewel_Level.h"
#include "game/minigames/FakeJewel/FakeJewel_ParticableObjects.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeJewel {

void FakeJewel_Stage::OpenInitiallyClosedObjects() {
  for (const auto& o : _initiallyClosedObjects)
    if (o) o->SetActive(true);
}

// ---- drag and drop ----

void FakeJewel_DragDropStage::InitStage(FakeJewel_Level* level) {
  FakeJewel_Stage::InitStage(level);
  if (_objects.empty()) engine::Debug::LogError("FakeJewel content: the drag-and-drop stage has no parts");
  for (const auto& part : _objects) {
    if (!part) continue;
    // Init records the part's current pose as its rest pose and enables its input.
    part->Init();
    part->PlacedCorrectly.Subscribe<&FakeJewel_DragDropStage::PlacedCorrectly>(this);
  }
}

void FakeJewel_DragDropStage::OnDestroy() {
  for (const auto& part : _objects)
    if (part) part->PlacedCorrectly.Unsubscribe<&FakeJewel_DragDropStage::PlacedCorrectly>(this);
}

void FakeJewel_DragDropStage::PlacedCorrectly() {
  ++_objectIndex;
  // The target is the full list size, so the list must hold no empty entries: with three parts,
  // the third placement completes the stage. A settled part takes no more input, so it is not
  // counted twice.
  if (_objectIndex == static_cast<int>(_objects.size())) RaiseStagedCompleted();
}

// ---- spray ----

void FakeJewel_FisfisStage::InitStage(FakeJewel_Level* level) {
  // Stores the level, whose isReal is read at the reveal.
  FakeJewel_Stage::InitStage(level);
  // Opened before the bottle's Init, which records the bottle's pose.
  OpenInitiallyClosedObjects();
  if (_reveables.empty()) engine::Debug::LogError("FakeJewel content: the spray stage has no spots");
  for (const auto& spot : _reveables)
    if (spot) spot->Foamed.Subscribe<&FakeJewel_FisfisStage::OneMoreFoamed>(this);
  if (_fisfis)
    _fisfis->Init(this);
  else
    engine::Debug::LogError("FakeJewel content: the spray stage has no bottle");
  if (_timer) _timer->TimeIsOver.Subscribe<&FakeJewel_FisfisStage::FisfisReleased>(this);
}

void FakeJewel_FisfisStage::OnDestroy() {
  for (const auto& spot : _reveables)
    if (spot) spot->Foamed.Unsubscribe<&FakeJewel_FisfisStage::OneMoreFoamed>(this);
  if (_timer) _timer->TimeIsOver.Unsubscribe<&FakeJewel_FisfisStage::FisfisReleased>(this);
}

void FakeJewel_FisfisStage::OneMoreFoamed() {
  ++_currentFoamedCount;
  // Every entry of _reveables counts towards the target, so each must be a live spot.
  if (_currentFoamedCount != static_cast<int>(_reveables.size())) return;
  // Starts the limit that ends the spray when the finger is never lifted.
  if (_timer) _timer->StartTimer(RevealTimeLimit);
  _readyToReveal = true;
}

void FakeJewel_FisfisStage::FisfisReleased() {
  // Releases before the last spot is foamed do nothing here, so the player may lift the finger and
  // go on. Once the stage has completed, a later release or timer event is dropped.
  if (!_readyToReveal || _stageCompleted) return;
  if (_timer) _timer->StopTimer();
  _stageCompleted = true;
  if (_fisfis) _fisfis->Deactivate();
  engine::Ref<FakeJewel_FisfisStage> self(this);
  // Both delays count from this moment, not from each other: the reveal comes at 1 s and
  // completion at 2 s, leaving 1 s to see the result. When the time limit ends the spray,
  // completion falls about 4.5 s after the last spot.
  engine::Tween::DelayedCall(gameObject(), RevealDelay, [self] {
    if (!self) return;
    // Without a level the spots reveal their fake parts.
    const bool real = self->_level && self->_level->isReal;
    for (const auto& spot : self->_reveables)
      if (spot) spot->Reveal(real);
  });
  engine::Tween::DelayedCall(gameObject(), CompleteDelay, [self] {
    if (self) self->RaiseStagedCompleted();
  });
}

}  // namespace MiniGames::FakeJewel
