/*
 * Plays short clips through a fixed pool of audio players that Initialize creates on the manager's
 * own object. A static call finds the instance, picks a pool entry for the requested sound, loads
 * clip, pitch, loop and volume into its player and then starts it, with a volume tween if a fade
 * is wanted. One-off sounds and the single repeating sequence share the pool, and the sequence
 * marks its entry as reserved while it runs. Starting a sound requires sound to be enabled, while
 * stopping goes straight to the instance and works even when it is disabled.
 */
#include "game/framework/managers/SoundManager.h"

#include <cmath>

#include "game/framework/extensions/CoroutineManager.h"
#include "game/framework/gamedata/GameDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::Managers {

// --- pool entry -----------------------------------------------------------------------------

void SoundManager::AudioSourceEntry::CancelVolumeTween() {
  if (_tweenId) engine::Tween::Cancel(_tweenId);
  // Zero stands for no tween, so a later call does not cancel an id that is already spent.
  _tweenId = 0;
}

void SoundManager::AudioSourceEntry::FadeVolume(float from, float to, float duration,
                                                std::function<void()> onComplete) {
  // The tween's callback holds its own copy of the reference and tests it at each step, so a
  // player destroyed in mid-fade is skipped.
  auto player = source;
  auto tween = engine::Tween::Value(_tweenOwner.Get(), from, to, duration, [player](float v) {
    if (player) player->volume = v;
  });
  if (onComplete) tween.SetOnComplete(std::move(onComplete));
  // Kept so that the next Play, PlayOneShot or Stop can cancel this fade.
  _tweenId = tween.uniqueId();
}

void SoundManager::AudioSourceEntry::Play(bool fadein, float fadeDuration, float toFadeValue, bool randomPitch) {
  // An earlier fade has to end first: it would go on writing the volume, and a pending fade-out
  // would reset the player under the new sound.
  CancelVolumeTween();
  if (!source) return;
  // Replaces the pitch that PickMostAvailableSource has just set.
  if (randomPitch) source->pitch = engine::Random::Range(0.8f, 1.2f);
  if (!fadein) {
    source->Play();
    return;
  }
  // Silenced before it starts, so nothing is heard at the old volume before the tween's first
  // step.
  source->volume = 0;
  source->Play();
  FadeVolume(0, toFadeValue, fadeDuration, nullptr);
}

void SoundManager::AudioSourceEntry::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, bool fadein,
                                                 float fadeDuration, float toFadeValue) {
  CancelVolumeTween();
  if (!source) return;
  if (!fadein) {
    source->PlayOneShot(clip);
    return;
  }
  source->volume = 0;
  source->PlayOneShot(clip);
  FadeVolume(0, toFadeValue, fadeDuration, nullptr);
}

// Leaves the volume and currentSound as they are; PickMostAvailableSource calls this first and
// then sets both for the new sound.
void SoundManager::AudioSourceEntry::Reset() {
  if (!source) return;
  source->loop = false;
  source->clip.reset();
  source->pitch = 1;
  source->Stop();
}

void SoundManager::AudioSourceEntry::Stop(bool fadeout, float fadeDuration) {
  CancelVolumeTween();
  if (!fadeout) {
    Reset();
    return;
  }
  // The fade starts from 0.6 whatever the volume was, so the player and the tween are given the
  // same first value.
  if (source) source->volume = 0.6f;
  // The player keeps its clip and loop flag until the fade ends; only then does Reset clear them
  // and stop it.
  FadeVolume(0.6f, 0, fadeDuration, [this] { Reset(); });
}

// --- manager --------------------------------------------------------------------------------

void SoundManager::Initialize(const SoundManagerSoundsList& list) {
  Instance = this;
  AudioClips.clear();
  // The position in the list becomes the enum value, so the clip at index 9 is stored under
  // SuccessSound.
  for (std::size_t i = 0; i < list.AudioClips.size(); ++i) AudioClips[static_cast<SoundTypes>(i)] = list.AudioClips[i];
  for (int i = 0; i < maxSoundPlaySimultaneously; ++i) gameObject()->AddComponent<engine::AudioSource>();
  // The entries point into the list: reserve so that they never move.
  _sourceList.clear();
  // A negative pool size is raised to 0 first, since the cast would otherwise turn it into a huge
  // unsigned count.
  _sourceList.reserve(static_cast<std::size_t>(std::max(maxSoundPlaySimultaneously, 0)));
  auto players = GetComponents<engine::AudioSource>();
  // Bounded both by the pool size and by the players really found, so the index stays inside the
  // vector.
  for (int i = 0; i < maxSoundPlaySimultaneously && i < static_cast<int>(players.size()); ++i) {
    InitAudioSource(players[static_cast<std::size_t>(i)], i);
    _sourceList.emplace_back(players[static_cast<std::size_t>(i)], gameObject());
  }
}

void SoundManager::InitAudioSource(engine::AudioSource* player, int priority) {
  player->playOnAwake = false;
  // The pool index serves as the priority: 0 to 3 with the default pool of four.
  player->priority = priority;
  player->volume = _defaultMasterVolume;
}

bool SoundManager::soundEnabled() const { return GameData::GameDataManager::IsSoundEnabled(); }

// Tries four choices in order: an idle entry that is not reserved, an entry last given the same
// type, an entry that is not reserved though busy, and finally the first entry. With four busy,
// unreserved players of which the third has the requested type, the third is taken over and its
// sound is cut.
SoundManager::AudioSourceEntry* SoundManager::PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll,
                                                                      bool playInLoop, float volumeMultiplier) {
  if (_sourceList.empty()) return nullptr;
  // This clears the reservations as well, so the first search below may consider the whole pool.
  if (stopAll) StopEverything(false, 0);
  AudioSourceEntry* chosen = nullptr;
  for (auto& e : _sourceList)
    if (!e.IsPlayingSequence && !e.IsPlaying()) {
      chosen = &e;
      break;
    }
  if (!chosen)
    for (auto& e : _sourceList)
      if (e.currentSound == type) {
        chosen = &e;
        break;
      }
  if (!chosen)
    for (auto& e : _sourceList)
      if (!e.IsPlayingSequence) {
        chosen = &e;
        break;
      }
  if (!chosen) chosen = &_sourceList.front();

  chosen->Reset();
  if (auto* player = chosen->source.Get()) {
    // A master volume of 1 and a multiplier of 0.5 give 0.5. PlayWithFadeIn passes 0, which keeps
    // the player silent until its fade begins.
    player->volume = _defaultMasterVolume * volumeMultiplier;
    auto clip = AudioClips.find(type);
    // A type with no clip in the list leaves the player without one; the entry is still returned.
    player->clip = clip == AudioClips.end() ? nullptr : clip->second;
    player->pitch = pitch;
    player->loop = playInLoop;
  }
  // StopSound, the pitch update and the second search above find entries by this value, which
  // stays after the sound has ended.
  chosen->currentSound = type;
  return chosen;
}

void SoundManager::StopEverything(bool fadeOut, float fadeDuration) {
  for (auto& e : _sourceList) {
    e.Stop(fadeOut, fadeDuration);
    // A running sequence sees the cleared flag at its next round and ends there.
    e.IsPlayingSequence = false;
  }
}

SoundManager* SoundManager::Playing() {
  auto* manager = Instance.Get();
  return manager && manager->soundEnabled() ? manager : nullptr;
}

void SoundManager::PlayOneShot(SoundTypes type, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float volumeMultiplier) {
  auto* m = Playing();
  if (!m) return;
  // The fade values passed to Play have no effect here, because fadein is false.
  if (auto* e = m->PickMostAvailableSource(type, pitchValue, !playSimultaneously, playInLoop, volumeMultiplier))
    e->Play(false, 0.25f, 0.75f, false);
}

void SoundManager::PlayOneShotWithRandomPitch(SoundTypes type, float minPitchValue, float maxPitchValue,
                                              bool playSimultaneously, bool playInLoop, float volumeMultiplier) {
  // Tested before the random draw, so no random value is used up while sound is disabled.
  if (!Playing()) return;
  PlayOneShot(type, engine::Random::Range(minPitchValue, maxPitchValue), playSimultaneously, playInLoop,
              volumeMultiplier);
}

void SoundManager::PlayWithFadeIn(SoundTypes type, float pitchValue, bool playSimultaneously, bool playInLoop,
                                  float fadeInDuration, float fadeToValue) {
  auto* m = Playing();
  if (!m) return;
  // The fade target is an absolute volume; it is not scaled by _defaultMasterVolume.
  if (auto* e = m->PickMostAvailableSource(type, pitchValue, !playSimultaneously, playInLoop, 0))
    e->Play(true, fadeInDuration, fadeToValue, false);
}

void SoundManager::PlayForAWhile(SoundTypes type, float duration, float frequency, bool playSimultaneously,
                                 bool randomPitch, Condition interruptCondition) {
  auto* m = Playing();
  // A request made while a sequence runs is dropped, not queued.
  if (!m || m->_sequenceStarts) return;
  m->StartRoutine(m->Sequence(type, duration, frequency, playSimultaneously, randomPitch, std::move(interruptCondition)));
}

engine::Routine SoundManager::Sequence(SoundTypes type, float duration, float frequency, bool playSimultaneously,
                                       bool randomPitch, Condition interruptCondition) {
  if (_sequenceStarts) co_return;
  AudioSourceEntry* entry = PickMostAvailableSource(type, 1, !playSimultaneously, false, 1);
  if (!entry) co_return;
  entry->IsPlayingSequence = true;
  _sequenceStarts = true;
  _time = 0;
  // A step that counts no time would repeat for ever: such a sequence plays once.
  const bool counts = std::isfinite(frequency) && frequency > 0;
  // The clip plays before time is counted. With duration 1 and frequency 0.5 the counter reaches
  // 0.5, 1.0 and 1.5, so the clip plays three times, and the last wait passes before the entry is
  // released.
  do {
    // Checked once a round, so an interruption takes effect up to one wait after it arises.
    if (!entry->IsPlayingSequence || (interruptCondition && interruptCondition())) {
      entry->Stop(false, 0);
      break;
    }
    entry->Play(false, 0.25f, 0.75f, randomPitch);
    if (!counts) break;
    _time += frequency;
    co_await CoroutineManager::WaitForSecondsCoroutine(frequency, nullptr);
    co_await engine::Wait::NextFrame();
  } while (_time <= duration);
  entry->IsPlayingSequence = false;
  _sequenceStarts = false;
}

void SoundManager::StopAll(bool fadeOut, float fadeDuration) {
  if (auto* m = Instance.Get()) m->StopEverything(fadeOut, fadeDuration);
}

void SoundManager::StopSound(SoundTypes type, bool fadeOut, float fadeDuration) {
  if (auto* m = Instance.Get())
    for (auto& e : m->_sourceList)
      if (e.currentSound == type) e.Stop(fadeOut, fadeDuration);
}

// Changes each entry last given this type, so overlapping copies of one sound move together.
void SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes type, float pitch, float volumeMultiplier) {
  if (auto* m = Instance.Get())
    for (auto& e : m->_sourceList)
      if (e.currentSound == type && e.source) {
        e.source->pitch = pitch;
        e.source->volume *= volumeMultiplier;
      }
}

void SoundManager::ActivateSound(bool value) {
  if (value) return;
  if (auto* m = Instance.Get()) m->StopEverything(false, 0);
}

void SoundManager::OnDestroy() {
  // The fades' completions point at the entries: no fade outlives them.
  for (auto& e : _sourceList) e.Stop(false, 0);
  _sourceList.clear();
  // Another manager may have become the instance since, and its registration must stay.
  if (Instance.Get() == this) Instance.Reset();
}

}  // namespace MiniGameSystem::Managers
