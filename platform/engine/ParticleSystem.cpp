/*
 * Particles are modelled as nothing more than remaining lifetimes, which a per-engine simulation
 * counts down after each Update. Enabling a system registers it there and disabling or destroying
 * it takes it out, so the raw pointers in the list do not dangle. Each step ages the existing
 * particles first, then emits new ones, then moves the playback clock to its loop or end.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace engine {

float MinMaxCurve::Evaluate() const {
  if (mode == ParticleSystemCurveMode::Constant) return constantMax;
  // Sorting the two constants lets a range written backwards, such as 3 to 1, still draw between 1
  // and 3.
  return Random::Range(std::min(constantMin, constantMax), std::max(constantMin, constantMax));
}

ParticleSystem::ParticleSystem() { SetFrameCallbacks(CallbackNone); }

ParticleSystem::~ParticleSystem() {
  if (auto* sim = ParticleSimulation::IfExists()) sim->Remove(this);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren)) {
    if (!p->gameObject()->activeInHierarchy()) continue;
    // A system that is already playing and emitting keeps its clock and carry; one that was
    // stopped or has finished emitting starts again from zero. The play count rises in both cases.
    if (!p->_playing || !p->_emitting) {
      p->_time = 0;
      p->_emitCarry = 0;
    }
    p->_playing = true;
    p->_emitting = true;
    ++p->_playCount;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* p : Targets(withChildren)) {
    p->_playing = false;
    p->_emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->_lifetimes.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Targets(withChildren)) p->_lifetimes.clear();
}

void ParticleSystem::SpawnOne() {
  // At the cap the particle is dropped, not queued, and the caller's carry has already been spent
  // on it.
  if (static_cast<int>(_lifetimes.size()) >= main.maxParticles) return;
  float life = main.startLifetime.Evaluate();
  if (life > 0) _lifetimes.push_back(life);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::OnEnable() {
  ParticleSimulation::Current().Add(this);
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  if (auto* sim = ParticleSimulation::IfExists()) sim->Remove(this);
}

void ParticleSystem::Simulate(float dt) {
  dt *= std::max(main.simulationSpeed, 0.0f);
  if (!(dt > 0)) return;
  // Ageing comes before the playing check, so particles left by StopEmitting still die out, and
  // before emission, so newborn ones keep their full lifetime in this step.
  for (auto& life : _lifetimes) life -= dt;
  std::erase_if(_lifetimes, [](float life) { return life <= 0; });
  if (!_playing) return;
  float before = _time;
  _time += dt;
  float emitTime = dt;
  // The step that crosses the end emits only for the time left: with duration 5, clock 4.75 and
  // step 0.5, that is 0.25 seconds.
  if (!main.loop && _time >= main.duration) emitTime = std::max(0.0f, main.duration - before);
  if (_emitting && emission.enabled) {
    // The fraction carries over so that low rates are not lost to rounding: 10 per second over
    // 0.25 s gives 2.5, so 2 are emitted and 0.5 waits; the next such step reaches 3.
    _emitCarry += std::max(emission.rateOverTime.Evaluate(), 0.0f) * emitTime;
    int n = static_cast<int>(std::floor(_emitCarry));
    _emitCarry -= static_cast<float>(n);
    Emit(n);
  }
  if (main.loop) {
    if (main.duration > 0) _time = std::fmod(_time, main.duration);
  } else if (_time >= main.duration) {
    _time = main.duration;
    _emitting = false;
    // Playing ends only once the last particle is gone; until then the clock stays pinned at the
    // duration and each step checks again.
    if (_lifetimes.empty()) _playing = false;
  }
}

ParticleSimulation& ParticleSimulation::Current() { return Engine::Instance().System<ParticleSimulation>(); }

ParticleSimulation* ParticleSimulation::IfExists() {
  // Null when there is no engine, which lets a system destroyed after it skip the removal.
  return Engine::Exists() ? Engine::Instance().FindSystem<ParticleSimulation>() : nullptr;
}

void ParticleSimulation::Add(ParticleSystem* s) {
  if (std::find(_systems.begin(), _systems.end(), s) == _systems.end()) _systems.push_back(s);
}

void ParticleSimulation::Remove(ParticleSystem* s) { std::erase(_systems, s); }

void ParticleSimulation::OnAfterUpdate() {
  for (ParticleSystem* s : _systems) s->Simulate(s->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
