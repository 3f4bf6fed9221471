#pragma once
// One board on the turntable, the real object or its picture. It slides in from its side and
// out again, and once enabled a press on it reports which board was chosen. After the stamp,
// its background folds away with a grow, a wiggle and a settle.
#include <functional>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/PictureOrReal/EnterFrom.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

class PictureOrRealBoardBehaviour : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  static constexpr float SlideDistance = 25;
  static constexpr float EnterSeconds = 0.8f;
  static constexpr float ExitSeconds = 0.4f;

  PictureOrRealBoardBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Event<bool, bool> OnSelect;  // is fake, is the lower one
  EnterFrom _enterFrom = EnterFrom::Right;
  engine::Ref<engine::GameObject> _backgroundLayer;
  bool IsFake = false;
  engine::Ref<engine::GameObject> _stampMark;
  bool _isEnabled = false;  // run-time: presses choose the board

  // Hides a picture's stamp mark, listens to its own input and moves out to its side.
  void PreEnter();
  void EnterScene(std::function<void()> onEntered);
  void ExitScene(std::function<void()> onExit);
  void DeactivateBackground(std::function<void()> onDone);
  void ShowStampMark();
  // Cancels its running tweens, disables itself and stops listening.
  void DectivateInput();
  void ActivateInput() { _isEnabled = true; }
  void OnSelected(const PointerData& data);

  bool IsLowerOne() const { return _enterFrom == EnterFrom::Right; }

 private:
  // The x the board slides to: away from its side (out) or back towards it (in).
  float SlideX(bool out) const;
  void Wiggle(int step);

  bool _listening = false;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
};

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
