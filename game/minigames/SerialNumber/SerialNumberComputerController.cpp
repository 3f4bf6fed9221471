/*
 * Builds a row of slots from the serial and lets the keyboard fill it. Each key press arrives in
 * OnKeyDown, which moves a cursor, _currentLetterIndex, and counts the right characters in
 * _correctLetterCount; the two differ as soon as a wrong character is typed. Enter compares that
 * count with the number of slots and raises OnSerialIDEntered on a match. Initialize has to run
 * first, since it connects the keys and makes the slots.
 */
#include "game/minigames/SerialNumber/SerialNumberComputerController.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

void SerialNumberComputerController::Initialize(const std::string& serial) {
  for (auto* page : {_emptyPage.Get(), _realPage.Get()})
    if (page) page->SetLocalScale(engine::Vectors::Zero);
  _keyConnections.DisconnectAll();
  for (std::size_t i = 0; i < KeyBehaviours.size(); ++i) {
    auto* key = KeyBehaviours[i].Get();
    if (!key) {
      engine::Debug::LogError("SerialNumber content: the keyboard has an empty key entry " + std::to_string(i));
      continue;
    }
    _keyConnections += key->OnKeyDown.Subscribe<&SerialNumberComputerController::OnKeyDown>(this);
    key->Initialize();
  }
  if (!EnterKey()) engine::Debug::LogError("SerialNumber content: the keyboard has no Enter key; no serial can be confirmed");
  if (serial.empty()) engine::Debug::LogError("SerialNumber content: the level's serial is empty");

  _letterBehaviours.clear();
  // Half the last index centres the row on the parent: four characters give 1.5, so the slots sit
  // at -1.5, -0.5, 0.5 and 1.5 spacings. The size test keeps the unsigned subtraction from
  // wrapping on an empty serial.
  const float middle = static_cast<float>(serial.size() > 0 ? serial.size() - 1 : 0) / 2;
  for (std::size_t i = 0; i < serial.size(); ++i) {
    engine::GameObject* o = engine::Assets::Instantiate(_letterTemplate, _serialNumberParent.Get());
    auto* slot = o ? o->GetComponent<SerialNumberLetterBehaviour>() : nullptr;
    if (!slot) {
      engine::Debug::LogError("SerialNumber content: the slot template makes no slot");
      if (o) engine::Destroy(o);
      // An empty entry holds the place, so that slot numbers still match the positions in the
      // serial.
      _letterBehaviours.emplace_back();
      continue;
    }
    o->transform()->SetLocalPosition({(static_cast<float>(i) - middle) * _letterSpacing, 0, 0});
    // Going through unsigned char keeps a byte above 127 from being sign-extended into a different
    // char16_t.
    slot->SetLetter(static_cast<char16_t>(static_cast<unsigned char>(serial[i])));
    _letterBehaviours.emplace_back(slot);
  }
}

SerialNumberKeyboardKeyBehaviour* SerialNumberComputerController::EnterKey() const {
  for (const auto& key : KeyBehaviours)
    if (key && key->Type == KeyType::Enter) return key.Get();
  return nullptr;
}

SerialNumberLetterBehaviour* SerialNumberComputerController::Slot(int index) const {
  if (index >= 0 && index < static_cast<int>(_letterBehaviours.size()) && _letterBehaviours[static_cast<std::size_t>(index)])
    return _letterBehaviours[static_cast<std::size_t>(index)].Get();
  engine::Debug::LogError("SerialNumber content: there is no slot " + std::to_string(index));
  return nullptr;
}

void SerialNumberComputerController::OnKeyDown(SerialNumberKeyboardKeyBehaviour* key) {
  if (!key) return;
  const int slots = static_cast<int>(_letterBehaviours.size());
  auto* enter = EnterKey();
  switch (key->Type) {
    case KeyType::Key: {
      if (_currentLetterIndex >= slots) {
        // The row is full: the last slot shakes and the cursor stays one past the end, where
        // Backspace expects it.
        if (auto* last = slots > 0 ? Slot(slots - 1) : nullptr) last->ShakeLetter();
        return;
      }
      auto* slot = Slot(_currentLetterIndex);
      const bool right = slot && key->Char == slot->Letter();
      key->PlayAnim(right);
      if (right) {
        ++_correctLetterCount;
        slot->OnTypedExactChar();
        if (_correctLetterCount == slots && enter) enter->StartPing();
      } else if (slot) {
        slot->OnTypedDifferentChar(key->Char);
      }
      // A wrong character also uses up its slot, so the player must go back to correct it. Typing
      // AXC for ABC leaves the cursor at 3 and the count at 2.
      ++_currentLetterIndex;
      return;
    }
    case KeyType::Backspace: {
      // The cursor points at the next free slot, so stepping back first gives the one to clear.
      --_currentLetterIndex;
      if (_currentLetterIndex >= 0) {
        auto* slot = Slot(_currentLetterIndex);
        // Only a slot that was right lowers the count, and this has to be read before
        // OnLetterReset clears the slot.
        if (slot && slot->IsFound()) {
          --_correctLetterCount;
          if (enter) enter->StopPing();
        }
        key->PlayAnim(true);
        if (slot) slot->OnLetterReset();
        return;
      }
      // Backspace at the start took the cursor to -1; it goes back to 0, where no character is
      // typed.
      _currentLetterIndex = 0;
      _correctLetterCount = 0;
      if (auto* first = slots > 0 ? Slot(0) : nullptr) first->ShakeLetter();
      key->PlayAnim(false);
      return;
    }
    case KeyType::Enter: {
      if (_correctLetterCount == slots) {
        // Disconnecting before the event is raised means that further presses change nothing and
        // the serial is confirmed once, until Initialize connects the keys again.
        _keyConnections.DisconnectAll();
        key->PlayAnim(true);
        if (enter) enter->StopPing();
        OnSerialIDEntered.Raise();
        return;
      }
      key->PlayAnim(false);
      return;
    }
  }
}

void SerialNumberComputerController::SetEnableKeys(bool enabled) {
  for (const auto& key : KeyBehaviours)
    if (key) key->IsEnabled = enabled;
}

void SerialNumberComputerController::ShowPage(bool isFake) {
  // Captured by value, because the lambda may run after this method has returned, when the text
  // page has finished shrinking.
  engine::Ref<engine::Transform> page = isFake ? _emptyPage : _realPage;
  auto showPage = [page] {
    if (page) engine::Tween::Scale(page->gameObject(), engine::Vector3(PageScale), PageInSeconds).SetEase(engine::Ease::OutBack);
  };
  if (!_computerTextPage) {
    showPage();
    return;
  }
  engine::Tween::Scale(_computerTextPage->gameObject(), engine::Vectors::Zero, PageOutSeconds).SetEase(engine::Ease::InBack).SetOnComplete(showPage);
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
