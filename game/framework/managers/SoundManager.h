#pragma once
// Sound: plays the game's short clips from a fixed pool of players on the manager's object.
// Static operations forward to the one instance and do nothing while there is none; the
// playing ones do nothing while sound is disabled (GameConfig.UseSound and the player's
// saved flag must both be on; the game-wide switch is off in this configuration).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/framework/managers/SoundManagerSoundsList.h"
#include "game/framework/managers/SoundTypes.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGameSystem::Managers {

class SoundManager : public engine::Behaviour {
 public:
  using Condition = std::function<bool()>;

  // One pool entry: an engine player, its reservation by the running sequence, the clip
  // type it was given last and its running volume tween.
  class AudioSourceEntry {
   public:
    AudioSourceEntry(engine::AudioSource* player, engine::GameObject* tweenOwner)
        : source(player), _tweenOwner(tweenOwner) {}

    engine::Ref<engine::AudioSource> source;
    bool IsPlayingSequence = false;
    SoundTypes currentSound = SoundTypes::PopIt;

    // Cancels the volume tween; with randomPitch the pitch becomes a uniform value in
    // [0.8, 1.2]; with fade the volume rises from 0 to the target over the duration.
    void Play(bool fadein, float fadeDuration, float toFadeValue, bool randomPitch);
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, bool fadein, float fadeDuration,
                     float toFadeValue);
    // Loop off, no clip, pitch 1, stopped.
    void Reset();
    // With fade the volume goes from 0.6 to 0 over the duration, then Reset.
    void Stop(bool fadeout, float fadeDuration);
    bool IsPlaying() const { return source && source->isPlaying(); }

   private:
    void CancelVolumeTween();
    void FadeVolume(float from, float to, float duration, std::function<void()> onComplete);
    engine::Ref<engine::GameObject> _tweenOwner;
    std::uint64_t _tweenId = 0;
  };

  SoundManager() { SetFrameCallbacks(engine::CallbackNone); }

  // Authored.
  int maxSoundPlaySimultaneously = 4;
  float _defaultMasterVolume = 1.0f;

  void Initialize(const SoundManagerSoundsList& list);
  void InitAudioSource(engine::AudioSource* player, int priority);
  AudioSourceEntry* PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool playInLoop,
                                            float volumeMultiplier);
  bool soundEnabled() const;
  const std::vector<AudioSourceEntry>& sourceList() const { return _sourceList; }
  bool IsSequenceRunning() const { return _sequenceStarts; }

  static void PlayOneShot(SoundTypes type, float pitchValue = 1, bool playSimultaneously = true,
                          bool playInLoop = false, float volumeMultiplier = 1);
  static void PlayOneShotWithRandomPitch(SoundTypes type, float minPitchValue, float maxPitchValue,
                                         bool playSimultaneously = true, bool playInLoop = false,
                                         float volumeMultiplier = 1);
  static void PlayWithFadeIn(SoundTypes type, float pitchValue, bool playSimultaneously, bool playInLoop,
                             float fadeInDuration, float fadeToValue);
  // Repeats the clip every `frequency` seconds (scaled time, then one more frame) while the
  // counted time stays within the duration; one sequence at a time. A frequency of zero or
  // less plays the clip once.
  static void PlayForAWhile(SoundTypes type, float duration, float frequency, bool playSimultaneously,
                            bool randomPitch, Condition interruptCondition = nullptr);
  static void StopAll(bool fadeOut = false, float fadeDuration = 0.25f);
  static void StopSound(SoundTypes type, bool fadeOut = false, float fadeDuration = 0.25f);
  // Sets the pitch and multiplies the current volume (repeated calls compound).
  static void UpdateContinuousSoundPitchAndVolume(SoundTypes type, float pitch, float volumeMultiplier);
  // With false: stops every player at once and clears every sequence reservation; with true: nothing.
  static void ActivateSound(bool value);

  void OnDestroy() override;

  static inline engine::Ref<SoundManager> Instance;

 private:
  static SoundManager* Playing();
  void StopEverything(bool fadeOut, float fadeDuration);
  engine::Routine Sequence(SoundTypes type, float duration, float frequency, bool playSimultaneously,
                           bool randomPitch, Condition interruptCondition);

  std::map<SoundTypes, std::shared_ptr<engine::AudioClip>> AudioClips;
  std::vector<AudioSourceEntry> _sourceList;
  bool _sequenceStarts = false;
  float _time = 0;
};

}  // namespace MiniGameSystem::Managers
