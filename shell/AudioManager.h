// AudioManager: the game's music and sound-effect sources, its fixed sounds and the haptics that go
// with them.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Haptics.h"
#include "platform/render/AudioSource.h"

class AudioManager : public qb::Component {
  public:
    static AudioManager* manager;

    qb::AudioSource* MusicAudioSource = nullptr;
    qb::AudioSource* SoundAudioSource = nullptr;
    qb::AudioClip clip_win;       // the level-solved moment (PlayCompleteSound)
    qb::AudioClip clip_complete;  // the opening of the win panel (PlayWinSound)
    qb::AudioClip clip_Button;

    static void describe(qb::FieldList<AudioManager>& f);

    void StartMusic();
    void PlayBtnSound();
    qb::Sequence PlayStarsound();
    void PlayWinSound();
    void PlayCompleteSound();

    void awake() override { manager = this; }
    // The fixed sounds are decoded while the splash shows, not on their first play.
    void start() override;
    void onDestroy() override;

  private:
    void pulse(qb::HapticPattern pattern);
    void playOneShot(const qb::AudioClip& clip);
};
