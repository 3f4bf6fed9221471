#pragma once
// Stand-in for the native two-button alert dialog. Alerts queue one above the other; the
// first shown is answered first. A test answers with Answer; the app's setting answers by
// itself after a delay (SetAutoAnswer). The completion runs on the main thread, in a frame.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/common/CallLog.h"
#include "platform/services/common/StandInClock.h"

namespace platform::services {

enum class AlertResult { FirstButton, SecondButton, Dismissed };
const char* AlertResultName(AlertResult result);

struct AlertRequest {
  std::string title;
  std::string message;
  std::string firstButton;
  std::string secondButton;
};

class NativeAlert {
 public:
  static NativeAlert& Instance();

  void Show(const AlertRequest& request, std::function<void(AlertResult)> done);

  // ---- test side ----
  bool IsShowing() const { return Unanswered() != nullptr; }
  // The alert on screen (the oldest unanswered one).
  std::optional<AlertRequest> Current() const;
  // Answers the alert on screen; false when none is showing.
  bool Answer(AlertResult result);
  // Answers every alert by itself after the delay (real time); empty: only a test answers.
  void SetAutoAnswer(std::optional<AlertResult> result, double delaySeconds = 1.0);
  int shownCount() const { return _shown; }
  CallLog& calls() { return _calls; }
  void Reset();

 private:
  struct Open {
    std::uint64_t id;
    AlertRequest request;
    std::function<void(AlertResult)> done;
    TaskId autoAnswer = 0;
    bool answered = false;
  };
  const Open* Unanswered() const;
  void Complete(std::uint64_t id, AlertResult result);
  std::deque<Open> _open;
  std::optional<AlertResult> _autoAnswer;
  double _autoDelay = 1.0;
  std::uint64_t _nextId = 0;
  int _shown = 0;
  std::uint64_t _generation = 0;
  CallLog _calls;
};

}  // namespace platform::services
