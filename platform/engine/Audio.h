#pragma once
// Sound as state: clips (a name and a length) and sources that play them. A source is
// playing from Play until the clip's length divided by the pitch has passed in real time
// (unscaled frame time; a looping source plays until stopped). Every play is recorded.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string clipName, float lengthSeconds) : name(std::move(clipName)), length(lengthSeconds) {}
  std::string name;
  float length = 0;  // seconds
};

struct AudioPlayRecord {
  std::string clip;
  bool oneShot = false;
  float volume = 1;
  float pitch = 1;
  double time = 0;  // unscaled time of the play
};

class AudioSource : public Behaviour {
 public:
  AudioSource();

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  int priority = 128;
  bool playOnAwake = true;

  // Plays the clip from its start (nothing without a clip or while not enabled).
  void Play();
  // Plays a clip once beside what plays, at volume x volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  bool isPlaying() const;
  const std::vector<AudioPlayRecord>& plays() const { return _plays; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static double EndOf(const AudioClip& clip, float pitch, double start);
  bool _playing = false;
  double _end = 0;          // when the clip ends unless looping; infinity at pitch 0
  double _oneShotEnd = -1;  // when the last one-shot ends
  std::vector<AudioPlayRecord> _plays;
};

}  // namespace engine
