// SdlAudioDevice: WAV/OGG clips played on audio sources through SDL_mixer; silent when there is
// no sound card.
#pragma once

#include <array>
#include <chrono>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/device/AudioDevice.h"

struct Mix_Chunk;

namespace qb {

class Log;
class Trace;

// Each source owns a mixer channel for its clip; one-shots overlap on a shared pool of channels
// and follow their source's mute, volume and stop. Without a sound card the mixer runs on SDL's
// dummy driver (one log line): every call behaves the same, nothing is heard. Every sound
// started is a trace event {"event":"sound","clip":path,"source":id,"muted":bool}.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kMaxSources = 16;
    static constexpr int kOneShotChannels = 16;

    SdlAudioDevice(Log& log, Trace& trace);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // The mixer opens on a thread of its own (a sound server that is not there can take a tenth
    // of a second to give up on): the first call that needs it waits for it.
    bool audible() const override;  // false on the dummy driver too

    ClipId loadClip(const std::string& path) override;
    // Decodes on a thread of its own; loadClip of the path takes (or waits for) the result.
    void preload(const std::string& path) override;
    // Preloads wait until released (a loadClip meanwhile decodes its file at once): the first
    // frame is not shared with decoding threads on a single core.
    void holdPreloads() { holding_ = true; }
    // Starts the held preloads once the mixer is open; until then each call returns at once.
    void releasePreloads();
    // Returns once every started preload is decoded, or at the deadline.
    void waitForPreloads(std::chrono::steady_clock::time_point deadline) const;
    // Invalid after one log line once kMaxSources exist.
    SourceId createSource() override;
    void releaseSource(SourceId source) override;
    void play(SourceId source, ClipId clip, bool loop) override;
    void playOneShot(SourceId source, ClipId clip) override;
    void stop(SourceId source) override;
    bool isPlaying(SourceId source) const override;
    void setMute(SourceId source, bool muted) override;
    void setVolume(SourceId source, float volume) override;
    bool muted(SourceId source) const override;
    float volume(SourceId source) const override;

  private:
    struct Clip {
        std::string path;
        Mix_Chunk* chunk = nullptr;  // null when there is no mixer to decode for
    };
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string error;  // why chunk is null
    };
    struct Source {
        int channel = 0;
        bool looping = false;  // a looping clip was started and not stopped
        bool muted = false;
        float volume = 1;
        bool inUse = true;  // false once released: the slot and its channel wait for a new source
    };

    struct Opened {
        bool mixer = false;
        bool audible = false;
        std::string fallback;  // why the dummy driver took over, if it did
    };
    static Opened open();
    static bool openMixer();
    // Waits for the mixer to be open and gives the sources made meanwhile their volumes.
    void settle() const;
    static Decoded decode(const std::string& path);
    static Decoded decodeInBackground(const std::string& path);  // on a thread of its own
    Source* find(SourceId source);
    const Source* find(SourceId source) const;
    const Clip* find(ClipId clip) const;
    void start(SourceId source, const Clip& clip, int channel, bool loop);
    void applyVolume(int channel, const Source& source) const;

    Log& log_;
    Trace& trace_;
    mutable std::future<Opened> opening_;
    mutable bool mixer_ = false;  // false until settled
    mutable bool audible_ = false;
    std::vector<Clip> clips_;  // id - 1
    std::unordered_map<std::string, ClipId> clipsByPath_;
    std::unordered_map<std::string, std::future<Decoded>> decoding_;  // preloads not yet taken
    bool holding_ = false;
    std::vector<std::string> held_;  // preloads waiting for releasePreloads
    std::vector<Source> sources_;    // id - 1
    std::array<SourceId, kOneShotChannels> oneShotOwners_{};
};

}  // namespace qb
