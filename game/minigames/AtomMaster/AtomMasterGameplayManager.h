#pragma once
// The atom game's play: once every small atom has been injected the injector shrinks away,
// the input ends, the reference picture comes in, the big atom shows its label and the Real
// and Fake buttons grow in. One answer (both buttons stop listening at the first): a right
// one finishes the game, a wrong one opens the second-chance popup a second later; whenever
// the big atom is fake the answer reveals it, and every atom explodes.
#include <vector>

#include "game/minigames/AtomMaster/AtomBehaviour.h"
#include "game/minigames/AtomMaster/AtomMasterDecisionButton.h"
#include "game/minigames/AtomMaster/BigAtomBehaviour.h"
#include "game/minigames/AtomMaster/InjectorController.h"
#include "game/minigames/AtomMaster/OriginalAtomPictureBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class AtomMasterGameplayManager : public engine::Behaviour {
 public:
  static constexpr float InjectorOutSeconds = 0.25f;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float PopupDelay = 1.0f;

  AtomMasterGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<InjectorController> _injectorController;
  engine::Ref<engine::GameObject> _injector;
  std::vector<engine::Ref<AtomBehaviour>> _atoms;
  engine::Ref<BigAtomBehaviour> _bigAtom;
  engine::Ref<OriginalAtomPictureBehaviour> _pictureBehaviour;
  engine::Ref<AtomMasterDecisionButton> _realButton;
  engine::Ref<AtomMasterDecisionButton> _fakeButton;
  int _injectAmount = 0;

  void OnAtomInjected();
  void OnClick(Originality answer);

  void Start() override;

 private:
  void ForBothButtons(void (AtomMasterDecisionButton::*operation)());
  void Explosion();
  void OpenPopupLater();

  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
