#pragma once
// Stand-in for the device haptics package: typed haptics, plain vibration, transient and
// continuous haptics, stop all. Nothing is felt; every call is recorded with its time (real
// time since start) for tests, and written to the log at debug level when asked.
#include <string>
#include <vector>

namespace engine {

enum class HapticTypes {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

const char* HapticTypeName(HapticTypes type);

struct HapticCall {
  std::string operation;  // "Init", "Haptic", "Vibrate", "Transient", "Continuous", "UpdateContinuous",
                          // "StopContinuous", "StopAll"
  HapticTypes type = HapticTypes::Selection;  // for "Haptic"
  float intensity = 0;
  float sharpness = 0;
  float duration = 0;
  double time = 0;
  std::string ToString() const;
};

class Haptics {
 public:
  static void Init();
  static bool initialized();
  static void Haptic(HapticTypes type);
  static void Vibrate();
  // Intensity and sharpness are clamped to 0..1.
  static void TransientHaptic(float intensity, float sharpness);
  static void ContinuousHaptic(float intensity, float sharpness, float duration);
  static void UpdateContinuousHaptic(float intensity, float sharpness);
  static void StopContinuousHaptic();
  static void StopAll();
  // True from a continuous haptic until its duration has passed or it is stopped.
  static bool continuousActive();

  static const std::vector<HapticCall>& calls();
  static void ClearCalls();
  // Writes each call to the log (Debug::Log) as it happens.
  static void SetLogCalls(bool log);
  // Forgets everything (a new run).
  static void Reset();
};

}  // namespace engine
