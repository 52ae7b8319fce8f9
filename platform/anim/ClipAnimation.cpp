// ClipAnimation: loading the clip, finding its targets and posing them each frame.
#include "platform/anim/ClipAnimation.h"

#include "platform/anim/AnimationFiles.h"
#include "platform/core/Engine.h"

namespace qb {

// Registered by hand: scenes name the component "Animation", not after the class.
static const bool ClipAnimationRegistered = ComponentRegistry::add<ClipAnimation>("Animation");

void ClipAnimation::describe(FieldList<ClipAnimation>& f) {
    f("clip", &ClipAnimation::clipFile_)("clips", &ClipAnimation::clips_);
    f("playAutomatically", &ClipAnimation::playAutomatically_);
    f("loop", &ClipAnimation::loop_);
}

// Each enabling starts the clip again from time 0 instead of resuming it.
void ClipAnimation::onEnable() {
    if (playAutomatically_) play();
}

// Tries the current file once. The flag is set before anything can fail, so repeated play() calls
// after a failure return false without logging again; setClip() clears it to allow a new attempt.
bool ClipAnimation::load() {
    if (loadTried_) return clip_ != nullptr;
    loadTried_ = true;
    const std::string who = "Animation on '" + gameObject().path() + "': ";
    if (clipFile_.empty()) {
        engine().log().write(who + "no clip file set");
        return false;
    }
    std::string error;
    clip_ = AnimationFiles::clip(engine().assetPath(clipFile_), error);
    if (!clip_) engine().log().write(who + error);
    return clip_ != nullptr;
}

bool ClipAnimation::setClip(const std::string& name) {
    const auto named = clips_.find(name);
    if (named == clips_.end()) {
        if (reportedNames_.insert(name).second)
            engine().log().write("Animation on '" + gameObject().path() + "': no clip named '" +
                                 name + "'");
        return false;
    }
    // Playback must stop before clip_ is cleared, because update() poses through clip_ whenever
    // playing_ is set. The new file is not read until the next play().
    playing_ = false;
    clipFile_ = named->second;
    clip_ = nullptr;
    loadTried_ = false;
    return true;
}

void ClipAnimation::play() {
    if (!load()) return;
    // A loop value from the scene wins, even when it is false; the clip's own setting counts only
    // when the field was left out.
    playhead_.restart(clip_->duration, loop_.value_or(clip_->loop));
    playing_ = true;
    applyPose();
}

void ClipAnimation::stop() {
    playing_ = false;
}

void ClipAnimation::update() {
    if (!playing_) return;
    // The rate scales the time step: a frame of 0.1 s at speed 2 moves the playhead 0.2 s. At
    // speed 0 it stays put, yet the pose is still applied each frame.
    playhead_.advance(engine().clock().deltaTime() * speed_);
    applyPose();
    // Tested after posing, so a clip that does not loop shows its final pose before it stops.
    if (playhead_.complete()) playing_ = false;
}

void ClipAnimation::applyPose() {
    const double t = playhead_.time();
    for (const auto& [path, tracks] : clip_->tracks) {
        GameObject* object = target(path);
        if (!object) continue;
        // The one Pose object serves every target in turn; without this reset, channels marked for
        // the previous target would carry over to the next.
        pose_.channels = 0;
        tracks.sample(t, pose_);
        pose_.applyTo(*object);
    }
}

// Walks down one path segment at a time: "Child/Sub" finds "Child", then "Sub" below it. An empty
// path skips the loop and yields this object. A missing segment ends the walk with null, logged
// once per path.
GameObject* ClipAnimation::target(const std::string& path) {
    // Looked up every frame: game code may destroy or replace the objects below.
    GameObject* object = &gameObject();
    std::string_view rest = path;
    while (object && !rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        object = object->findChild(segment);
    }
    if (!object && reportedTargets_.insert(path).second)
        engine().log().write("Animation on '" + gameObject().path() + "': " + clipFile_ +
                             " animates '" + path + "', which is not there");
    return object;
}

}  // namespace qb
