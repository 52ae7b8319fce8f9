// AudioDevice: WAV/OGG clips played on audio sources through SDL_mixer; silent when there is no
// device.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace qb {

class Log;
class Trace;

struct ClipId {
    uint32_t value = 0;  // 0: a clip that did not load; playing it does nothing
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const ClipId&) const = default;
};

struct SourceId {
    uint32_t value = 0;
    constexpr bool valid() const { return value != 0; }
    constexpr bool operator==(const SourceId&) const = default;
};

// Each source owns a mixer channel for its clip; one-shots overlap on a shared pool of channels
// and follow their source's mute, volume and stop. Without a sound card the mixer runs on SDL's
// dummy driver (one log line): every call behaves the same, nothing is heard. Every sound
// started is a trace event {"event":"sound","clip":path,"source":id,"muted":bool}.
class AudioDevice {
  public:
    static constexpr int kMaxSources = 16;
    static constexpr int kOneShotChannels = 16;

    AudioDevice(Log& log, Trace& trace);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool audible() const { return audible_; }  // false on the dummy driver or without a mixer

    // Loaded once per path; a missing or broken file: one log line, an invalid id.
    ClipId loadClip(const std::string& path);

    // Invalid after one log line once kMaxSources exist.
    SourceId createSource();
    // Stops the source and frees its channel for a later createSource; the id becomes invalid.
    void releaseSource(SourceId source);
    // Replaces what the source plays. A looping clip plays until stop().
    void play(SourceId source, ClipId clip, bool loop);
    // Plays over the source's clip without interrupting it.
    void playOneShot(SourceId source, ClipId clip);
    void stop(SourceId source);  // its clip and its one-shots
    // The source's clip or one of its one-shots is sounding (a looping clip: until stopped).
    bool isPlaying(SourceId source) const;
    void setMute(SourceId source, bool muted);
    void setVolume(SourceId source, float volume);  // 0..1
    bool muted(SourceId source) const;
    float volume(SourceId source) const;

  private:
    struct Clip {
        std::string path;
        Mix_Chunk* chunk = nullptr;  // null when there is no mixer to decode for
    };
    struct Source {
        int channel = 0;
        bool looping = false;  // a looping clip was started and not stopped
        bool muted = false;
        float volume = 1;
        bool inUse = true;  // false once released: the slot and its channel wait for a new source
    };

    bool openMixer();
    Source* find(SourceId source);
    const Source* find(SourceId source) const;
    const Clip* find(ClipId clip) const;
    void start(SourceId source, const Clip& clip, int channel, bool loop);
    void applyVolume(int channel, const Source& source);

    Log& log_;
    Trace& trace_;
    bool mixer_ = false;
    bool audible_ = false;
    std::vector<Clip> clips_;  // id - 1
    std::unordered_map<std::string, ClipId> clipsByPath_;
    std::vector<Source> sources_;  // id - 1
    std::array<SourceId, kOneShotChannels> oneShotOwners_{};
};

}  // namespace qb
