#pragma once
// A Real or Fake button on the canvas (authored at scale 0) that answers with its
// Originality: shown by scaling up, hidden by scaling down; a click gives a transient haptic,
// raises the answer and takes the click away until the button is registered again.
#include "game/minigames/CardSmuggler/Originality.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames {

class OriginalityButton : public engine::Behaviour {
 public:
  using Originality = CardSmuggler_Minigame::CardSmugglerScripts::Originality;

  static constexpr float ShownScale = 0.83f;
  static constexpr float ScaleSeconds = 0.2f;

  OriginalityButton() { SetFrameCallbacks(engine::CallbackNone); }

  // A decision-button-sized one on the canvas at the point, hidden at scale 0.
  static OriginalityButton* Build(const char* name, engine::Transform* canvas, const engine::Vector2& at, Originality answer);

  engine::OwnedEvent<OriginalityButton, Originality> OnClick;
  engine::Ref<engine::Button> _button;
  Originality _originality = Originality::Real;

  // Takes every listener off the screen button, then listens with Click.
  void Register();
  void Unregister();
  bool Registered() const { return _registered; }
  void Click();
  void Activate();
  void Deactivate();
  // Fully up: at the shown scale and no longer growing.
  bool Shown() const;

  void Start() override { Register(); }

 private:
  bool _registered = false;
};

}  // namespace MiniGames
