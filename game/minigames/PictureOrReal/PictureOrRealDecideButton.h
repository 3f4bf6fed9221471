#pragma once
// The Decide button on the game's canvas: it rises and sinks by its anchored y, pulsing at
// the end of each move; an enabled press disables it and raises OnDecideClicked.
#include <functional>

#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ui/RectTransform.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

class PictureOrRealDecideButton : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  static constexpr float HiddenY = -800;
  static constexpr float ShownY = 0;
  static constexpr float MoveSeconds = 0.3f;
  static constexpr float PulseScale = 1.2f;
  static constexpr float PulseSeconds = 0.2f;  // each way

  PictureOrRealDecideButton() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<> OnDecideClicked;
  engine::Ref<engine::RectTransform> _rectTransform;
  bool _isEnabled = false;

  // Finds the input handler on its own object and listens to its presses.
  void Initialize();
  void MoveY(float newY, std::function<void()> onMoveComplete);
  void SetEnabled(bool enabled) { _isEnabled = enabled; }
  void OnSelect(const PointerData& data);

 private:
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
};

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
