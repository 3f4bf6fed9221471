#pragma once
// Display formats of the countdown.
namespace MiniGameSystem::Widgets {

enum class TimerType { MinuteAndSec = 0, SecondsOnly = 1, SecondAndMilli = 2 };

}  // namespace MiniGameSystem::Widgets
