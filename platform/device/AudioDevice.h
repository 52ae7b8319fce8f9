// AudioDevice: clips played on audio sources, as the engine's audio sources drive them.
#pragma once

#include <cstdint>
#include <string>

namespace qb {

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

// A source plays one clip at a time; one-shots overlap it and follow the source's mute, volume
// and stop.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    virtual bool audible() const = 0;  // false when nothing can be heard

    // Loaded once per path; a missing or broken file: one log line, an invalid id.
    virtual ClipId loadClip(const std::string& path) = 0;
    // Starts decoding the file away from the caller's thread, so its later loadClip (in a frame)
    // does not wait for it: a no-op where loading costs nothing.
    virtual void preload(const std::string& path) { (void)path; }

    // Invalid after one log line once the device has no source left.
    virtual SourceId createSource() = 0;
    // Stops the source and frees it for a later createSource; the id becomes invalid.
    virtual void releaseSource(SourceId source) = 0;
    // Replaces what the source plays. A looping clip plays until stop().
    virtual void play(SourceId source, ClipId clip, bool loop) = 0;
    // Plays over the source's clip without interrupting it.
    virtual void playOneShot(SourceId source, ClipId clip) = 0;
    virtual void stop(SourceId source) = 0;  // its clip and its one-shots
    // The source's clip or one of its one-shots is sounding (a looping clip: until stopped).
    virtual bool isPlaying(SourceId source) const = 0;
    virtual void setMute(SourceId source, bool muted) = 0;
    virtual void setVolume(SourceId source, float volume) = 0;  // 0..1
    virtual bool muted(SourceId source) const = 0;
    virtual float volume(SourceId source) const = 0;
};

}  // namespace qb
