#pragma once
// One level, the root of a level template: its light and its pairs, judged in authored order.
// The first pair is visible as authored; a right answer shrinks the pair away (0.4 s) and then
// grows the next one in (0.4 s); a wrong answer, or no pair left, ends the level.
#include <functional>
#include <optional>
#include <vector>

#include "game/minigames/FakeSunglasses/ButtonContainer.h"
#include "game/minigames/FakeSunglasses/Falsity.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesLightController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

class FakeSunglassesInspectBar;

class FakeSunglassesLevelManager : public engine::Behaviour {
 public:
  static constexpr float SwapSeconds = 0.4f;

  // One authored pair: its truth and its model.
  struct Sunglasses {
    Falsity falsity = Falsity::Real;
    engine::Ref<engine::GameObject> _glasses;

    // Shown: the model is activated and grows to one (out-back); hidden: it shrinks to zero
    // (in-back) and is deactivated. The action runs when the scaling ends.
    void SetActive(bool active, std::function<void()> onComplete);
  };

  FakeSunglassesLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<FakeSunglassesLightController> _lightController;
  std::vector<Sunglasses> _sunglassesList;

  void Init(ButtonContainer buttonContainer, FakeSunglassesInspectBar* inspectBar);
  // Takes the next pair; none left wins the level.
  void SetCurrentGlasses();
  void OnButtonAppear();
  void OnButtonClicked(Falsity answer);
  void RealState();
  void FakeState();
  void Iterate();
  void FinishGame(bool isWin);
  void Dispose();

  const std::optional<Sunglasses>& CurrentGlasses() const { return _currentGlasses; }
  const ButtonContainer& Buttons() const { return _buttonContainer; }

 private:
  void Answer(Falsity answer);

  ButtonContainer _buttonContainer;
  std::optional<Sunglasses> _currentGlasses;
  engine::Ref<FakeSunglassesInspectBar> _inspectBar;
  bool _subscribed = false;
  bool _finished = false;
};

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
