// PuzzleLevel10: smash the glass case with the right tool; the police catch the thieves inside.
#pragma once

#include "levels/DropLevel.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel10 : public DropLevel {
  public:
    PuzzleLevel10() : DropLevel("level10") {}

    qb::GameObject* obj1 = nullptr;  // the tools, hidden when solved
    qb::GameObject* obj2 = nullptr;
    qb::GameObject* obj3 = nullptr;
    qb::GameObject* flash = nullptr;  // shown for the first 5 s of the sequence
    qb::Transform* target = nullptr;  // where the real tool must be let go
    qb::ClipAnimation* glass = nullptr;
    qb::GameObject* Girl1 = nullptr;  // the thieves posing in the case
    qb::GameObject* Girl2 = nullptr;
    qb::SkeletonAnimation* Girl1open = nullptr;  // the thieves caught, drawn in full at the end
    qb::SkeletonAnimation* Girl2open = nullptr;
    qb::SkeletonAnimation* police = nullptr;

    static void describe(qb::FieldList<PuzzleLevel10>& f);

    // From the real tool's release: within 1.3 of the target solves. Nothing guards against a
    // second solve; the sequence hides the tools at once.
    void CheckTaskCompletion(qb::Vec3 pos) override;
    qb::Sequence OnTaskComplete();
};
