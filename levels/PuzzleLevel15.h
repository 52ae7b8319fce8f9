// PuzzleLevel15: kick the ball while the sweeping marker is in the green; a kick at any other
// moment flies into the goalkeeper's face.
#pragma once

#include "levels/SweepLevel.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"

class PuzzleLevel15 : public SweepLevel {
  public:
    PuzzleLevel15() : SweepLevel("level15") {}

    qb::ClipAnimation* ballanimation = nullptr;  // "Level 15 Ball 1" a kick, "... 2" the goal
    qb::SkeletonAnimation* Boy = nullptr;        // the goalkeeper: "1" ready, "2" dazed
    qb::SkeletonAnimation* Girl = nullptr;       // the kicker

    static void describe(qb::FieldList<PuzzleLevel15>& f);

    // Every accepted press kicks 0.7 s later; a kick outside the window hits the boy at 1.4 s.
    void CheckTaskCompletion() override;
    // The kick of a missed press. The solving press's kick is the goal of the completion
    // sequence, which falls due at the same moment: this one then stays out of its way, so the
    // ball the player sees fly is always the one that scores.
    void playShot();
    void hitplayer();  // the ball's blow: the boy swaps between ready and dazed
    qb::Sequence OnTaskComplete();

  protected:
    void pressAccepted() override;
    void restarted() override;

  private:
    void playBall(const char* clip);
};
