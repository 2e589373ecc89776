/*
 * Sound and particle components are driven here by stepping an engine by hand, then asked whether
 * they are playing and which requests they recorded. A default step lasts 1/60 s, so frame counts
 * convert directly to seconds. Audio runs on unscaled time while particles follow game time, so
 * both are tried with a time scale of 0. A table of small actions covers how a clip ends, holds or
 * is refused. Static calls such as AudioListener::SetVolume act on the current engine, which a
 * newly built engine becomes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/AudioListener.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"

namespace {
using engine::AudioClip;
using engine::AudioSource;
using engine::ParticleSystem;
using engine::PlayRequest;
using Kind = engine::PlayRequest::Kind;

struct Audio : testing::Test {
    engine::Engine e;
    // Declared after e because its initialiser creates the object in that engine. The clip lasts 1
    // s.
    AudioSource& source = e.CreateObject("Speaker")->AddComponent<AudioSource>(AudioClip{"brush", 1.0f});
    Audio() { engine::Log::SetEcho(false); }
};

// The painting surface's sound: played each frame unless it is already playing.
TEST_F(Audio, UnlessAlreadyPlayingReplaysOnlyOnceTheClipHasEnded) {
    // 150 steps are 2.5 s, so the 1 s clip starts at frames 1, 61 and 121; a fourth start would
    // need frame 181.
    for (int frame = 0; frame < 150; ++frame) {
        e.Step();
        if (!source.isPlaying()) source.Play();
    }
    ASSERT_EQ(source.requests.size(), 3u);
    EXPECT_NEAR(source.requests[1].time - source.requests[0].time, 1.0, 1e-9);
    EXPECT_EQ(source.requests[2].frame, 121u);
    EXPECT_EQ(source.requests[0].clip, "brush");
}

struct PlayingCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture and must work through
    // their two arguments.
    void (*act)(engine::Engine&, AudioSource&);
    bool playing;
};

const PlayingCase kPlaying[] = {
    {"WithinTheClip", [](engine::Engine& e, AudioSource& s) { s.Play(), e.RunFor(0.9); }, true},
    {"ClipOver", [](engine::Engine& e, AudioSource& s) { s.Play(), e.RunFor(1.0); }, false},
    {"LoopNeverEnds", [](engine::Engine& e, AudioSource& s) { s.loop = true, s.Play(), e.RunFor(30); }, true},
    {"Stopped", [](engine::Engine&, AudioSource& s) { s.Play(), s.Stop(); }, false},
    {"MutedStillPlays", [](engine::Engine& e, AudioSource& s) { s.mute = true, s.Play(), e.RunFor(0.5); }, true},
    {"RealTimeIgnoresTimeScale", [](engine::Engine& e, AudioSource& s) {
         // Game time stands still, yet the clip is over after 1 s of unscaled time.
         engine::Time::SetTimeScale(0), s.Play(), e.RunFor(1.0);
     }, false},
    {"OneShotCountsWhileItLasts", [](engine::Engine& e, AudioSource& s) {
         // The source's own clip never starts; the 2 s one-shot alone keeps isPlaying true at 1.5
         // s.
         s.PlayOneShot({"pop", 2.0f}), e.RunFor(1.5);
     }, true},
    {"ListenerPauseHoldsTheClip", [](engine::Engine& e, AudioSource& s) {
         // Only 0.5 + 0.4 = 0.9 s count towards the 1 s clip; the 5 s under the listener's pause
         // don't.
         s.Play(), e.RunFor(0.5), engine::AudioListener::SetPause(true), e.RunFor(5);
         engine::AudioListener::SetPause(false), e.RunFor(0.4);
     }, true},
    {"SourcePauseThenResume", [](engine::Engine& e, AudioSource& s) {
         // The played time is 0.5 + 0.6 = 1.1 s, past the clip's end.
         s.Play(), e.RunFor(0.5), s.Pause(), e.RunFor(5), s.UnPause(), e.RunFor(0.6);
     }, false},
    {"DisabledSourceRefuses", [](engine::Engine&, AudioSource& s) { s.SetEnabled(false), s.Play(); }, false},
    {"DeactivatingStops", [](engine::Engine&, AudioSource& s) {
         // Reactivating the object doesn't resume what deactivating stopped.
         s.Play(), s.gameObject()->SetActive(false), s.gameObject()->SetActive(true);
     }, false},
    {"EmptyClipPlaysNothing", [](engine::Engine&, AudioSource& s) { s.clip = {}, s.Play(); }, false},
};

class AudioPlaying : public testing::TestWithParam<PlayingCase> {};

TEST_P(AudioPlaying, FollowsTheClip) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    auto& s = e.CreateObject("Speaker")->AddComponent<AudioSource>(AudioClip{"brush", 1.0f});
    GetParam().act(e, s);
    EXPECT_EQ(s.isPlaying(), GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioPlaying, testing::ValuesIn(kPlaying),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Audio, RecordsEveryRequestAndWarnsWhenOff) {
    source.Play();
    source.PlayOneShot({"pop", 0.2f}, 0.5f);
    e.Step();
    source.Stop();
    source.SetEnabled(false);
    engine::Log::StartCapture();
    source.Play();
    EXPECT_TRUE(engine::Log::Contains("disabled audio source", engine::LogLevel::Warning));
    ASSERT_EQ(source.requests.size(), 4u);
    EXPECT_EQ(source.requests[1].kind, Kind::PlayOneShot);
    EXPECT_EQ(source.requests[1].clip, "pop");
    EXPECT_FLOAT_EQ(source.requests[1].volume, 0.5f);
    EXPECT_EQ(source.requests[2].kind, Kind::Stop);
    EXPECT_EQ(source.requests[2].frame, 1u);
    // A refused Play is still recorded, so the list has four entries and accepted tells the
    // refusal apart.
    EXPECT_FALSE(source.requests[3].accepted);
}

TEST_F(Audio, ListenerVolumeBelongsToItsEngine) {
    source.volume = 0.8f;
    engine::AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source.audibleVolume(), 0.4f);
    source.mute = true;
    EXPECT_FLOAT_EQ(source.audibleVolume(), 0);
    // Volume is clamped to at most 1.
    engine::AudioListener::SetVolume(7);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    {
        // From here the static listener calls reach this engine, so the 0 set below must not touch
        // e.
        engine::Engine other;
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
        engine::AudioListener::SetVolume(0);
    }
    // Without this the static call wouldn't be directed back at e, whose volume is still the
    // clamped 1.
    e.MakeCurrent();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

TEST(Particles, PlayForTheirDurationInGameTime) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    auto& ps = e.CreateObject("Confetti")->AddComponent<ParticleSystem>();
    ps.duration = 0.5f;
    ps.Play();
    e.RunFor(0.4);
    EXPECT_TRUE(ps.isPlaying());
    engine::Time::SetTimeScale(0);  // a paused game holds its particles
    e.RunFor(3);
    EXPECT_TRUE(ps.isPlaying());
    engine::Time::SetTimeScale(1);
    // 0.4 s before the hold and 0.1 s after it add up to the 0.5 s duration, which ends the
    // effect.
    e.RunFor(0.1);
    EXPECT_FALSE(ps.isPlaying());
    ps.loop = true;
    ps.Play();
    e.RunFor(10);
    EXPECT_TRUE(ps.isPlaying());
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    ps.gameObject()->SetActive(false);
    ps.Play();
    EXPECT_FALSE(ps.isPlaying());
    // Two accepted plays, one stop and the play refused on the inactive object.
    ASSERT_EQ(ps.requests.size(), 4u);
    EXPECT_EQ(ps.requests[2].kind, Kind::Stop);
    EXPECT_FALSE(ps.requests[3].accepted);
}

TEST(Particles, PlayOnAwakeStartsWhenEnabled) {
    engine::Engine e;
    auto* go = e.CreateObject("Fireworks");
    // The object is inactive while the component is added, so playOnAwake can be set before
    // anything wakes it.
    go->SetActive(false);
    auto& ps = go->AddComponent<ParticleSystem>();
    ps.playOnAwake = true;
    EXPECT_FALSE(ps.isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
}

}  // namespace
