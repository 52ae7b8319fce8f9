// SkeletonAnimation: building the part objects and posing them from the current animation.
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>

#include "platform/anim/AnimationFiles.h"
#include "platform/core/Engine.h"

namespace qb {

// Builds one object per skeleton part and poses them all from a single playhead. Parts, tracks and
// setup poses share the skeleton's part order, so one index serves all three. Starting an
// animation picks its tracks and restarts the playhead; each update advances the time and poses
// again. Without a skeleton the part list stays empty and the loops over it do nothing.
QB_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::describe(FieldList<SkeletonAnimation>& f) {
    f("skeleton", &SkeletonAnimation::skeletonFile_)("animation", &SkeletonAnimation::animation_);
    f("loop", &SkeletonAnimation::loop_)("timeScale", &SkeletonAnimation::timeScale_);
    f("flipX", &SkeletonAnimation::flipX_)("sortingOrder", &SkeletonAnimation::sortingOrder_);
    f("maskInteraction", &SkeletonAnimation::maskInteraction_);
}

void SkeletonAnimation::awake() {
    build();
    // The start name is taken out of animation_, which setAnimation fills again only if the clip
    // exists. An unknown start name thus leaves animationName() empty.
    const std::string start = std::move(animation_);
    animation_.clear();
    if (!start.empty()) {
        // A "loop" given in the scene, even false, overrides the clip's own setting.
        if (loop_)
            setAnimation(start, *loop_);
        else
            setAnimation(start);
    }
    // With no animation started, the parts still need their setup pose.
    if (!current_) applyPose();
}

void SkeletonAnimation::build() {
    const std::string who = "SkeletonAnimation on '" + gameObject().path() + "': ";
    if (skeletonFile_.empty()) {
        engine().log().write(who + "no skeleton file set");
        return;
    }
    std::string error;
    skeleton_ = AnimationFiles::skeleton(engine().assetPath(skeletonFile_), error);
    if (!skeleton_) {
        engine().log().write(who + error);
        return;
    }
    parts_.reserve(skeleton_->parts.size());
    for (const Skeleton::Part& part : skeleton_->parts) {
        // A parent's index is below its child's, so its entry in parts_ already exists here.
        Transform* parent =
            part.parent < 0 ? &transform() : &parts_[part.parent].object->transform();
        GameObject& object = engine().createObject(part.name, parent);
        auto* renderer = object.addComponent<SpriteRenderer>();
        // A sortingOrder of 10 and a part order of 3 draw at 13.
        renderer->sortingOrder = sortingOrder_ + part.order;
        renderer->maskInteraction = maskInteraction_;
        renderer->flipX = flipX_;
        parts_.push_back({&object, renderer});
    }
    // One null per part lets applyPose index this list before any animation has started.
    currentTracks_.assign(parts_.size(), nullptr);
}

void SkeletonAnimation::setAnimation(const std::string& name) {
    const AnimationClip* clip = skeleton_ ? skeleton_->animation(name) : nullptr;
    // The true for an unknown name has no effect, because the other overload returns before using
    // it.
    setAnimation(name, clip ? clip->loop : true);
}

void SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    if (!skeleton_) return;  // the missing skeleton has been reported
    const AnimationClip* clip = skeleton_->animation(name);
    if (!clip) {
        // insert reports true only for a name not seen before, which keeps a call repeated each
        // frame from filling the log.
        if (reportedNames_.insert(name).second)
            engine().log().write("SkeletonAnimation on '" + gameObject().path() +
                                 "': " + skeletonFile_ + " has no animation '" + name + "'");
        return;
    }
    current_ = clip;
    animation_ = name;
    playhead_.restart(clip->duration, loop);
    for (size_t i = 0; i < parts_.size(); ++i)
        currentTracks_[i] = clip->tracksFor(skeleton_->parts[i].name);
    applyPose();
}

bool SkeletonAnimation::isComplete() const {
    return current_ && playhead_.complete();
}

void SkeletonAnimation::setFlipX(bool flip) {
    flipX_ = flip;
    for (BuiltPart& p : parts_) p.renderer->flipX = flip;
    // Positions and rotations are mirrored in applyPose, so the flip needs a new pose as well as
    // the renderer flags.
    applyPose();
}

void SkeletonAnimation::setMaskInteraction(MaskInteraction interaction) {
    maskInteraction_ = interaction;
    for (BuiltPart& p : parts_) p.renderer->maskInteraction = interaction;
}

GameObject* SkeletonAnimation::part(std::string_view name) const {
    if (!skeleton_) return nullptr;
    const auto& all = skeleton_->parts;
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const Skeleton::Part& p) { return p.name == name; });
    return it == all.end() ? nullptr : parts_[it - all.begin()].object;
}

void SkeletonAnimation::update() {
    if (!current_) return;
    // The scene field can set a negative timeScale without passing through setTimeScale, so it is
    // clamped here too.
    playhead_.advance(engine().clock().deltaTime() * std::max(timeScale_, 0.0f));
    applyPose();
}

void SkeletonAnimation::applyPose() {
    const double t = playhead_.time();
    for (size_t i = 0; i < parts_.size(); ++i) {
        // Starting from the setup pose keeps position, rotation, scale and sprite values of an
        // earlier frame or animation from lingering where the current one has no key.
        pose_ = skeleton_->parts[i].setup;
        if (currentTracks_[i]) currentTracks_[i]->sample(t, pose_);
        // Mirroring the whole character about its own axis mirrors each part's place and turn
        // within its mirrored parent; the pictures themselves flip in their renderers.
        if (flipX_) {
            // A part at x 2 turned by 30 degrees is posed at x -2 and -30 degrees.
            pose_.position.x = -pose_.position.x;
            pose_.rotation = -pose_.rotation;
        }
        pose_.applyTo(*parts_[i].object);
    }
}

}  // namespace qb
