/*
 * Simulates native alerts as a list of open requests, each with a callback. Show adds an alert,
 * and its result comes from Answer or from an automatic answer timed by StandInClock. Both paths
 * end in Complete, which removes the alert and calls back in a later frame than the one that
 * scheduled it.
 */
#include "platform/services/dialog/NativeAlert.h"

#include <algorithm>

namespace platform::services {

const char* AlertResultName(AlertResult result) {
  switch (result) {
    case AlertResult::FirstButton: return "FirstButton";
    case AlertResult::SecondButton: return "SecondButton";
    case AlertResult::Dismissed: return "Dismissed";
  }
  return "Dismissed";
}

NativeAlert& NativeAlert::Instance() {
  static NativeAlert alert;
  return alert;
}

void NativeAlert::Show(const AlertRequest& request, std::function<void(AlertResult)> done) {
  _calls.Record("Show", {request.title, request.message, request.firstButton, request.secondButton});
  ++_shown;
  Open open{++_nextId, request, std::move(done), 0};
  if (_autoAnswer) {
    const auto id = open.id;
    const auto result = *_autoAnswer;
    // Captures the id and not a reference, because the list may change before the timer fires;
    // Complete looks the alert up again.
    open.autoAnswer = StandInClock::After(_autoDelay, [this, id, result, generation = _generation] {
      if (generation == _generation) Complete(id, result);
    });
  }
  _open.push_back(std::move(open));
}

// Answered alerts stay in the list until their callback is due, so they are skipped: two Answer
// calls in one frame settle two different alerts, oldest first.
const NativeAlert::Open* NativeAlert::Unanswered() const {
  for (const auto& o : _open)
    if (!o.answered) return &o;
  return nullptr;
}

std::optional<AlertRequest> NativeAlert::Current() const {
  const Open* open = Unanswered();
  if (!open) return std::nullopt;
  return open->request;
}

bool NativeAlert::Answer(AlertResult result) {
  auto it = std::find_if(_open.begin(), _open.end(), [](const Open& o) { return !o.answered; });
  if (it == _open.end()) return false;
  auto& open = *it;
  open.answered = true;
  _calls.Record("Answer", {AlertResultName(result)});
  // Stops the automatic answer from completing the alert first with another result.
  StandInClock::Cancel(open.autoAnswer);
  open.autoAnswer = 0;
  const auto id = open.id;
  StandInClock::After(0, [this, id, result, generation = _generation] {
    if (generation == _generation) Complete(id, result);
  });
  return true;
}

void NativeAlert::Complete(std::uint64_t id, AlertResult result) {
  auto it = std::find_if(_open.begin(), _open.end(), [id](const Open& o) { return o.id == id; });
  if (it == _open.end()) return;  // already answered
  // The callback is taken out and the entry erased before the call, since the callback may show
  // another alert or reset and so change _open.
  auto done = std::move(it->done);
  StandInClock::Cancel(it->autoAnswer);
  _open.erase(it);
  if (done) done(result);
}

// Affects only alerts shown from now on; open ones keep the result and delay they were scheduled
// with. An empty result turns automatic answers off.
void NativeAlert::SetAutoAnswer(std::optional<AlertResult> result, double delaySeconds) {
  _autoAnswer = result;
  _autoDelay = delaySeconds;
}

void NativeAlert::Reset() {
  // Completions already scheduled see a different generation and do nothing, so the callbacks of
  // alerts still open are dropped without being called.
  ++_generation;
  _open.clear();
  _autoAnswer.reset();
  _autoDelay = 1.0;
  _shown = 0;
  _calls.Clear();
}

}  // namespace platform::services
