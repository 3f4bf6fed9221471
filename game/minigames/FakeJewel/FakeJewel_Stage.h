#pragma once
// The jewel's stages. Each shows its initially closed objects when it begins and raises
// StagedCompleted when its task is done:
//   drag and drop: every loose part dragged into its place;
//   spray (Fisfis): every spot foamed by the bottle, then at the bottle's next release (or
//                   2.5 s after the last spot with the finger still down) the bottle leaves,
//                   the spots reveal 1 s later and the stage completes 2 s later, once.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::Widgets {
class General_Chronometer;
}

namespace MiniGames::FakeJewel {

class FakeJewel_Level;
class FakeJewel_DragObject;
class FakeJewel_FisfisBehaviour;
class FakeJewel_ParticableObjects;

class FakeJewel_Stage : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> _initiallyClosedObjects;
  engine::OwnedEvent<FakeJewel_Stage> StagedCompleted;

  virtual void InitStage(FakeJewel_Level* level) { _level = level; }
  virtual void StartStage() = 0;
  virtual void EndStage() = 0;

  FakeJewel_Level* Level() const { return _level.Get(); }

 protected:
  FakeJewel_Stage() { SetFrameCallbacks(engine::CallbackNone); }
  void RaiseStagedCompleted() { StagedCompleted.Raise(); }
  void OpenInitiallyClosedObjects();

  engine::Ref<FakeJewel_Level> _level;
};

class FakeJewel_DragDropStage : public FakeJewel_Stage {
 public:
  std::vector<engine::Ref<FakeJewel_DragObject>> _objects;

  void InitStage(FakeJewel_Level* level) override;
  void StartStage() override { OpenInitiallyClosedObjects(); }
  void EndStage() override {}
  void OnDestroy() override;

  int ObjectIndex() const { return _objectIndex; }

 private:
  void PlacedCorrectly();

  int _objectIndex = 0;
};

class FakeJewel_FisfisStage : public FakeJewel_Stage {
 public:
  static constexpr float RevealTimeLimit = 2.5f;
  static constexpr float RevealDelay = 1.0f;
  static constexpr float CompleteDelay = 2.0f;

  std::vector<engine::Ref<FakeJewel_ParticableObjects>> _reveables;
  engine::Ref<FakeJewel_FisfisBehaviour> _fisfis;
  engine::Ref<MiniGameSystem::Widgets::General_Chronometer> _timer;

  void InitStage(FakeJewel_Level* level) override;
  void StartStage() override {}
  void EndStage() override {}
  // A release of the bottle, or the end of the time limit.
  void FisfisReleased();
  void OnDestroy() override;

  int CurrentFoamedCount() const { return _currentFoamedCount; }
  bool ReadyToReveal() const { return _readyToReveal; }
  bool StageCompletedFlag() const { return _stageCompleted; }

 private:
  void OneMoreFoamed();

  int _currentFoamedCount = 0;
  bool _readyToReveal = false;
  bool _stageCompleted = false;
};

}  // namespace MiniGames::FakeJewel
