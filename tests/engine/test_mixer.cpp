// Sound made in code (the synthesis helpers) and the mixer that plays it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"

namespace {

using namespace eng;
using namespace eng::synth;

constexpr double kTwoPi = 6.283185307179586;

// --- measuring a sound ---

double seconds_of(const Samples& s) { return static_cast<double>(s.size()) / kAudioRate; }

// Cuts out the stretch between two times in seconds. Both ends are clamped to the sound's length,
// so a stretch beyond the end comes out shorter or empty; from must not be greater than to.
Samples slice(const Samples& s, double from, double to) {
  const size_t a = std::min(s.size(), sample_count(from));
  const size_t b = std::min(s.size(), sample_count(to));
  return Samples(s.begin() + static_cast<std::ptrdiff_t>(a),
                 s.begin() + static_cast<std::ptrdiff_t>(b));
}

double energy(const Samples& s) {
  double e = 0;
  for (float v : s) e += static_cast<double>(v) * v;
  return e;
}

// An empty sound gives 0 instead of dividing by its size.
double rms(const Samples& s) { return s.empty() ? 0 : std::sqrt(energy(s) / s.size()); }

float peak(const Samples& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

size_t peak_index(const Samples& s) {
  size_t at = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // The strict comparison keeps the earliest of equal peaks, which matters where a test asks how
    // soon the peak comes.
    if (std::abs(s[i]) > std::abs(s[at])) at = i;
  }
  return at;
}

// Sign changes per second: high for hiss, low for rumble.
double crossings_per_second(const Samples& s) {
  // Zero counts as positive. A steady tone changes sign twice per cycle, so 440 Hz gives about
  // 880.
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n / seconds_of(s);
}

// Strength of one frequency (Goertzel), comparable between frequencies.
double strength_at(const Samples& s, double hz) {
  // a and b hold the filter's last two outputs, which build up when the sound contains the
  // frequency hz. Dividing by the length at the end lets sounds of different lengths be compared.
  const double k = 2 * std::cos(kTwoPi * hz / kAudioRate);
  double a = 0, b = 0;
  for (float v : s) {
    const double c = v + k * a - b;
    b = a, a = c;
  }
  return std::sqrt(a * a + b * b - k * a * b) / s.size();
}

// --- the building blocks ---

TEST(Synth, TonesHaveTheirPitchAndGlideToTheEnd) {
  const Samples a = tone(Wave::kSine, 1.0, 440);
  EXPECT_EQ(a.size(), static_cast<size_t>(kAudioRate));
  EXPECT_NEAR(crossings_per_second(a), 880, 4);
  EXPECT_NEAR(peak(a), 1.0, 0.01);
  for (Wave w : {Wave::kSquare, Wave::kSaw, Wave::kTriangle}) {
    // With -1 as the end pitch the tone stays at 200 Hz, hence the 400 crossings.
    EXPECT_NEAR(crossings_per_second(tone(w, 1.0, 200, -1, 0.5)), 400, 6);
    EXPECT_LE(peak(tone(w, 1.0, 200, -1, 0.5)), 0.5f);
  }
  const Samples sweep = tone(Wave::kSine, 1.0, 200, 800);
  // A glide by equal ratios from 200 to 800 Hz is at 200 * 4^0.05, about 214 Hz, in the middle of
  // the first tenth, and at about 746 Hz in the middle of the last.
  EXPECT_NEAR(crossings_per_second(slice(sweep, 0, 0.1)), 2 * 214, 30);
  EXPECT_NEAR(crossings_per_second(slice(sweep, 0.9, 1.0)), 2 * 750, 60);
}

TEST(Synth, NoiseIsRepeatableAndBrownIsDarkerThanWhite) {
  EXPECT_EQ(white_noise(0.1, 7), white_noise(0.1, 7));
  EXPECT_NE(white_noise(0.1, 7), white_noise(0.1, 8));
  const Samples white = white_noise(1.0, 3), brown = brown_noise(1.0, 3, 0.8);
  EXPECT_LE(peak(white), 1.0f);
  EXPECT_NEAR(peak(brown), 0.8, 1e-4);
  EXPECT_GT(crossings_per_second(white), 8000);
  EXPECT_LT(crossings_per_second(brown), 2000);
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
  // Every sample is 1, so after the call the samples are the envelope's own curve. The decay ends
  // at 0.3 s and the release starts at 0.8 s, which puts 0.9 s at half of the sustain level 0.5.
  Samples s(sample_count(1.0), 1.0f);
  envelope(s, Adsr{0.1, 0.2, 0.5, 0.2});
  EXPECT_NEAR(s.front(), 0, 1e-3);
  EXPECT_NEAR(s[sample_count(0.05)], 0.5, 0.01);  // half way up
  EXPECT_NEAR(s[sample_count(0.1)], 1.0, 0.01);
  EXPECT_NEAR(s[sample_count(0.5)], 0.5, 0.01);   // sustain
  EXPECT_NEAR(s[sample_count(0.9)], 0.25, 0.01);  // half way down the release
  EXPECT_NEAR(s.back(), 0, 1e-3);
  // Decay is steep first, like a struck object.
  EXPECT_LT(s[sample_count(0.14)], 0.5 + 0.5 * 0.6);

  Samples short_one(sample_count(0.1), 1.0f);  // shorter than its envelope
  envelope(short_one, Adsr{0.1, 0.2, 0.5, 0.2});
  EXPECT_NEAR(short_one.back(), 0, 0.01);
  EXPECT_GT(peak(short_one), 0.5f);
}

TEST(Synth, LowPassKeepsLowsAndCutsHighs) {
  Samples low = tone(Wave::kSine, 0.5, 100), high = tone(Wave::kSine, 0.5, 5000);
  low_pass(low, 500);
  low_pass(high, 500);
  // A full sine has an rms of about 0.707, so 0.65 allows the low tone only a small loss. The
  // first 0.1 s is left out to let the filter settle.
  EXPECT_GT(rms(slice(low, 0.1, 0.5)), 0.65);
  EXPECT_LT(rms(slice(high, 0.1, 0.5)), 0.03);
}

TEST(Synth, MixConcatAndNormaliseCombineParts) {
  const Samples a(100, 0.25f), b(50, 0.5f);
  const Samples m = mix({a, b});
  ASSERT_EQ(m.size(), 100u);
  EXPECT_FLOAT_EQ(m[10], 0.75f);
  EXPECT_FLOAT_EQ(m[60], 0.25f);
  const Samples c = concat({a, b});
  ASSERT_EQ(c.size(), 150u);
  EXPECT_FLOAT_EQ(c[99], 0.25f);
  EXPECT_FLOAT_EQ(c[100], 0.5f);
  Samples late = a;
  // The second part starts at sample 90 and is 50 long, so the sound grows from 100 to 140
  // samples. At sample 95 the sum is 0.25 + 2 * 0.5 = 1.25; mixing does not limit it.
  mix_into(late, b, 90.0 / kAudioRate, 2);
  ASSERT_EQ(late.size(), 140u);
  EXPECT_FLOAT_EQ(late[95], 1.25f);
  Samples n = c;
  normalise(n, 0.9);
  EXPECT_FLOAT_EQ(peak(n), 0.9f);
  Samples quiet(10, 0.0f);
  // Silence has a peak of 0, and scaling by its inverse would not give usable samples; it must
  // stay silent.
  normalise(quiet);
  EXPECT_EQ(peak(quiet), 0.0f);
}

// --- recognisable sounds from the blocks ---

Samples gunshot() {
  // A sustain of 0 lets the noise die away within its decay. The thump has its own envelope, so
  // the two parts fade at different speeds before they are mixed.
  Samples crack = white_noise(0.3, 11);
  envelope(crack, Adsr{0.001, 0.12, 0, 0});
  low_pass(crack, 7000);
  Samples thump = tone(Wave::kSine, 0.08, 150, 50);
  envelope(thump, Adsr{0.001, 0.07, 0, 0});
  Samples s = mix({crack, thump});
  normalise(s);
  return s;
}

Samples explosion() {
  Samples rumble = brown_noise(1.6, 5);
  low_pass(rumble, 400);
  Samples boom = tone(Wave::kSine, 0.8, 60, 30);
  Samples s = mix({rumble, boom});
  // A single envelope over the finished mix makes rumble and boom swell and fade together.
  // normalise comes last because filter and envelope both change the peak.
  envelope(s, Adsr{0.015, 1.3, 0, 0.2});
  normalise(s);
  return s;
}

Samples click() {
  Samples tick = tone(Wave::kSquare, 0.012, 1800, 1200, 0.6);
  // The noise covers only the first 4 of the 12 ms, which roughens the start and leaves the rest
  // to the falling tone.
  mix_into(tick, white_noise(0.004, 2, 0.4));
  envelope(tick, Adsr{0.0005, 0.011, 0, 0});
  normalise(tick, 0.7);
  return tick;
}

Samples cash_register() {
  Samples ka = mix({white_noise(0.04, 9, 0.5), tone(Wave::kSquare, 0.04, 900, 700, 0.3)});
  envelope(ka, Adsr{0.001, 0.035, 0, 0});
  Samples ching = mix({tone(Wave::kSine, 0.7, 2093, -1, 0.6), tone(Wave::kSine, 0.7, 1568, -1, 0.4),
                       tone(Wave::kSine, 0.7, 4186, -1, 0.15)});
  envelope(ching, Adsr{0.002, 0.6, 0, 0.08});
  // The bells start at 0.04 + 0.02 = 0.06 s. The test below listens from 0.07 s for that reason,
  // clear of the clunk and the gap.
  Samples s = concat({ka, silence(0.02), ching});
  normalise(s);
  return s;
}

TEST(SynthSounds, GunshotIsABroadbandBurstThatDiesFast) {
  const Samples s = gunshot();
  EXPECT_LT(peak_index(s), sample_count(0.01));
  // At least 85% of the energy has to fall in the first fifth of the 0.3 s.
  EXPECT_GT(energy(slice(s, 0, 0.06)), 0.85 * energy(s));
  EXPECT_GT(crossings_per_second(slice(s, 0, 0.03)), 3000);
  EXPECT_LT(rms(slice(s, 0.2, 0.3)), 0.02);
}

TEST(SynthSounds, ExplosionIsALongLowBoom) {
  const Samples s = explosion();
  EXPECT_NEAR(seconds_of(s), 1.6, 0.01);
  EXPECT_GT(strength_at(s, 60), 10 * strength_at(s, 3000));
  EXPECT_LT(crossings_per_second(s), 600);
  EXPECT_GT(rms(slice(s, 0.5, 0.7)), 0.03);  // still rolling half a second in
  EXPECT_LT(rms(slice(s, 0.5, 0.7)), rms(slice(s, 0, 0.2)));
}

TEST(SynthSounds, ClickIsShortAndSharp) {
  const Samples s = click();
  EXPECT_LE(seconds_of(s), 0.015);
  EXPECT_NEAR(peak(s), 0.7, 1e-4);
  EXPECT_LT(peak_index(s), sample_count(0.004));
  EXPECT_LT(std::abs(s.back()), 0.05);
}

TEST(SynthSounds, CashRegisterRingsTwoBellNotesAfterTheKa) {
  const Samples s = cash_register();
  const Samples ka = slice(s, 0, 0.04), ching = slice(s, 0.07, 0.5);
  EXPECT_GT(crossings_per_second(ka), 3000);  // a noisy mechanical clunk
  for (double note : {2093.0, 1568.0}) {
    // 1000 and 3000 Hz belong to none of the bell tones, so they serve as the background that each
    // note must stand out from.
    EXPECT_GT(strength_at(ching, note), 10 * strength_at(ching, 1000)) << note;
    EXPECT_GT(strength_at(ching, note), 10 * strength_at(ching, 3000)) << note;
  }
  EXPECT_GT(rms(slice(s, 0.3, 0.4)), 0.02);  // it rings on
}

// --- the mixer ---

int add_sound(const std::string& name, Samples samples, int* synth_calls = nullptr) {
  // The samples are copied into the function, because the sound may be made after add_sound has
  // returned. synth_calls is kept as a bare pointer, so the counter must live as long as the sound
  // can still be made.
  return Sounds::add(SoundDef{name, seconds_of(samples), [samples, synth_calls] {
                                if (synth_calls) ++*synth_calls;
                                return samples;
                              }});
}

Samples run(Mixer& m, int n) {
  Samples out(static_cast<size_t>(n), 9.0f);  // the mixer must overwrite every sample
  m.mix(out.data(), n);
  return out;
}

TEST(Mixer, SumsVoicesAndEndsOneShots) {
  Mixer m;
  int calls = 0;
  const int quarter = add_sound("test_mixer_quarter", Samples(10, 0.25f), &calls);
  const int tenth = add_sound("test_mixer_tenth", Samples(30, 0.1f));
  EXPECT_FLOAT_EQ(run(m, 4)[0], 0.0f);  // silence with nothing playing
  m.start(quarter, false, 1);
  m.start(quarter, false, 1);
  m.start(tenth, false, 1);
  EXPECT_EQ(calls, 1);  // synthesised once, then cached
  EXPECT_EQ(m.voice_count(), 3);
  const Samples out = run(m, 20);
  // While all three voices play the sum is 0.25 + 0.25 + 0.1. Both quarters end after 10 samples,
  // which leaves 0.1 from sample 10 on. The last voice has 30 samples and only 20 are used up, so
  // it is still counted.
  EXPECT_NEAR(out[0], 0.6, 1e-6);
  EXPECT_NEAR(out[9], 0.6, 1e-6);
  EXPECT_NEAR(out[10], 0.1, 1e-6);
  EXPECT_EQ(m.voice_count(), 1);
  m.stop(tenth);
  EXPECT_EQ(m.voice_count(), 0);
  EXPECT_FLOAT_EQ(run(m, 4)[0], 0.0f);
}

TEST(Mixer, LoopsWrapUntilStopped) {
  Mixer m;
  const int s = add_sound("test_mixer_loop", {0.1f, 0.2f, 0.3f, 0.4f});
  const int other = add_sound("test_mixer_other", Samples(100, 0.05f));
  m.start(s, true, 1);
  m.start(other, false, 1);
  Samples out = run(m, 10);
  const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(out[i], expected[i] + 0.05f, 1e-6) << i;
  // Runs far past the 100 samples of the other sound, so only the loop can remain.
  run(m, 1000);
  EXPECT_EQ(m.voice_count(), 1);
  m.stop_all();
  EXPECT_EQ(m.voice_count(), 0);
}

TEST(Mixer, PitchResamples) {
  Mixer m;
  Samples ramp(100);
  // The ramp gives each sample a value of its own, so an output shows which position it was read
  // from. It stays below 0.5, where soft_clip changes nothing.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 200;
  const int s = add_sound("test_mixer_ramp", ramp);
  m.start(s, false, 2);
  Samples out = run(m, 60);
  EXPECT_NEAR(out[10], ramp[20], 1e-6);
  // Output 49 reads position 98, and output 50 would need position 100, just past the end.
  EXPECT_NEAR(out[49], ramp[98], 1e-6);
  EXPECT_EQ(out[55], 0.0f);  // twice as fast: over after 50
  m.start(s, false, 1);
  run(m, 10);
  m.set_pitch(s, 0.5);  // from sample 10 on, half speed: halfway points
  out = run(m, 3);
  EXPECT_NEAR(out[0], ramp[10], 1e-6);
  EXPECT_NEAR(out[1], (ramp[10] + ramp[11]) / 2, 1e-6);
  EXPECT_NEAR(out[2], ramp[11], 1e-6);
}

TEST(Mixer, LoudSumsAreSoftClipped) {
  // Levels up to 0.8 pass unchanged. Above that the curve bends, still rising but never beyond 1,
  // and it treats both signs alike.
  EXPECT_FLOAT_EQ(soft_clip(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(soft_clip(-0.8f), -0.8f);
  EXPECT_GT(soft_clip(0.9f), 0.85f);
  EXPECT_LT(soft_clip(0.9f), 0.9f);
  EXPECT_LE(soft_clip(50.0f), 1.0f);
  EXPECT_FLOAT_EQ(soft_clip(-3.0f), -soft_clip(3.0f));
  EXPECT_LT(soft_clip(1.5f), soft_clip(2.0f));

  Mixer m;
  const int loud = add_sound("test_mixer_loud", Samples(50, 0.9f));
  for (int i = 0; i < 4; ++i) m.start(loud, false, 1);
  const Samples out = run(m, 10);
  // Four voices of 0.9 add up to 3.6, so the output has to be close to full level without passing
  // it.
  EXPECT_GT(out[0], 0.95f);
  EXPECT_LE(out[0], 1.0f);
}

TEST(Mixer, ManyShotsMakeRoomButKeepLoops) {
  Mixer m;
  const int music = add_sound("test_mixer_music", Samples(100, 0.01f));
  const int shot = add_sound("test_mixer_shot", Samples(1000, 0.01f));
  // The loop starts first and is thus the oldest voice: making room by simply dropping the oldest
  // would lose it to the shots that follow.
  m.start(music, true, 1);
  for (int i = 0; i < 3 * Mixer::kMaxVoices; ++i) m.start(shot, false, 1);
  EXPECT_EQ(m.voice_count(), Mixer::kMaxVoices);
  m.stop(shot);
  EXPECT_EQ(m.voice_count(), 1);
  EXPECT_NEAR(run(m, 4)[0], 0.01, 1e-6);
}

TEST(Mixer, BadIdsAndSilentSoundsAreIgnored) {
  Mixer m;
  m.start(-1, false, 1);
  m.start(1 << 20, false, 1);
  m.start(add_sound("test_mixer_empty", {}), false, 1);
  Sounds::add(SoundDef{"test_mixer_nosynth", 0.1, nullptr});
  m.start(Sounds::find("test_mixer_nosynth"), false, 1);
  EXPECT_EQ(m.voice_count(), 0);
  // These calls need no check of their own; they only have to return without harm for ids that
  // name no sound.
  m.set_pitch(-1, 2);
  m.stop(1 << 20);
}

// The device thread mixes while the game starts and stops sounds.
TEST(Mixer, GameAndDeviceThreadsCanRunTogether) {
  Mixer m;
  const int s = add_sound("test_mixer_busy", Samples(300, 0.01f));
  std::atomic<bool> stop{false};
  // The thread uses m and stop by reference, so it has to be joined before either goes out of
  // scope.
  std::thread device([&] {
    Samples buf(256);
    while (!stop) m.mix(buf.data(), static_cast<int>(buf.size()));
  });
  for (int i = 0; i < 2000; ++i) {
    // Every seventh start is a loop, and the pitches go round 1, 1.5 and 2, so starts, stops and
    // pitch changes meet voices in many states.
    m.start(s, i % 7 == 0, 1 + (i % 3) * 0.5);
    if (i % 5 == 0) m.stop(s);
    if (i % 11 == 0) m.set_pitch(s, 0.7);
    if (i % 97 == 0) m.stop_all();
  }
  // Must come before join, which would otherwise wait forever for the mixing loop.
  stop = true;
  device.join();
  EXPECT_LE(m.voice_count(), Mixer::kMaxVoices);
}

TEST(Mixer, PlaysThroughSdlsDummyDevice) {
  // Set before open, because SDL picks its audio driver when audio is started. The dummy driver
  // needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Mixer m;
  std::string why;
  ASSERT_TRUE(m.open(&why)) << why;
  EXPECT_TRUE(m.is_open());
  // The sound lasts 0.05 s, while the wait below allows 500 pauses of 10 ms, about 5 s, so a slow
  // machine does not fail the test.
  m.start(add_sound("test_mixer_device", Samples(sample_count(0.05), 0.1f)), false, 1);
  // The device thread consumes the sound; wait (generously) for it to end.
  for (int i = 0; i < 500 && m.voice_count() > 0; ++i) SDL_Delay(10);
  EXPECT_EQ(m.voice_count(), 0);
  m.close();
  EXPECT_FALSE(m.is_open());
}

}  // namespace
