#include "game/ui/popups/PassSign.h"

namespace MiniGameSystem::UI::Popups {

void PassSign::StartOpened(bool success) {
  if (_animator) _animator->SetTrigger(success ? "AlreadyChecked" : "AlreadyCrossed");
}

void PassSign::Open(bool success, bool speedUp) {
  Listen(true);
  if (!_animator) return;
  _animator->SetTrigger(success ? "Check" : "Cross");
  _animator->SetFloat("Speed", speedUp ? 2.0f : 1.0f);
}

void PassSign::Listen(bool on) {
  if (on == _listening || !_animEvent) return;
  _listening = on;
  if (on)
    _animEvent->AnimEventOccured.Subscribe<&PassSign::OnAnimEvent>(this);
  else
    _animEvent->AnimEventOccured.Unsubscribe<&PassSign::OnAnimEvent>(this);
}

void PassSign::OnAnimEvent(const std::string& name) {
  if (name != "CrossFinished") return;
  Listen(false);
  CrossFinished.Raise(this);
}

}  // namespace MiniGameSystem::UI::Popups
