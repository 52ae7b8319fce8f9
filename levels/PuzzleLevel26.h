// PuzzleLevel26: plug the fan in on a hot day; the breeze cools the girl and the sun backs off.
#pragma once

#include "levels/DropLevel.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel26 : public DropLevel {
  public:
    PuzzleLevel26() : DropLevel("level26") {}

    qb::GameObject* Wire1 = nullptr;  // the cord lying loose, its plug the real mover
    qb::GameObject* Wire2 = nullptr;  // the cord plugged into the socket
    qb::GameObject* Wind = nullptr;   // the breeze from the fan
    qb::Transform* target = nullptr;  // the socket
    qb::ClipAnimation* Sunanimation = nullptr;
    qb::SkeletonAnimation* Girl = nullptr;
    qb::SkeletonAnimation* Fan = nullptr;
    float distance = 0;  // kept for the template; the drop test reads the mover's release

    static void describe(qb::FieldList<PuzzleLevel26>& f);

    // From the real mover's release: less than 0.7 from the socket solves. There is no solved
    // flag; each such drop starts the sequence again.
    void CheckTaskCompletion(qb::Vec3 pos) override;
    qb::Sequence OnTaskComplete();
};
