#pragma once
// One decision button on the canvas (authored at scale 0): shown by scaling up, hidden by
// scaling down; its click gives a transient haptic, raises its answer and unregisters it.
#include "game/minigames/RadioactiveStone/Radioactivity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

class RadioactiveStoneDecisionButton : public engine::Behaviour {
 public:
  static constexpr float ShownScale = 0.83f;
  static constexpr float ScaleSeconds = 0.2f;

  RadioactiveStoneDecisionButton() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<Radioactivity> OnClick;
  engine::Ref<engine::Button> _button;
  Radioactivity _radioactivity = Radioactivity::True;

  // Takes every listener off the canvas button, then adds Click.
  void Register();
  void Unregister();
  void Click();
  void Activate();
  void Deactivate();

  void Start() override { Register(); }
};

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
