// AudioSource: the device calls behind a scene's audio source.
#include "platform/render/AudioSource.h"

#include "platform/core/Engine.h"

namespace qb {

// Forwards playback to the engine's audio device, which is looked up again on each call and may be
// absent. awake() creates the source handle that the other calls pass along, and onDestroy()
// releases it.
QB_REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(FieldList<AudioSource>& f) {
    f("clip", &AudioSource::clip)("loop", &AudioSource::loop)("playOnAwake",
                                                              &AudioSource::playOnAwake);
    f("volume", &AudioSource::volume);
}

AudioDevice* AudioSource::device() const {
    return engine().service<AudioDevice>();
}

ClipId AudioSource::load(const AudioClip& c) const {
    // An empty path also gives ClipId{}, which play() and playOneShot() still pass to the device.
    AudioDevice* d = device();
    return d && !c.empty() ? d->loadClip(engine().assetPath(c.path).string()) : ClipId{};
}

void AudioSource::preload(const AudioClip& c) const {
    if (AudioDevice* d = device(); d && !c.empty()) d->preload(engine().assetPath(c.path).string());
}

void AudioSource::awake() {
    if (AudioDevice* d = device()) {
        source_ = d->createSource();
        d->setVolume(source_, volume);
    }
    // play() loads the clip right away, so only a clip that starts later needs preloading.
    if (!playOnAwake) preload(clip);
    if (playOnAwake) play();
}

void AudioSource::onDestroy() {
    if (AudioDevice* d = device()) d->releaseSource(source_);
}

void AudioSource::play() {
    playing_ = true;
    if (AudioDevice* d = device()) d->play(source_, load(clip), loop);
}

void AudioSource::stop() {
    playing_ = false;
    if (AudioDevice* d = device()) d->stop(source_);
}

bool AudioSource::isPlaying() const {
    const AudioDevice* d = device();
    // Without a device nothing marks the end of a clip, so one that doesn't loop counts as
    // finished at once; code waiting for its end then moves on.
    return d ? d->isPlaying(source_) : playing_ && loop;
}

void AudioSource::playOneShot(const AudioClip& oneShot) {
    if (AudioDevice* d = device()) d->playOneShot(source_, load(oneShot));
}

void AudioSource::setMute(bool muted) {
    mute_ = muted;
    if (AudioDevice* d = device()) d->setMute(source_, muted);
}

}  // namespace qb
