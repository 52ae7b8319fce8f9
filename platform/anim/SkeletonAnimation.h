// SkeletonAnimation: a character built from a skeleton file, one sprite object per part, posed
// each frame by the current animation.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/OptionalFieldCodec.h"
#include "platform/anim/Playhead.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/SpriteRenderer.h"

namespace qb {

// Scene fields: "skeleton" (file under assets/), "animation" (the one to start with), "loop"
// (left out: the animation's own setting), "timeScale", "flipX", "sortingOrder" (each part draws
// at sortingOrder + its order) and "maskInteraction" (for every part).
// On awake it makes one child object per part, named after it, with a SpriteRenderer; parts
// with a parent part sit under that part's object. Do not destroy the parts on their own.
// A skeleton file that is missing or broken gives one log line and a character without parts.
class SkeletonAnimation : public Component {
  public:
    static void describe(FieldList<SkeletonAnimation>& f);

    // Starts the named animation from its first frame, posed at once. An unknown name gives one
    // log line (once per name) and changes nothing: the current animation plays on.
    void setAnimation(const std::string& name, bool loop);
    void setAnimation(const std::string& name);  // loops as the animation's file says
    const std::string& animationName() const { return animation_; }  // empty before any
    // A non-looping animation that has reached its end, holding its last pose.
    bool isComplete() const;

    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float timeScale() const { return timeScale_; }
    // Mirrors the character about its own object's vertical axis.
    void setFlipX(bool flip);
    bool flipX() const { return flipX_; }
    void setMaskInteraction(MaskInteraction interaction);
    MaskInteraction maskInteraction() const { return maskInteraction_; }

    // The object built for a part; null for an unknown name or before awake.
    GameObject* part(std::string_view name) const;

    void awake() override;
    void update() override;

  private:
    struct BuiltPart {
        GameObject* object;
        SpriteRenderer* renderer;
    };
    void build();
    void applyPose();

    std::string skeletonFile_;
    std::string animation_;
    std::optional<bool> loop_;
    float timeScale_ = 1;
    bool flipX_ = false;
    int sortingOrder_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;

    const Skeleton* skeleton_ = nullptr;
    const AnimationClip* current_ = nullptr;
    std::vector<BuiltPart> parts_;                  // in the skeleton's part order
    std::vector<const PoseTracks*> currentTracks_;  // per part; null where it is not animated
    Playhead playhead_;
    Pose pose_;  // working copy, so posing allocates nothing per frame
    std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace qb
