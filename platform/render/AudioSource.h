// AudioSource: plays a clip (looping or not) and one-shots, with mute and volume.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/device/AudioDevice.h"
#include "platform/render/AudioClip.h"

namespace qb {

// Without an audio device service every call is silent and isPlaying() follows play/stop.
class AudioSource : public Component {
  public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;

    static void describe(FieldList<AudioSource>& f);

    void play();
    void stop();
    bool isPlaying() const;
    void playOneShot(const AudioClip& oneShot);
    // Decodes a clip this source will play ahead of time (its own clip is preloaded on awake).
    void preload(const AudioClip& c) const;
    bool mute() const { return mute_; }
    void setMute(bool muted);

    void awake() override;
    void onDestroy() override;

  private:
    AudioDevice* device() const;
    ClipId load(const AudioClip& c) const;
    SourceId source_{};
    bool mute_ = false;
    bool playing_ = false;  // for the silent form
};

}  // namespace qb
