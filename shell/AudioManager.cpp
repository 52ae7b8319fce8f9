// AudioManager: one-shots on the effects source, music started once, haptics read before each
// pulse.
#include "shell/AudioManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Haptics.h"
#include "shell/PuzzleManager.h"

// Plays the game's sounds and haptic pulses for callers that reach it through the static pointer,
// set in awake() and cleared on destruction. Clips go through playOneShot() and haptics through
// pulse(); each does nothing when its source, its service or the player's consent is absent, so
// callers check only the pointer.
AudioManager* AudioManager::manager = nullptr;
QB_REGISTER_COMPONENT(AudioManager);

void AudioManager::describe(qb::FieldList<AudioManager>& f) {
    f("MusicAudioSource", &AudioManager::MusicAudioSource)("SoundAudioSource",
                                                           &AudioManager::SoundAudioSource);
    f("clip_win", &AudioManager::clip_win)("clip_complete", &AudioManager::clip_complete);
    f("clip_Button", &AudioManager::clip_Button);
}

void AudioManager::start() {
    if (SoundAudioSource)
        for (const qb::AudioClip* clip : {&clip_win, &clip_complete, &clip_Button})
            SoundAudioSource->preload(*clip);
}

void AudioManager::onDestroy() {
    // Another instance may have taken the pointer since; then it stays.
    if (manager == this) manager = nullptr;
}

void AudioManager::pulse(qb::HapticPattern pattern) {
    if (PuzzleManager::manager && PuzzleManager::manager->canHaptic())
        if (auto* haptics = engine().service<qb::Haptics>()) haptics->pulse(pattern);
}

void AudioManager::playOneShot(const qb::AudioClip& clip) {
    if (SoundAudioSource) SoundAudioSource->playOneShot(clip);
}

void AudioManager::StartMusic() {
    // GameManager::start() calls this for each level screen, and music that is already playing
    // must not restart.
    if (MusicAudioSource && !MusicAudioSource->isPlaying()) MusicAudioSource->play();
}

void AudioManager::PlayBtnSound() {
    playOneShot(clip_Button);
    pulse(qb::HapticPattern::Button);
}

// Pulses at 0, 0.4 and 0.8 s, the spacing at which ShowWinPanel() reveals its stars; change both
// together.
qb::Sequence AudioManager::PlayStarsound() {
    pulse(qb::HapticPattern::Star);
    co_await qb::wait(0.4);
    pulse(qb::HapticPattern::Star);
    co_await qb::wait(0.4);
    pulse(qb::HapticPattern::Star);
}

void AudioManager::PlayWinSound() {
    playOneShot(clip_complete);
}

void AudioManager::PlayCompleteSound() {
    playOneShot(clip_win);
    pulse(qb::HapticPattern::Heavy);
}
