/*
 * Keeps one process-wide record of haptic calls and the end time of the current continuous haptic.
 * The public calls build a HapticCall, limit its values and hand it to Record, which stamps the
 * time, logs if asked and appends it. Whether a continuous haptic is active is not stored but
 * worked out by comparing the clock with the end time. The state has no lock, so calls must not
 * overlap between threads.
 */
#include "platform/engine/Haptics.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

struct State {
  bool initialized = false;
  bool log = false;
  // Negative means none is running: the clock reads 0 without an engine, and 0 < -1 is false.
  double continuousEnd = -1;
  std::vector<HapticCall> calls;
};

State& S() {
  static State s;
  return s;
}

// Without an engine the clock stands at 0, so a continuous haptic of positive length stays active
// until it is stopped.
double Now() { return Engine::Exists() ? Time::realtimeSinceStartup() : 0.0; }

// The time is set before logging so that the text carries it, and the move comes last because it
// empties the call.
void Record(HapticCall call) {
  call.time = Now();
  if (S().log) Debug::Log("Haptics: " + call.ToString());
  S().calls.push_back(std::move(call));
}

float Unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

const char* HapticTypeName(HapticTypes type) {
  switch (type) {
    case HapticTypes::Selection: return "Selection";
    case HapticTypes::Success: return "Success";
    case HapticTypes::Warning: return "Warning";
    case HapticTypes::Failure: return "Failure";
    case HapticTypes::LightImpact: return "LightImpact";
    case HapticTypes::MediumImpact: return "MediumImpact";
    case HapticTypes::HeavyImpact: return "HeavyImpact";
    case HapticTypes::RigidImpact: return "RigidImpact";
    case HapticTypes::SoftImpact: return "SoftImpact";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

// The operation name selects the fields printed, so a new operation without a branch here shows
// only its name and time. A transient at half intensity reads "Transient intensity 0.50 sharpness
// 1.00 duration 0.00 at 2.000".
std::string HapticCall::ToString() const {
  char buf[160];
  if (operation == "Haptic") {
    std::snprintf(buf, sizeof buf, "%s %s at %.3f", operation.c_str(), HapticTypeName(type), time);
  } else if (operation == "Transient" || operation == "Continuous" || operation == "UpdateContinuous") {
    std::snprintf(buf, sizeof buf, "%s intensity %.2f sharpness %.2f duration %.2f at %.3f", operation.c_str(),
                  static_cast<double>(intensity), static_cast<double>(sharpness), static_cast<double>(duration), time);
  } else {
    std::snprintf(buf, sizeof buf, "%s at %.3f", operation.c_str(), time);
  }
  return buf;
}

void Haptics::Init() {
  S().initialized = true;
  Record({"Init"});
}

bool Haptics::initialized() { return S().initialized; }

void Haptics::Haptic(HapticTypes type) {
  HapticCall c{"Haptic"};
  c.type = type;
  Record(std::move(c));
}

void Haptics::Vibrate() { Record({"Vibrate"}); }

void Haptics::TransientHaptic(float intensity, float sharpness) {
  HapticCall c{"Transient"};
  c.intensity = Unit(intensity);
  c.sharpness = Unit(sharpness);
  Record(std::move(c));
}

void Haptics::ContinuousHaptic(float intensity, float sharpness, float duration) {
  HapticCall c{"Continuous"};
  c.intensity = Unit(intensity);
  c.sharpness = Unit(sharpness);
  c.duration = std::max(duration, 0.0f);
  // A new call replaces the earlier end and does not add to it: 2 seconds begun at 10 end at 12,
  // but a call at 11 for 0.5 moves the end to 11.5. A zero or negative duration is never active,
  // as the comparison is strict.
  S().continuousEnd = Now() + c.duration;
  Record(std::move(c));
}

// Leaves the end time alone, and is recorded even when no continuous haptic is running.
void Haptics::UpdateContinuousHaptic(float intensity, float sharpness) {
  HapticCall c{"UpdateContinuous"};
  c.intensity = Unit(intensity);
  c.sharpness = Unit(sharpness);
  Record(std::move(c));
}

void Haptics::StopContinuousHaptic() {
  S().continuousEnd = -1;
  Record({"StopContinuous"});
}

void Haptics::StopAll() {
  S().continuousEnd = -1;
  Record({"StopAll"});
}

bool Haptics::continuousActive() { return Now() < S().continuousEnd; }

// This is the live list, not a copy: later haptic calls can move its elements, and ClearCalls or
// Reset empties it.
const std::vector<HapticCall>& Haptics::calls() { return S().calls; }
void Haptics::ClearCalls() { S().calls.clear(); }
void Haptics::SetLogCalls(bool log) { S().log = log; }
// Also turns call logging off and clears the initialized flag.
void Haptics::Reset() { S() = State{}; }

}  // namespace engine
