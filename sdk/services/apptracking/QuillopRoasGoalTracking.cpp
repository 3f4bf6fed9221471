/*
 * Sends one attribution event for each configured revenue goal when the stored lifetime total
 * passes it. Initialize parses the setting, drops the goals already reached, sorts the rest and
 * hangs OnSumChanged on the total that QuillopAppTracking maintains. From then on each change of
 * that total takes the passed goals from the front of the shared queue.
 */
#include "sdk/services/apptracking/QuillopRoasGoalTracking.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "sdk/core/QuillopSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/services/apptracking/QuillopAppTracking.h"

namespace com::quillop::sdk {
namespace {

using utilities::InvariantNumbers;
using Goal = QuillopRoasGoalTracking::Goal;

struct State {
  // Sorted by rising value, so the front is the next goal and OnSumChanged can stop at the first
  // one not passed.
  std::deque<Goal> remainingGoals;
};
State& S() {
  static State state;
  return state;
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

void LogSkipped(std::size_t position, const char* why) {
  QuillopSDK::LogError("QuillopRoasGoalTracking: revenue goal " + std::to_string(position) + " " + why +
                       "; it is skipped");
}

// The goals of the setting in their order; malformed pieces are left out.
std::vector<Goal> ParseGoals(std::string_view text) {
  // The text has the form token=value&token=value. "a=0.5&b&c=2=x" gives a at 0.5 and c at 2, as
  // text after a second '=' is ignored; piece 2 is logged and skipped. Positions count from 1.
  std::vector<Goal> goals;
  std::size_t position = 0;
  for (;;) {
    ++position;
    const std::size_t amp = text.find('&');
    const std::string_view piece = text.substr(0, amp);
    const std::size_t eq = piece.find('=');
    if (eq == std::string_view::npos) {
      LogSkipped(position, "has no '='");
    } else {
      std::string_view valueText = piece.substr(eq + 1);
      valueText = valueText.substr(0, valueText.find('='));
      if (auto value = InvariantNumbers::ParseDouble(valueText))
        goals.push_back({*value, std::string(piece.substr(0, eq))});
      else
        LogSkipped(position, "has a value that is not a number");
    }
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return goals;
}

void OnSumChanged(const nlohmann::json& stored) {
  double sum = 0;
  try {
    sum = store::ConvertStored<double>(stored);
  } catch (const std::exception& e) {
    QuillopSDK::LogError(std::string("QuillopRoasGoalTracking: the stored lifetime value is not a number: ") + e.what());
    return;
  }
  auto& goals = S().remainingGoals;
  // One large revenue can pass several goals, and each gets its own event, lowest first.
  while (!goals.empty() && sum > goals.front().value) {
    // The goal leaves the queue before its event is sent, so it cannot go out twice if sending
    // throws or changes the total again. The token is moved out first because pop_front destroys
    // it.
    const std::string token = std::move(goals.front().token);
    goals.pop_front();
    QuillopSDK::SendAppTrackingEvent(token);
  }
}

}  // namespace

void QuillopRoasGoalTracking::Register(engine::Bootstrap& bootstrap) {
  bootstrap.Add(engine::StartupStage::BeforeSceneLoad, "QuillopRoasGoalTracking", &Initialize);
}

void QuillopRoasGoalTracking::Initialize() {
  const std::string text =
      SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, std::string());
  if (IsBlank(text)) return;
  double reached = 0;
  try {
    reached = UserData::Load<double>(QuillopAppTracking::EST_LTV_ALL, 0.0);
  } catch (const std::exception& e) {
    QuillopSDK::LogError(std::string("QuillopRoasGoalTracking: the stored lifetime value is not a number; goals count "
                                     "from 0: ") +
                         e.what());
  }
  std::vector<Goal> goals = ParseGoals(text);
  // The negated comparison also drops a goal that is NaN, which would break the ordering that the
  // sort needs.
  std::erase_if(goals, [reached](const Goal& goal) { return !(goal.value > reached); });
  // Goals with equal values keep their order from the setting.
  std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return a.value < b.value; });
  // With no goal left, no callback is added.
  if (goals.empty()) return;
  S().remainingGoals.assign(goals.begin(), goals.end());
  UserData::AddAlteringCallback(QuillopAppTracking::EST_LTV_ALL, UserData::AlteringCallback::Of<&OnSumChanged>());
}

std::vector<Goal> QuillopRoasGoalTracking::RemainingGoals() {
  return {S().remainingGoals.begin(), S().remainingGoals.end()};
}

void QuillopRoasGoalTracking::ResetForTests() { S() = State{}; }

}  // namespace com::quillop::sdk
