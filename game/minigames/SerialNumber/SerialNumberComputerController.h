#pragma once
// The computer: the keyboard's keys, one slot per character of the serial, and the typing,
// the result pages. Typing fills the slots in order; Enter confirms only when every slot holds
// its right character.
#include <vector>

#include "game/minigames/SerialNumber/SerialNumberKeyboardKeyBehaviour.h"
#include "game/minigames/SerialNumber/SerialNumberLetterBehaviour.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

class SerialNumberComputerController : public engine::Behaviour {
 public:
  static constexpr float PageOutSeconds = 0.3f;
  static constexpr float PageInSeconds = 0.2f;
  static constexpr float PageScale = 0.17f;

  SerialNumberComputerController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<SerialNumberComputerController> OnSerialIDEntered;

  std::vector<engine::Ref<SerialNumberKeyboardKeyBehaviour>> KeyBehaviours;
  engine::Ref<engine::Transform> _serialNumberParent;
  engine::Template _letterTemplate;
  float _letterSpacing = 0;  // local x between two slots
  engine::Ref<engine::Transform> _computerTextPage;
  engine::Ref<engine::Transform> _emptyPage;
  engine::Ref<engine::Transform> _realPage;

  void Initialize(const std::string& serial);
  void OnKeyDown(SerialNumberKeyboardKeyBehaviour* key);
  void SetEnableKeys(bool enabled);
  void ShowPage(bool isFake);

  const std::vector<engine::Ref<SerialNumberLetterBehaviour>>& Letters() const { return _letterBehaviours; }
  int CurrentLetterIndex() const { return _currentLetterIndex; }
  int CorrectLetterCount() const { return _correctLetterCount; }
  // The first Enter key of the keyboard; null without one.
  SerialNumberKeyboardKeyBehaviour* EnterKey() const;

 private:
  SerialNumberLetterBehaviour* Slot(int index) const;

  std::vector<engine::Ref<SerialNumberLetterBehaviour>> _letterBehaviours;
  int _currentLetterIndex = 0;
  int _correctLetterCount = 0;
  engine::ScopedConnections _keyConnections;
};

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
