/*
 * Models playback without producing sound: Play and PlayOneShot compute an end on the unscaled
 * clock and record the call, and isPlaying compares the current time with those ends.
 */
#include "platform/engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Time.h"

namespace engine {

AudioSource::AudioSource() { SetFrameCallbacks(CallbackNone); }

double AudioSource::EndOf(const AudioClip& c, float p, double start) {
  // Negative pitch counts by its size: 3 s at pitch -2 from time 10 ends at 11.5.
  float speed = std::fabs(p);
  if (!(speed > 0)) return std::numeric_limits<double>::infinity();  // a clip at pitch 0 never advances
  return start + static_cast<double>(std::max(c.length, 0.0f)) / speed;
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  double now = Time::unscaledTime();
  _playing = true;
  // Uses the pitch at this moment; changing it later does not move the end.
  _end = EndOf(*clip, pitch, now);
  _plays.push_back({clip->name, false, volume, pitch, now});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  double now = Time::unscaledTime();
  // Keeps the latest end, so a short one-shot cannot cut off a longer one.
  _oneShotEnd = std::max(_oneShotEnd, EndOf(*oneShot, pitch, now));
  _plays.push_back({oneShot->name, true, volume * volumeScale, pitch, now});
}

void AudioSource::Stop() {
  _playing = false;
  _oneShotEnd = -1;
}

bool AudioSource::isPlaying() const {
  double now = Time::unscaledTime();
  return (_playing && (loop || now < _end)) || now < _oneShotEnd;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
