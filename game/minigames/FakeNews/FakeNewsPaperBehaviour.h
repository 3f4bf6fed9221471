#pragma once
// One newspaper: its marked place, its entry and finish clips, and the letters that shake
// while the template lies on the place.
#include <vector>

#include "game/minigames/FakeNews/FakeNewsTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

class FakeNewsPaperBehaviour : public engine::Behaviour {
 public:
  static constexpr float ShakeDegrees = 4;
  static constexpr float ShakeSeconds = 0.3f;
  static constexpr float SettleSeconds = 0.1f;
  static inline const engine::Vector3 RestAngles{0, 180, 0};

  FakeNewsPaperBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;  // "Enter", "Finished"
  LetterPlace _letterPlace;
  std::vector<engine::Ref<engine::GameObject>> _letters;

  const LetterPlace& GetLetterPlace() const { return _letterPlace; }

  void PreparePaper(LetterPlace& place);
  void PaperFinished();
  void ShakeLetters();
  void StopShake();

  bool IsShaking() const { return _isShake; }

 private:
  bool _isShake = false;
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
