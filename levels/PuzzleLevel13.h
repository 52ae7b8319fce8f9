// PuzzleLevel13: pick the button that wins the race; the car speeds off as the racer waves her
// flag.
#pragma once

#include <vector>

#include "levels/ChoiceLevel.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel13 : public ChoiceLevel {
  public:
    PuzzleLevel13() : ChoiceLevel("level13") {}

    qb::SpriteRenderer* fadealert = nullptr;  // red overlay of the wrong-answer flash
    std::vector<qb::GameObject*> Buttons;     // the first three are hidden when solved
    qb::ClipAnimation* caranimation = nullptr;
    qb::SkeletonAnimation* GirlRacer = nullptr;

    static void describe(qb::FieldList<PuzzleLevel13>& f);

    // On every press: the right button solves, a wrong one flashes red. There is no solved flag;
    // the sequence hides the buttons at once, and the hint button stays for its first second.
    void CheckTaskCompletion(bool isreal) override;
    qb::Sequence OnTaskComplete();
};
