#pragma once
// The antique check's stages: each switches its initially closed objects on when it is
// initialised and raises StagedCompleted when its task is done.
//   crate: the crate is scrubbed open (its motion's KaktirisFinished); its input goes off.
//   rub:   the tool rubs the antique; it completes once, after OnInside, at the next release
//          of the tool or 2 s after OnInside, whichever comes first.
#include <vector>

#include "game/framework/widgets/General_Chronometer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::Fakeantics {

class Fakeantics_Level;
class Fakeantics_MotionController;
class Fakeantics_InputSimple;
class Fakeantics_InputRatio;
class Fakeantics_RubberMovement;

class Fakeantics_Stage : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> _initiallyClosedObjects;

  engine::OwnedEvent<Fakeantics_Stage> StagedCompleted;

  // Keeps the level and switches the initially closed objects on.
  virtual void InitStage(Fakeantics_Level* level);
  virtual void StartStage() = 0;
  virtual void EndStage() = 0;

  Fakeantics_Level* Level() const { return _level.Get(); }

 protected:
  Fakeantics_Stage() { SetFrameCallbacks(engine::CallbackNone); }
  void RaiseStagedCompleted() { StagedCompleted.Raise(); }

  engine::Ref<Fakeantics_Level> _level;
  engine::ScopedConnections _connections;
};

class Fakeantics_CrateStage : public Fakeantics_Stage {
 public:
  engine::Ref<Fakeantics_MotionController> _motion;
  engine::Ref<Fakeantics_InputSimple> _input;

  void StartStage() override;
  void EndStage() override {}

 private:
  void CrateOpened();
};

class Fakeantics_RubStage : public Fakeantics_Stage {
 public:
  static constexpr float InsideSeconds = 2;

  engine::Ref<Fakeantics_InputRatio> _input;
  engine::Ref<Fakeantics_RubberMovement> _rubber;
  engine::Ref<MiniGameSystem::Widgets::General_Chronometer> _timer;

  void InitStage(Fakeantics_Level* level) override;
  void StartStage() override {}
  void EndStage() override {}

  // Called by the authored content once the rubbing may count: starts the 2 s chronometer.
  void OnInside();
  // From a release of the tool or the chronometer: completes the stage once, after OnInside.
  void RubberReleased();

  bool StageCompleted() const { return _stageCompleted; }
  bool IsInside() const { return _onInside; }

 private:
  bool _stageCompleted = false;
  bool _onInside = false;
};

}  // namespace MiniGames::Fakeantics
