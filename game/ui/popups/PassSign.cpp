/*
 * Sets a day sign's animator to a finished state, or plays the check or cross and reports its end
 * once through CrossFinished.
 */
#include "game/ui/popups/PassSign.h"

namespace MiniGameSystem::UI::Popups {

void PassSign::StartOpened(bool success) {
  if (_animator) _animator->SetTrigger(success ? "AlreadyChecked" : "AlreadyCrossed");
}

void PassSign::Open(bool success, bool speedUp) {
  // Listening starts before the trigger so that the end event is heard.
  Listen(true);
  if (!_animator) return;
  _animator->SetTrigger(success ? "Check" : "Cross");
  _animator->SetFloat("Speed", speedUp ? 2.0f : 1.0f);
}

void PassSign::Listen(bool on) {
  _listening.DisconnectAll();
  if (on && _animEvent) _listening += _animEvent->AnimEventOccured.Subscribe<&PassSign::OnAnimEvent>(this);
}

void PassSign::OnAnimEvent(const std::string& name) {
  if (name != "CrossFinished") return;
  // Disconnecting before the raise limits each Open to one report.
  Listen(false);
  CrossFinished.Raise(this);
}

}  // namespace MiniGameSystem::UI::Popups
