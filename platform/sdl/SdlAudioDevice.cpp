// SdlAudioDevice: mixer start-up with the dummy-driver fallback, source channels and one-shot pool.
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/base/BackgroundThread.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"

namespace qb {

namespace {
// Source channels come first and are reserved, so one-shots (channel -1) never take them.
int oneShotChannel(int pooled) {
    // Sources hold channels 0 to 15, so pool slot 0 is channel 16 and slot 15 is channel 31.
    return SdlAudioDevice::kMaxSources + pooled;
}
constexpr int kOneShotGroup = 1;

// SDL's audio and the mixer are one per process and neither guards its opening or closing:
// devices that live side by side (each opening on its own thread) take turns at both.
std::mutex& mixerTurn() {
    static std::mutex turn;
    return turn;
}
}  // namespace

// The opening thread runs a static function that touches no member, so it may start while the
// later members are still being built. Its result reaches them in settle(), on the calling thread.
SdlAudioDevice::SdlAudioDevice(Log& log, Trace& trace)
    : log_(log), trace_(trace), opening_(std::async(std::launch::async, open)) {}

SdlAudioDevice::Opened SdlAudioDevice::open() {
    const std::lock_guard turn(mixerTurn());
    Opened opened;
    opened.mixer = openMixer();
    if (!opened.mixer) {
        // Copied before the second attempt, whose own failure would replace the text.
        opened.fallback = SDL_GetError();  // this thread's own error text
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        opened.mixer = openMixer();
    }
    const char* driver = opened.mixer ? SDL_GetCurrentAudioDriver() : nullptr;
    opened.audible = driver && std::string_view(driver) != "dummy";
    if (opened.mixer) {
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(kMaxSources + kOneShotChannels);
        Mix_ReserveChannels(kMaxSources);
        // Lets playOneShot ask for the oldest sound among the pool's channels alone; both ends of
        // the range belong to the group.
        Mix_GroupChannels(oneShotChannel(0), oneShotChannel(kOneShotChannels - 1), kOneShotGroup);
        // SDL picks its sample converters on the first conversion it builds, without a lock:
        // built here first, the decoding threads never race to it (one of them could find the
        // converters marked as picked before it sees them, and fail to decode its sound).
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        SDL_AudioCVT converter;
        if (Mix_QuerySpec(&frequency, &format, &channels))
            SDL_BuildAudioCVT(&converter, AUDIO_S16SYS, 1, 22050, format,
                              static_cast<Uint8>(channels), frequency);
    }
    return opened;
}

// Runs its body once: get() leaves the future invalid, so later calls return at the first line. It
// is const, over mutable members, because audible() has to call it.
void SdlAudioDevice::settle() const {
    if (!opening_.valid()) return;
    const Opened opened = opening_.get();
    mixer_ = opened.mixer;
    audible_ = opened.audible;
    if (!opened.fallback.empty())
        log_.write("No audio device, sound is silent: " + opened.fallback);
    // setMute and setVolume do not wait for the mixer, and applyVolume does nothing while mixer_
    // is false. What they stored meanwhile reaches the channels here, so this has to follow the
    // assignment of mixer_.
    for (const Source& source : sources_)
        if (source.inUse) applyVolume(source.channel, source);
}

bool SdlAudioDevice::audible() const {
    settle();
    return audible_;
}

// Success leaves one audio start for the destructor to undo. Failure leaves none, so that a retry
// starts SDL's audio afresh and picks its driver by the new hint.
bool SdlAudioDevice::openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Comes before the lock: the opening thread needs the same mutex to finish, so waiting for it
    // with the mutex held would never end.
    settle();
    const std::lock_guard turn(mixerTurn());
    // A deferred preload has decoded nothing, and get() would decode it only to free it. A running
    // one is waited for, since it still uses the mixer and its chunk has no other owner.
    for (auto& [path, decoded] : decoding_)
        if (decoded.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
            if (Mix_Chunk* chunk = decoded.get().chunk) Mix_FreeChunk(chunk);
    if (mixer_) Mix_HaltChannel(-1);
    for (const Clip& clip : clips_)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    if (mixer_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// The mixer's error text is the decoding thread's own, so it travels with the result.
SdlAudioDevice::Decoded SdlAudioDevice::decode(const std::string& path) {
    // Converts to the format the mixer was opened with, so the mixer has to be open first. If the
    // shrinking below fails, the chunk keeps its larger buffer.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // The chunk keeps the mixer's conversion buffer, several times the sound it holds (four
    // times for a mono 22 kHz file played at 44 kHz in stereo): cut down to the sound.
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen))
            chunk->abuf = static_cast<Uint8*>(fitted);
    return {chunk, chunk ? "" : Mix_GetError()};
}

// Kept apart from decode() because the lower priority sticks to the thread that asks for it, and
// loadClip decodes on its caller's thread.
SdlAudioDevice::Decoded SdlAudioDevice::decodeInBackground(const std::string& path) {
    lowerToBackgroundPriority();
    return decode(path);
}

// While preloads are held this does not wait for the mixer. The deferred future started then does
// its work only if loadClip asks for it first, on that caller's thread, hence decode() without the
// lowered priority.
void SdlAudioDevice::preload(const std::string& path) {
    if (!holding_) settle();
    if ((!holding_ && !mixer_) || clipsByPath_.contains(path) || decoding_.contains(path)) return;
    if (holding_) held_.push_back(path);
    decoding_.emplace(path, holding_ ? std::async(std::launch::deferred, decode, path)
                                     : std::async(std::launch::async, decodeInBackground, path));
}

// Meant to be called repeatedly: holding_ stays true until a call finds the mixer's opening
// finished, and that call starts everything.
void SdlAudioDevice::releasePreloads() {
    if (!holding_) return;
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;  // still opening: a frame is not held up for it
    settle();
    holding_ = false;
    for (const std::string& path : held_) {
        auto pending = decoding_.find(path);
        // A loadClip during the hold has already taken this one.
        if (pending == decoding_.end()) continue;
        if (mixer_)
            pending->second = std::async(std::launch::async, decodeInBackground, path);
        else
            decoding_.erase(pending);  // no mixer to decode for
    }
    held_.clear();
}

// The deadline is one moment shared by all the files, not an allowance for each. Results stay in
// decoding_ for loadClip to collect.
void SdlAudioDevice::waitForPreloads(std::chrono::steady_clock::time_point deadline) const {
    for (const auto& [path, decoded] : decoding_)  // held ones are deferred: not waited for
        if (decoded.wait_until(deadline) == std::future_status::timeout) return;
}

ClipId SdlAudioDevice::loadClip(const std::string& path) {
    settle();
    // Failed paths are remembered too, with an invalid id, so a bad file is tried and logged once.
    if (auto known = clipsByPath_.find(path); known != clipsByPath_.end()) return known->second;
    Decoded decoded;
    if (auto pending = decoding_.find(path); pending != decoding_.end()) {
        // Waits for a decode in progress, or runs a held one right here.
        decoded = pending->second.get();
        decoding_.erase(pending);
    } else if (mixer_) {
        decoded = decode(path);
    }
    ClipId id;
    // Without a mixer there is nothing to decode, so the file's existence decides. The clip then
    // gets a valid id with a null chunk, which start() traces without playing.
    if (decoded.chunk || (!mixer_ && std::filesystem::is_regular_file(path))) {
        clips_.push_back({path, decoded.chunk});
        id = {static_cast<uint32_t>(clips_.size())};
    } else {
        const bool exists = std::filesystem::is_regular_file(path);
        log_.write("Sound not loaded: " + path + " (" + (exists ? decoded.error : "no such file") +
                   ")");
    }
    return clipsByPath_[path] = id;
}

SourceId SdlAudioDevice::createSource() {
    // Released slots are reused before the list grows: with three sources, releasing id 2 makes
    // the next source id 2 again, on channel 1.
    for (size_t i = 0; i < sources_.size(); ++i)
        if (!sources_[i].inUse) {
            sources_[i] = {static_cast<int>(i), false, false, 1.0f, true};
            return {static_cast<uint32_t>(i + 1)};
        }
    if (sources_.size() >= kMaxSources) {
        log_.write("Too many audio sources; this one stays silent");
        return {};
    }
    sources_.push_back({static_cast<int>(sources_.size()), false, false, 1.0f});
    return {static_cast<uint32_t>(sources_.size())};
}

void SdlAudioDevice::releaseSource(SourceId source) {
    if (!find(source)) return;
    // Has to come before the flag changes, since find() rejects a released slot and stop() would
    // then do nothing.
    stop(source);
    sources_[source.value - 1].inUse = false;
}

// Ids count from 1, so id 1 is slot 0; zero, an id past the end and a released slot give null. The
// pointer holds only until createSource grows the vector.
SdlAudioDevice::Source* SdlAudioDevice::find(SourceId source) {
    Source* found =
        source.valid() && source.value <= sources_.size() ? &sources_[source.value - 1] : nullptr;
    return found && found->inUse ? found : nullptr;
}

const SdlAudioDevice::Source* SdlAudioDevice::find(SourceId source) const {
    return const_cast<SdlAudioDevice*>(this)->find(source);
}

const SdlAudioDevice::Clip* SdlAudioDevice::find(ClipId clip) const {
    return clip.valid() && clip.value <= clips_.size() ? &clips_[clip.value - 1] : nullptr;
}

void SdlAudioDevice::play(SourceId source, ClipId clip, bool loop) {
    settle();
    Source* playing = find(source);
    const Clip* sound = find(clip);
    // Tested before the halt, so an invalid clip leaves the current sound playing.
    if (!playing || !sound) return;
    if (mixer_) Mix_HaltChannel(playing->channel);
    playing->looping = loop;
    start(source, *sound, playing->channel, loop);
}

void SdlAudioDevice::playOneShot(SourceId source, ClipId clip) {
    settle();
    const Source* owner = find(source);
    const Clip* sound = find(clip);
    if (!owner || !sound) return;
    // Stays -1 without a mixer; start() then only records the event.
    int channel = -1;
    if (mixer_) {
        for (int pooled = 0; pooled < kOneShotChannels && channel < 0; ++pooled)
            if (!Mix_Playing(oneShotChannel(pooled))) channel = oneShotChannel(pooled);
        // All busy: the oldest gives way, as a phone's mixer would drop it.
        if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
        // This entry is how stop, setMute and isPlaying find the one-shot later; a previous owner
        // loses the channel here. Channel 18, for example, is entry 2.
        if (channel >= kMaxSources) oneShotOwners_[channel - kMaxSources] = source;
    }
    start(source, *sound, channel, false);
}

void SdlAudioDevice::start(SourceId source, const Clip& clip, int channel, bool loop) {
    // Both callers have already found the source, so the result is not null.
    const Source& owner = *find(source);
    if (mixer_ && clip.chunk && channel >= 0) {
        // A channel keeps the volume of its last sound, which in the pool may be another source's,
        // so it is set before playing.
        applyVolume(channel, owner);
        Mix_PlayChannel(channel, clip.chunk, loop ? -1 : 0);
    }
    trace_.event("sound", {{"clip", clip.path}, {"source", source.value}, {"muted", owner.muted}});
}

// Muting leaves the stored volume alone, so unmuting brings it back. With SDL_mixer's maximum of
// 128, a volume of 0.5 becomes 64.
void SdlAudioDevice::applyVolume(int channel, const Source& source) const {
    if (mixer_)
        Mix_Volume(channel, source.muted
                                ? 0
                                : static_cast<int>(std::lround(source.volume * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::stop(SourceId source) {
    Source* playing = find(source);
    if (!playing) return;
    // Cleared before the mixer check, so isPlaying turns false without a mixer as well.
    playing->looping = false;
    if (!mixer_) return;
    Mix_HaltChannel(playing->channel);
    for (int pooled = 0; pooled < kOneShotChannels; ++pooled)
        if (oneShotOwners_[pooled] == source) Mix_HaltChannel(oneShotChannel(pooled));
}

bool SdlAudioDevice::isPlaying(SourceId source) const {
    const Source* playing = find(source);
    if (!playing) return false;
    // Answers without asking a channel, so a loop counts as playing even with no mixer, where
    // other clips count as finished at once.
    if (playing->looping) return true;
    if (!mixer_) return false;
    if (Mix_Playing(playing->channel)) return true;
    // An entry outlives its sound, so ownership alone does not mean the channel is still playing.
    for (int pooled = 0; pooled < kOneShotChannels; ++pooled)
        if (oneShotOwners_[pooled] == source && Mix_Playing(oneShotChannel(pooled))) return true;
    return false;
}

void SdlAudioDevice::setMute(SourceId source, bool muted) {
    if (Source* changed = find(source)) {
        changed->muted = muted;
        applyVolume(changed->channel, *changed);
        for (int pooled = 0; pooled < kOneShotChannels; ++pooled)
            if (oneShotOwners_[pooled] == source) applyVolume(oneShotChannel(pooled), *changed);
    }
}

void SdlAudioDevice::setVolume(SourceId source, float volume) {
    if (Source* changed = find(source)) {
        changed->volume = std::clamp(volume, 0.0f, 1.0f);
        // Passing the unchanged flag pushes the new volume to the source's channel and to its
        // one-shots.
        setMute(source, changed->muted);
    }
}

bool SdlAudioDevice::muted(SourceId source) const {
    const Source* found = find(source);
    return found && found->muted;
}

// An unknown or released source reads as volume 0 and, in muted(), as not muted.
float SdlAudioDevice::volume(SourceId source) const {
    const Source* found = find(source);
    return found ? found->volume : 0.0f;
}

}  // namespace qb
