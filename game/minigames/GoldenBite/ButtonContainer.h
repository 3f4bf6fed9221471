#pragma once
// The two decision buttons and their animation, a value: every copy has its own answer
// chain. Arming adds the chain as it is then to both buttons; disarming takes it off again.
#include <functional>
#include <vector>

#include "game/minigames/GoldenBite/GoldenBiteButtonHandler.h"
#include "game/minigames/GoldenBite/Falsity.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

struct ButtonContainer {
  // One answer handler, known by its owner.
  struct Handler {
    const void* owner = nullptr;
    std::function<void(Falsity)> call;
  };

  std::vector<Handler> OnClicked;
  engine::Ref<engine::Animator> _animator;  // triggers "Enter", "RealTap", "FakeTap"
  engine::Ref<GoldenBiteButtonHandler> realButton;
  engine::Ref<GoldenBiteButtonHandler> fakeButton;

  void AddClicked(const void* owner, std::function<void(Falsity)> call) { OnClicked.push_back({owner, std::move(call)}); }
  // Removes the owner's last handler.
  void RemoveClicked(const void* owner);

  void Open();
  void ActivateInputs();
  void DeActivateInputs();
  void ClickAnim(Falsity answer);
  void Close() { DeActivateInputs(); }

  // Both buttons carry an armed chain.
  bool IsArmed() const { return !_armed.empty(); }

 private:
  struct Armed {
    engine::ListenerId real = 0;
    engine::ListenerId fake = 0;
  };
  void SetTrigger(const char* trigger);

  std::vector<Armed> _armed;
};

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
