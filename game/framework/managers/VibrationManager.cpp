/*
 * Lets one haptic request at a time own a priority window. Each playing request passes through
 * TakeWindow, which checks the player's switch, lets Tick close an expired window and then
 * compares levels. Single haptics play at once, while a trigger request leaves a PulseTrain that
 * Tick advances and ends together with the window. All of it lives in one unsynchronised static
 * State, so calls must come from one thread. The window is timed on the unscaled clock even when
 * its train pulses on the scaled one.
 */
#include "game/framework/managers/VibrationManager.h"

#include <cmath>
#include <utility>

#include "game/framework/gamedata/GameDataManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::Managers {
namespace {

using engine::Haptics;

// Advances the window and the pulse train once a frame.
class VibrationTimerDriver : public engine::Behaviour {
 public:
  // Without the update callback a window would close only when the next request calls Tick.
  VibrationTimerDriver() { SetFrameCallbacks(engine::CallbackUpdate); }
  void Update() override { VibrationManager::Tick(); }
};

// Active and Pulsing are separate: a train without a usable rate is still active until its window
// ends, but makes no pulse.
struct PulseTrain {
  bool Active = false;
  std::vector<engine::HapticTypes> Kinds;
  bool IsRandom = false;
  std::size_t NextKind = 0;
  bool Unscaled = true;
  bool Pulsing = false;  // a positive, finite rate
  double Period = 0;
  double NextPulseAt = 0;  // on the train's clock
};

struct State {
  VibrationManager::Clock Clock;
  int Level = VibrationManager::IdleLevel;
  double WindowEnd = 0;  // unscaled
  PulseTrain Train;
  bool Subscribed = false;
};

// Built on first use, so a call made during static initialisation finds it ready.
State& S() {
  static State state;
  return state;
}

double UnscaledNow() { return S().Clock.Unscaled ? S().Clock.Unscaled() : engine::Time::unscaledTime(); }
double ScaledNow() { return S().Clock.Scaled ? S().Clock.Scaled() : engine::Time::time(); }
double TrainNow(const PulseTrain& t) { return t.Unscaled ? UnscaledNow() : ScaledNow(); }

// In-turn trains wrap by the modulo: with three kinds the indices run 0, 1, 2, 0. The last pulse
// of a train takes its kind the same way.
void PlayPulse(PulseTrain& t) {
  if (t.Kinds.empty()) return;
  std::size_t index;
  if (t.IsRandom) {
    index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(t.Kinds.size())));
  } else {
    index = t.NextKind % t.Kinds.size();
    t.NextKind = index + 1;
  }
  Haptics::Haptic(t.Kinds[index]);
}

// Ends the train; with the completion, its last pulse plays.
void EndTrain(bool callOnComplete) {
  auto& t = S().Train;
  if (!t.Active) return;
  t.Active = false;
  if (callOnComplete && t.Pulsing) PlayPulse(t);
}

// The priority step shared by every playing request: false when the request is dropped.
bool TakeWindow(int level, double seconds) {
  if (!VibrationManager::IsVibrateEnabled()) return false;
  // Closes an expired window first; otherwise its old level would still refuse this request.
  VibrationManager::Tick();
  auto& s = S();
  if (s.Level >= level) return false;
  s.Level = level;
  // A negative or non-finite length counts as 0, so the window closes at the next Tick.
  s.WindowEnd = UnscaledNow() + (std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0);
  return true;
}

void StartTrain(std::vector<engine::HapticTypes> kinds, float seconds, bool isRandom, float rate,
                bool ignoreTimeScale) {
  if (kinds.empty()) return;
  if (!TakeWindow(VibrationManager::TriggerLevel, seconds)) return;
  EndTrain(false);
  auto& t = S().Train;
  t = PulseTrain{};
  t.Active = true;
  t.Kinds = std::move(kinds);
  t.IsRandom = isRandom;
  t.Unscaled = ignoreTimeScale;
  // Guards the division below: a rate of 0, a negative one, NaN or infinity leaves the train
  // silent, though it keeps the window.
  t.Pulsing = std::isfinite(rate) && rate > 0;
  if (!t.Pulsing) return;
  t.Period = 1.0 / static_cast<double>(rate);
  // The first due time is one period ahead because the opening pulse plays right here, outside
  // Tick.
  t.NextPulseAt = TrainNow(t) + t.Period;
  PlayPulse(t);
}

void StopAllHapticsCallback() { VibrationManager::StopAllHaptics(); }

}  // namespace

// WindowEnd and NextPulseAt are absolute times, so a clock changed while a window is open is
// compared with ends taken from the old one.
void VibrationManager::SetClock(Clock clock) { S().Clock = std::move(clock); }

void VibrationManager::Initialize(engine::GameObject* host) {
  Haptics::Init();
  // With a null host no driver is placed, and time advances only through requests or direct Tick
  // calls.
  if (host) host->GetOrAddComponent<VibrationTimerDriver>();
  auto& s = S();
  if (s.Subscribed) return;
  s.Subscribed = true;
  using com::quillop::sdk::QuillopEvent;
  using com::quillop::sdk::QuillopSDK;
  QuillopSDK::AddListener(QuillopEvent::MediationInt::OnJustBeforeAdStartEvent,
                          QuillopSDK::Callback(&StopAllHapticsCallback));
  QuillopSDK::AddListener(QuillopEvent::MediationRV::OnJustBeforeAdStartEvent,
                          QuillopSDK::Callback(&StopAllHapticsCallback));
}

bool VibrationManager::IsVibrateEnabled() { return GameData::GameDataManager::IsVibrateEnabled(); }

void VibrationManager::Vibrate() {
  if (TakeWindow(PlainLevel, WindowSeconds)) Haptics::Vibrate();
}

void VibrationManager::Vibrate(HapticTypes kind) {
  if (TakeWindow(KindLevel, WindowSeconds)) Haptics::Haptic(kind);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
  if (TakeWindow(TransientLevel, WindowSeconds)) Haptics::TransientHaptic(intensity, sharpness);
}

void VibrationManager::TriggerVibration(HapticTypes kind, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
  StartTrain({kind}, seconds, false, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(const std::vector<HapticTypes>& kinds, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
  StartTrain(kinds, seconds, isRandom, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::ContinuousHaptic(float, float, float, engine::Component*, bool) {
  if (IsVibrateEnabled()) engine::Debug::LogError("Continuous haptics are not supported on Android devices!");
}

void VibrationManager::UpdateContinuousHaptic(float, float, float, bool) {}

void VibrationManager::StopContinuousHaptic() {
  if (IsVibrateEnabled()) StopAllHaptics();
}

// Leaves the train active, so its later pulses still play from Tick.
void VibrationManager::StopAllHaptics() {
  if (IsVibrateEnabled()) Haptics::StopAll();
}

// The stop comes after EndTrain, so it also covers the train's last pulse. WindowEnd may stay
// stale because Tick ignores it at the idle level.
void VibrationManager::ReleaseVibration() {
  S().Level = IdleLevel;
  EndTrain(true);
  Haptics::StopAll();
}

// Goes straight to the package, past both the vibration switch and the priority window.
void VibrationManager::ManifestAdder() { Haptics::Vibrate(); }

void VibrationManager::Tick() {
  auto& s = S();
  auto& t = s.Train;
  // Catches up after a slow frame by playing every due pulse. With rate 4 and 1 second, pulses
  // fall at 0, 0.25, 0.5 and 0.75, and the window's end adds the fifth at 1. A scaled train's due
  // time cannot be compared with the unscaled end, so for it the current unscaled time is tested
  // instead.
  if (t.Active && t.Pulsing) {
    const double now = TrainNow(t);
    // Pulses strictly before the window's end; the end brings the last one.
    while (t.Active && t.NextPulseAt <= now &&
           (t.Unscaled ? t.NextPulseAt < s.WindowEnd : UnscaledNow() < s.WindowEnd)) {
      PlayPulse(t);
      t.NextPulseAt += t.Period;
    }
  }
  // Runs after the pulse loop, so pulses due before the end come ahead of the closing one.
  if (s.Level != IdleLevel && UnscaledNow() >= s.WindowEnd) {
    s.Level = IdleLevel;
    EndTrain(true);
  }
}

int VibrationManager::ActiveLevel() { return S().Level; }

// The subscription flag survives because the bus listeners do; losing it would make the next
// Initialize add them twice.
void VibrationManager::Reset() {
  const bool subscribed = S().Subscribed;
  S() = State{};
  S().Subscribed = subscribed;
}

}  // namespace MiniGameSystem::Managers
