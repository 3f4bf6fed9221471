#pragma once
// The watch inspection's stages: each shows its tutorial 0.75 s after it starts unless the
// player has already acted in it, and raises StagedCompleted when its task is done.
//   scrub   (Kaktir): a drag scrubs the watch's first animation;
//   placing (Reveal): the parts are dragged onto their places, in list order;
//   turning (Rotate): a joystick turns the watch; the stage ends _targetTime seconds after
//                     the first movement, once.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeWatch {

class FakeWatch_Level;
class FakeWatch_MotionBehaviour;
class FakeWatch_DragObjects;
class FakeWatch_RotateBehaviour;

class FakeWatch_Stage : public engine::Behaviour {
 public:
  static constexpr float TutorDelay = 0.75f;

  engine::Ref<engine::GameObject> _tutor;
  engine::Event<> StagedCompleted;

  virtual void InitStage(FakeWatch_Level* level);
  virtual void CloseTutor();
  virtual void StartStage() {}
  virtual void EndStage() {}

  bool TutorShown() const { return _tutorShown; }

 protected:
  FakeWatch_Stage() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<FakeWatch_Level> _level;
  bool _tutorShown = false;
};

class FakeWatch_KaktirStage : public FakeWatch_Stage {
 public:
  engine::Ref<FakeWatch_MotionBehaviour> _motion;

  void StartStage() override;
  void OnDestroy() override;

 private:
  void MotionFinished() { StagedCompleted.Raise(); }
};

class FakeWatch_RevealStage : public FakeWatch_Stage {
 public:
  std::vector<engine::Ref<FakeWatch_DragObjects>> _dragObjects;  // in placing order
  engine::Ref<engine::Animator> _watchAnimation;

  void InitStage(FakeWatch_Level* level) override;
  void OnDestroy() override;
  int CurrentIndex() const { return _currentIndex; }

 private:
  void OneMoreObjectPlaced();
  void EnablePart(std::size_t index);

  int _currentIndex = 0;
};

class FakeWatch_RotateStage : public FakeWatch_Stage {
 public:
  engine::Ref<FakeWatch_RotateBehaviour> _watch;
  engine::Ref<engine::GameObject> _card;
  engine::Ref<engine::Animator> _camAnimation;
  float _targetTime = 3;

  FakeWatch_RotateStage() { SetFrameCallbacks(engine::CallbackUpdate); }

  void InitStage(FakeWatch_Level* level) override;
  void StartStage() override;
  void Update() override;

  // Unbound: the counter starts at the first joystick movement.
  void InceleyisCounterStart();
  // The joystick moved: starts the counter, unless the stage has already completed.
  void WatchTurned();

  bool CounterRunning() const { return _counterRun; }
  float CurrentTime() const { return _currentTime; }
  bool Completed() const { return _completed; }

 private:
  float _currentTime = 0;
  bool _counterRun = false;
  bool _completed = false;
};

}  // namespace MiniGames::FakeWatch
