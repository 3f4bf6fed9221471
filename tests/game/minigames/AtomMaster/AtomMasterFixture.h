#pragma once
// The atom game on the mini-game bench (the real scene, host and contract), with its own
// helpers: the injector, its controller and target, the atoms with the times and counts of
// their injections, a finger that drags the target onto a world point, the buttons, the
// explosions and the transient haptics.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/AtomMaster/AtomMasterGameplayManager.h"
#include "game/minigames/AtomMaster/AtomMasterMinigameManager.h"
#include "game/minigames/AtomMaster/AtomMasterTemplate.h"
#include "game/minigames/AtomMaster/InjectorBehaviour.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "tests/gamebench/MiniGameBench.h"

namespace atommastertest {

using namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts;
namespace GameData = MiniGameSystem::GameData;

class AtomMasterFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.0 / 60;
  static inline const engine::Vector2 PressAt{540, 960};

  void Start(int level = 0) {
    Activate(GameData::MiniGameTypes::AtomMaster, level);
    ASSERT_NE(Gameplay(), nullptr);
    ASSERT_EQ(Gameplay()->_atoms.size(), 3u);
    for (int i = 0; i < 3; ++i)
      Atom(i)->OnInjected.Subscribe([this, i] {
        if (injectedAt[i] < 0) injectedAt[i] = engine::Time::unscaledTime();
        ++injections[i];
      });
  }

  AtomMasterMinigameManager* Game() const { return MiniGameBench::Game<AtomMasterMinigameManager>(); }
  AtomMasterGameplayManager* Gameplay() const { return Game() ? Game()->_gameplayManager.Get() : nullptr; }
  InjectorController* Controller() const { return Gameplay()->_injectorController.Get(); }
  InjectorBehaviour* Injector() const { return Gameplay()->_injector->GetComponent<InjectorBehaviour>(); }
  AtomBehaviour* Atom(int i) const { return Gameplay()->_atoms[static_cast<std::size_t>(i)].Get(); }
  engine::Vector3 Target() const { return Controller()->_targetPosWithoutLerp->position(); }
  engine::Vector3 InjectorAt() const { return Injector()->transform()->position(); }
  AtomMasterDecisionButton* ButtonFor(Originality o) const {
    return o == Originality::Real ? Gameplay()->_realButton.Get() : Gameplay()->_fakeButton.Get();
  }
  bool ButtonsUp() const { return ButtonFor(Originality::Real)->Shown() && ButtonFor(Originality::Fake)->Shown(); }
  bool ButtonsDown() const {
    return ButtonFor(Originality::Real)->transform()->localScale().x == 0 && ButtonFor(Originality::Fake)->transform()->localScale().x == 0;
  }

  // ---- the finger ----
  // Presses (unless down) and moves the finger so that the target lands on the point's x and z.
  void DragTargetTo(const engine::Vector3& world, float seconds = 0.3f) {
    if (!down) PressFinger();
    const engine::Vector3 offset = world - Target();
    finger += engine::Vector2(offset.x, offset.z) / Controller()->_stepSize;
    MoveTo(finger, seconds);
  }
  void PressFinger() {
    Press(finger);
    down = true;
  }
  void Lift() {
    Release();
    down = false;
  }

  // ---- injections ----
  // Drags onto the atom until its injection starts; the time it started.
  double UntilInjecting(int i) {
    DragTargetTo(Atom(i)->transform()->position());
    EXPECT_TRUE(AdvanceUntil([this, i] { return Injector()->_injecting && Injector()->_currentAtom.Get() == Atom(i); }, 3))
        << "atom " << i << " was not met";
    return engine::Time::unscaledTime();
  }
  // Held until the injection has completed.
  void Inject(int i) {
    UntilInjecting(i);
    ASSERT_TRUE(AdvanceUntil([this, i] { return injections[i] > 0 && !Injector()->_injecting; }, 3)) << "atom " << i;
  }
  void InjectAll() {
    for (int i = 0; i < 3; ++i) Inject(i);
    Lift();
  }
  void UntilButtonsUp() { ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 3)) << ContractJoined(); }

  // ---- what shows ----
  bool BigAtomExploded() const {
    auto* big = Gameplay()->_bigAtom.Get();
    return !big->_mesh->enabled() && !big->_elementName->activeSelf() && big->_explode->isPlaying();
  }
  bool AtomExploded(int i) const {
    auto* atom = Atom(i);
    return !atom->_mesh->enabled() && !atom->_elementName->activeSelf() && !atom->_pivot->activeSelf() && atom->_explode->isPlaying();
  }
  static int Transients(float intensity, float sharpness) {
    int n = 0;
    for (const auto& call : engine::Haptics::calls())
      if (call.operation == "Transient" && call.intensity == intensity && call.sharpness == sharpness) ++n;
    return n;
  }

  engine::Vector2 finger = PressAt;
  bool down = false;
  double injectedAt[3] = {-1, -1, -1};
  int injections[3] = {0, 0, 0};
};

}  // namespace atommastertest
