// Particles, audio sources and the haptics stand-in.
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Base for the particle and haptics tests, and through Sound for the audio ones. Objects come from
// small builders and simulated time is moved on with Advance, so the expected counts and end times
// can be worked out from rates and lengths.
class Effects : public testsupport::EngineFixture {
 protected:
  // The scope closes on return, and the system wakes then. With playOnAwake set, the caller
  // therefore gets a system that is already playing, without a frame having passed.
  ParticleSystem* Particles(const std::string& name, Transform* parent = nullptr, bool playOnAwake = false) {
    BuildScope scope;  // set the fields before the system wakes, as a template does
    auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = playOnAwake;
    return ps;
  }
};

TEST_F(Effects, ParticleSystemPlaysOnAwakeAndEmitsAtItsRate) {
  ParticleSystem* ps = Particles("Sparks", nullptr, true);
  // Ten seconds outlasts the test, so no particle dies in it: one second at 30 a second leaves
  // about 30, and the count can stay exactly the same after the stop.
  ps->main.startLifetime = MinMaxCurve(10.0f);
  ps->emission.rateOverTime = 30.0f;
  EXPECT_TRUE(ps->isPlaying());
  Advance(1.0);
  EXPECT_NEAR(ps->particleCount(), 30, 2);
  // An explicit stop ends isPlaying at once even though particles remain. A system that runs out
  // by itself, as in the next test, stays playing until its last particle is gone.
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive()) << "particles live on after the emission stops";
  int left = ps->particleCount();
  Advance(0.5);
  EXPECT_EQ(ps->particleCount(), left);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(Effects, NonLoopingSystemEndsAfterItsDurationAndLastParticle) {
  ParticleSystem* ps = Particles("Burst");
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = MinMaxCurve(0.3f, 0.6f);
  EXPECT_FLOAT_EQ(ps->main.startLifetime.constantMax, 0.6f);
  ps->emission.rateOverTime = 20.0f;
  ps->Play();
  Advance(0.55);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
  // Half a second at 20 a second emits about 10. Particles from the first quarter second may
  // already have used up a life as short as 0.3 s, hence the wide tolerance.
  EXPECT_NEAR(ps->particleCount(), 10, 3);
  // This reaches 1.25 s. The last particle is emitted by about 0.5 s and lives 0.6 s at most, so
  // all are gone by about 1.1 s.
  Advance(0.7);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Effects, ChildrenPlayStopAndClearWithTheParent) {
  ParticleSystem* parent = Particles("Parent");
  ParticleSystem* child = Particles("Child", parent->transform());
  ParticleSystem* grandchild = Particles("Grandchild", child->transform());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());
  // No time passes between Play and this count, so the rate has added nothing and exactly the five
  // emitted particles are there.
  parent->Emit(5);
  EXPECT_EQ(parent->particleCount(), 5);
  EXPECT_EQ(child->particleCount(), 0) << "Emit is the system's own";
  // The first argument extends the stop to all descendants, and the second removes live particles
  // instead of letting them die out.
  parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(grandchild->isPlaying());
  EXPECT_EQ(parent->particleCount(), 0);
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  // Switched off, a system stops and clears; switched on again it plays on awake when set to.
  child->main.playOnAwake = true;
  child->gameObject()->SetActive(false);
  child->gameObject()->SetActive(true);
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(Effects, ConstantStartLifetimeReadsAsItsMaximum) {
  MinMaxCurve constant(2.5f);
  EXPECT_FLOAT_EQ(constant.constantMax, 2.5f);
  EXPECT_FLOAT_EQ(constant.constant(), 2.5f);
  EXPECT_FLOAT_EQ(constant.Evaluate(), 2.5f);
  MinMaxCurve range(1.0f, 3.0f);
  // The values are drawn from the range, so only the bounds can be checked, and several draws are
  // made.
  for (int i = 0; i < 20; ++i) {
    float v = range.Evaluate();
    EXPECT_GE(v, 1.0f);
    EXPECT_LE(v, 3.0f);
  }
}

class Sound : public Effects {
 protected:
  // As with the particle builder, the clip and the flag are set before the source wakes, so a
  // source made with playOnAwake already plays on return.
  AudioSource* Source(bool playOnAwake = false, std::shared_ptr<AudioClip> clip = nullptr) {
    BuildScope scope;
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->playOnAwake = playOnAwake;
    s->clip = std::move(clip);
    return s;
  }
};

// One row of the clip-length test, for a clip of one second. Both times count from Play, and the
// gap between them leaves room for frame-sized steps around the expected end.
struct PlayCase {
  const char* name;
  float pitch;
  bool loop;
  float timeScale;
  double stillPlayingAt;  // seconds after Play
  double stoppedAt;       // negative: never by itself
};

class AudioLength : public Sound, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AudioLength, IsPlayingEndsAfterTheClipLengthInRealTime) {
  const PlayCase& c = GetParam();
  AudioSource* s = Source(false, std::make_shared<AudioClip>("Pop", 1.0f));
  s->pitch = c.pitch;
  s->loop = c.loop;
  // Playback has to ignore this: the case with scale 0 expects the same end as the plain one.
  Time::SetTimeScale(c.timeScale);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Advance(c.stillPlayingAt);
  EXPECT_TRUE(s->isPlaying());
  if (c.stoppedAt >= 0) {
    // Advance takes a step, not a point in time, so the time already spent is subtracted. At pitch
    // 2 the clip lasts 0.5 s: it plays at 0.45, and a further 0.1 finds it ended.
    Advance(c.stoppedAt - c.stillPlayingAt);
    EXPECT_FALSE(s->isPlaying());
  } else {
    // Far beyond the clip's length, to show that a loop, or a pitch of 0 that never moves the clip
    // on, ends only through Stop.
    Advance(10);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioLength,
                         ::testing::Values(PlayCase{"Plain", 1, false, 1, 0.9, 1.05},
                                           PlayCase{"TimeScaleZero", 1, false, 0, 0.9, 1.05},
                                           PlayCase{"DoublePitch", 2, false, 1, 0.45, 0.55},
                                           PlayCase{"Looping", 1, true, 1, 2.0, -1},
                                           PlayCase{"PitchZeroNeverAdvances", 0, false, 1, 5.0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sound, OneShotsPlayBesideTheClipAndEveryPlayIsRecorded) {
  auto loopClip = std::make_shared<AudioClip>("Hum", 0.5f);
  auto pop = std::make_shared<AudioClip>("Pop", 0.3f);
  AudioSource* s = Source(false, loopClip);
  s->volume = 0.5f;
  s->PlayOneShot(pop, 0.5f);
  // The main clip has not been started, so a running one-shot alone makes the source count as
  // playing.
  EXPECT_TRUE(s->isPlaying());
  Advance(0.35);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  ASSERT_EQ(s->plays().size(), 2u);
  EXPECT_EQ(s->plays()[0].clip, "Pop");
  EXPECT_TRUE(s->plays()[0].oneShot);
  // The source's volume times the one-shot's scale: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(s->plays()[0].volume, 0.25f);
  EXPECT_EQ(s->plays()[1].clip, "Hum");
  // A null clip is accepted and leaves no record.
  s->PlayOneShot(nullptr);
  EXPECT_EQ(s->plays().size(), 2u);
}

TEST_F(Sound, PlayOnAwakeAndDisabledSources) {
  auto clip = std::make_shared<AudioClip>("Jingle", 2.0f);
  AudioSource* awake = Source(true, clip);
  EXPECT_TRUE(awake->isPlaying());
  awake->gameObject()->SetActive(false);
  EXPECT_FALSE(awake->isPlaying()) << "switching the object off stops it";
  // Disabled while its object is off, so switching the object on again does not let play-on-awake
  // start it. The explicit Play is then refused as well.
  awake->SetEnabled(false);
  awake->gameObject()->SetActive(true);
  awake->Play();
  EXPECT_FALSE(awake->isPlaying()) << "a disabled source does not play";
  AudioSource* quiet = Source(false, clip);
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_TRUE(quiet->plays().empty());
}

TEST_F(Effects, HapticsRecordEveryCallWithItsTime) {
  // The record is static and outlasts a test, so it is emptied before the calls are counted by
  // index.
  Haptics::Reset();
  Haptics::SetLogCalls(true);
  Haptics::Init();
  Advance(0.5);
  Haptics::Haptic(HapticTypes::HeavyImpact);
  Haptics::TransientHaptic(1.5f, 0.3f);
  Haptics::ContinuousHaptic(0.15f, 0.4f, 1.0f);
  EXPECT_TRUE(Haptics::continuousActive());
  Haptics::UpdateContinuousHaptic(0.2f, 0.4f);
  Advance(1.1);
  EXPECT_FALSE(Haptics::continuousActive()) << "ends after its duration";
  // Far longer than the test, so only StopAll can end it.
  Haptics::ContinuousHaptic(0.15f, 0.4f, 99.0f);
  Haptics::StopAll();
  EXPECT_FALSE(Haptics::continuousActive());
  Haptics::Vibrate();

  const auto& calls = Haptics::calls();
  // Init, Haptic, transient, continuous, update, continuous, StopAll and Vibrate. A continuous
  // haptic that runs out by itself adds no entry, nor do Reset and SetLogCalls.
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[0].operation, "Init");
  EXPECT_EQ(calls[1].operation, "Haptic");
  EXPECT_EQ(calls[1].type, HapticTypes::HeavyImpact);
  EXPECT_NEAR(calls[1].time - calls[0].time, 0.5, 0.02);
  EXPECT_FLOAT_EQ(calls[2].intensity, 1.0f) << "clamped to 0..1";
  EXPECT_FLOAT_EQ(calls[3].duration, 1.0f);
  EXPECT_EQ(calls[6].operation, "StopAll");
  EXPECT_EQ(calls[7].operation, "Vibrate");
  EXPECT_TRUE(log.Contains("Haptics: Haptic HeavyImpact at"));
  // The kinds keep the package's values.
  EXPECT_EQ(static_cast<int>(HapticTypes::Selection), 0);
  EXPECT_EQ(static_cast<int>(HapticTypes::Failure), 3);
  EXPECT_EQ(static_cast<int>(HapticTypes::SoftImpact), 8);
}

}  // namespace
