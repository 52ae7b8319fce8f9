// PuzzleLevel18: the scissors snip the boy's bandage off; the nurse checks his leg and cheers.
#pragma once

#include "levels/DropLevel.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel18 : public DropLevel {
  public:
    PuzzleLevel18() : DropLevel("level18") {}

    // The decoys go at once; the scissors only when the nurse is done.
    qb::GameObject* medicine = nullptr;
    qb::GameObject* stethoscope = nullptr;
    qb::GameObject* scissor = nullptr;
    qb::Transform* target = nullptr;
    qb::ClipAnimation* ScissorAnimation = nullptr;  // the snip and the falling bandage
    qb::SkeletonAnimation* Nurse = nullptr;
    qb::SkeletonAnimation* Patient = nullptr;

    static void describe(qb::FieldList<PuzzleLevel18>& f);

    // From the real mover's release: less than 1.0 from the target solves. There is no solved
    // flag; each such drop starts the sequence again.
    void CheckTaskCompletion(qb::Vec3 pos) override;
    qb::Sequence OnTaskComplete();
};
