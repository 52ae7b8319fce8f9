// SdlAudioDevice on the dummy driver: fallback without a device, playing state, one-shots, trace.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace qb {
namespace {

// A mono 16-bit PCM WAV of a 440 Hz tone.
std::string toneWav(double seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate);
    std::string wav;
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    wav += "RIFF";
    put(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))),
            2);
    return wav;
}

class AudioDeviceTest : public ::testing::Test {
  protected:
    AudioDeviceTest() {
        log.setQuiet(true);
        trace.setRecording(true);
        useDriver("dummy");
    }
    ~AudioDeviceTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    // The device reads the driver name when it opens; a fallback earlier in this process
    // left an overriding hint that has to go first.
    static void useDriver(const char* name) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    int linesMentioning(const std::string& fragment) {
        int count = 0;
        for (const auto& line : log.lines()) count += line.find(fragment) != std::string::npos;
        return count;
    }
    // Real time on the dummy driver: a short clip ends within a few seconds.
    static bool endsWithin(SdlAudioDevice& audio, SourceId source, int milliseconds) {
        for (int waited = 0; waited < milliseconds; waited += 10) {
            if (!audio.isPlaying(source)) return true;
            SDL_Delay(10);
        }
        return false;
    }

    Log log;
    Trace trace;
    ScratchFolder folder;
    const std::string shortClip = folder.write("click.wav", toneWav(0.05));
    const std::string longClip = folder.write("music.wav", toneWav(2.0));
};

TEST_F(AudioDeviceTest, WithoutADeviceEverythingRunsSilentlyAfterOneLine) {
    useDriver("no-such-driver");
    SdlAudioDevice audio(log, trace);
    EXPECT_FALSE(audio.audible());
    EXPECT_EQ(linesMentioning("No audio device"), 1);

    const SourceId music = audio.createSource();
    const ClipId clip = audio.loadClip(longClip);
    ASSERT_TRUE(clip.valid());
    audio.play(music, clip, true);
    EXPECT_TRUE(audio.isPlaying(music));
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_EQ(linesMentioning("No audio device"), 1);
}

// The mixer opens on its own thread; sources made and set before a call waits for it have their
// volume and mute on their channels once it is open.
TEST_F(AudioDeviceTest, SourcesSetWhileTheMixerOpensHaveTheirVolumesOnceItIsOpen) {
    SdlAudioDevice audio(log, trace);
    const SourceId quiet = audio.createSource(), muted = audio.createSource();
    audio.setVolume(quiet, 0.5f);
    audio.setMute(muted, true);
    EXPECT_FALSE(audio.isPlaying(quiet));
    ASSERT_TRUE(audio.loadClip(shortClip).valid());  // waits for the mixer
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    EXPECT_FLOAT_EQ(audio.volume(quiet), 0.5f);
}

// Two games may live side by side in one process (tests do); their mixers open on two threads
// at once and close while the other may still be opening. Racing, this crashed or hung.
TEST_F(AudioDeviceTest, DevicesSideBySideOpenAndCloseTheOneMixerInTurn) {
    for (int round = 0; round < 30; ++round) {
        auto first = std::make_unique<SdlAudioDevice>(log, trace);
        SdlAudioDevice second(log, trace);
        first.reset();
        EXPECT_TRUE(second.loadClip(shortClip).valid()) << "round " << round;
    }
    EXPECT_EQ(linesMentioning("No audio device"), 0);
}

TEST_F(AudioDeviceTest, LoopingClipPlaysUntilStoppedAndOneShotsOverlapAndEnd) {
    SdlAudioDevice audio(log, trace);
    EXPECT_EQ(log.lines().size(), 0u);  // the dummy driver was asked for: nothing to report
    const SourceId music = audio.createSource(), effects = audio.createSource();
    const ClipId song = audio.loadClip(longClip), click = audio.loadClip(shortClip);
    EXPECT_EQ(audio.loadClip(longClip), song);

    audio.play(music, audio.loadClip(shortClip), true);  // shorter than the test: still loops
    audio.playOneShot(effects, click);
    EXPECT_TRUE(audio.isPlaying(effects));
    EXPECT_TRUE(endsWithin(audio, effects, 3000));
    EXPECT_TRUE(audio.isPlaying(music));

    audio.play(effects, click, false);
    EXPECT_TRUE(audio.isPlaying(effects));
    EXPECT_TRUE(endsWithin(audio, effects, 3000));

    audio.play(music, song, false);  // replaces the loop
    audio.playOneShot(music, song);
    audio.stop(music);  // its one-shots too
    EXPECT_FALSE(audio.isPlaying(music));
}

TEST_F(AudioDeviceTest, EverySoundStartedIsTracedWithItsSourceAndMute) {
    SdlAudioDevice audio(log, trace);
    const SourceId music = audio.createSource(), effects = audio.createSource();
    const ClipId song = audio.loadClip(longClip), click = audio.loadClip(shortClip);
    audio.setMute(effects, true);
    audio.play(music, song, true);
    audio.playOneShot(effects, click);
    audio.playOneShot(effects, ClipId{});  // nothing to play, nothing traced
    audio.stop(music);

    std::vector<nlohmann::json> sounds;
    for (const auto& event : trace.recorded())
        if (event["event"] == "sound") sounds.push_back(event);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]["clip"], longClip);
    EXPECT_EQ(sounds[0]["source"], music.value);
    EXPECT_EQ(sounds[0]["muted"], false);
    EXPECT_EQ(sounds[1]["clip"], shortClip);
    EXPECT_EQ(sounds[1]["source"], effects.value);
    EXPECT_EQ(sounds[1]["muted"], true);
}

TEST_F(AudioDeviceTest, MissingClipsAndSourcesBeyondTheLimitFailQuietly) {
    SdlAudioDevice audio(log, trace);
    const std::string missing = folder.path("missing.ogg");
    const std::string broken = folder.write("broken.wav", "RIFF....WAVE nonsense");
    for (const std::string& path : {missing, broken}) {
        EXPECT_FALSE(audio.loadClip(path).valid());
        EXPECT_FALSE(audio.loadClip(path).valid());
        EXPECT_EQ(linesMentioning(path), 1);
    }
    const SourceId source = audio.createSource();
    audio.play(source, audio.loadClip(missing), true);
    EXPECT_FALSE(audio.isPlaying(source));

    for (int i = 1; i < SdlAudioDevice::kMaxSources; ++i) EXPECT_TRUE(audio.createSource().valid());
    EXPECT_FALSE(audio.createSource().valid());
    EXPECT_EQ(linesMentioning("Too many audio sources"), 1);
    audio.play(SourceId{}, audio.loadClip(shortClip), true);
    EXPECT_FALSE(audio.isPlaying(SourceId{}));

    // A released source (a level's, when the level is reloaded) frees its slot for the next one.
    audio.play(source, audio.loadClip(shortClip), true);
    audio.releaseSource(source);
    EXPECT_FALSE(audio.isPlaying(source));
    const SourceId reused = audio.createSource();
    EXPECT_TRUE(reused.valid());
    EXPECT_FALSE(audio.isPlaying(reused)) << "the new source starts silent";
}

// A clip decoded ahead on a thread of its own loads as it would have: the same id on every load,
// and a file that cannot be decoded fails with one line naming the file. So does one whose preload
// is held, whether it is released before the load or not.
class PreloadTest : public AudioDeviceTest, public ::testing::WithParamInterface<int> {};
std::string holdName(const ::testing::TestParamInfo<int>& info) {
    const char* const names[] = {"NotHeld", "HeldAndReleased", "Held"};
    return names[info.param];
}
INSTANTIATE_TEST_SUITE_P(Holds, PreloadTest, ::testing::Values(0, 1, 2), holdName);
TEST_P(PreloadTest, PreloadedClipsLoadAndFailAsLoadedOnes) {
    SdlAudioDevice audio(log, trace);
    if (GetParam() > 0) audio.holdPreloads();
    const std::string broken = folder.write("broken.wav", "RIFF....WAVE nonsense");
    const std::string missing = folder.path("missing.wav");
    for (const std::string& path : {shortClip, broken, missing}) {
        audio.preload(path);
        audio.preload(path);  // a second preload of the same file waits with the first
    }
    if (GetParam() == 1) {
        EXPECT_FALSE(audio.audible());  // waits for the mixer, which a release does not
        audio.releasePreloads();
    }
    const ClipId click = audio.loadClip(shortClip);
    EXPECT_TRUE(click.valid());
    audio.preload(shortClip);  // already loaded: nothing more to decode
    EXPECT_EQ(audio.loadClip(shortClip), click);
    for (const std::string& path : {broken, missing}) {
        EXPECT_FALSE(audio.loadClip(path).valid());
        EXPECT_EQ(linesMentioning(path), 1);
    }
    EXPECT_EQ(linesMentioning("missing.wav (no such file)"), 1);
    const SourceId effects = audio.createSource();
    audio.playOneShot(effects, click);
    EXPECT_TRUE(audio.isPlaying(effects));
    audio.preload(longClip);  // still decoding when the device goes: it waits, then frees it
}

TEST_F(AudioDeviceTest, MuteAndVolumeAreKeptPerSource) {
    SdlAudioDevice audio(log, trace);
    const SourceId a = audio.createSource(), b = audio.createSource();
    audio.setMute(a, true);
    audio.setVolume(b, 1.5f);
    EXPECT_TRUE(audio.muted(a));
    EXPECT_FALSE(audio.muted(b));
    EXPECT_FLOAT_EQ(audio.volume(a), 1.0f);
    EXPECT_FLOAT_EQ(audio.volume(b), 1.0f);
    audio.setVolume(b, 0.25f);
    EXPECT_FLOAT_EQ(audio.volume(b), 0.25f);
}

}  // namespace
}  // namespace qb
