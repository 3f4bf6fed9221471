#pragma once
// A particle system as state: it plays for its main duration (looping or not), emits at its
// rate over time, and each particle lives for a start lifetime drawn from a constant or a
// range. Particles are counted, not drawn. Time is game time (or real time with
// useUnscaledTime). Play, Stop and Clear reach child systems too unless told otherwise.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant, TwoConstants };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A value that is a constant or a range between two constants.
struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constantMin = 0;
  float constantMax = 0;  // also the constant

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: as authored
  MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  float constant() const { return constantMax; }
  // The constant, or a value drawn from the engine's random source within the range.
  float Evaluate() const;
};

class ParticleSystem : public Behaviour {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    Color startColor = Color::White();
    bool playOnAwake = true;
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};  // particles per second
  };

  ParticleSystem();
  ~ParticleSystem() override;

  MainModule main;
  EmissionModule emission;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits count particles at once, playing or not.
  void Emit(int count);

  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _playing && _emitting; }
  bool isStopped() const { return !_playing && _lifetimes.empty(); }
  // Playing or with particles alive.
  bool IsAlive() const { return _playing || !_lifetimes.empty(); }
  int particleCount() const { return static_cast<int>(_lifetimes.size()); }
  float time() const { return _time; }
  int playCount() const { return _playCount; }

  void OnEnable() override;
  void OnDisable() override;

  // Engine use: advances the system by a time step.
  void Simulate(float dt);

 private:
  std::vector<ParticleSystem*> Targets(bool withChildren);
  void SpawnOne();

  bool _playing = false;
  bool _emitting = false;
  float _time = 0;
  float _emitCarry = 0;
  int _playCount = 0;
  std::vector<float> _lifetimes;  // remaining seconds of each particle
};

// Advances every live particle system after Update.
class ParticleSimulation : public EngineSystem {
 public:
  static ParticleSimulation& Current();
  static ParticleSimulation* IfExists();
  void OnAfterUpdate() override;
  void Add(ParticleSystem* system);
  void Remove(ParticleSystem* system);

 private:
  std::vector<ParticleSystem*> _systems;
};

}  // namespace engine
