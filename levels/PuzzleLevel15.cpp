// PuzzleLevel15: the kick, the goalkeeper's knock and the goal.
#include "levels/PuzzleLevel15.h"

// Turns an accepted press into a delayed kick and its outcome. The window is judged at the press,
// while the ball and the goalkeeper react later through timers or the completion sequence.
QB_REGISTER_COMPONENT(PuzzleLevel15);

void PuzzleLevel15::describe(qb::FieldList<PuzzleLevel15>& f) {
    describeSweep(f);
    f("ballanimation", &PuzzleLevel15::ballanimation)("Boy", &PuzzleLevel15::Boy);
    f("Girl", &PuzzleLevel15::Girl);
    f.method("playShot", &PuzzleLevel15::playShot).method("hitplayer", &PuzzleLevel15::hitplayer);
}

void PuzzleLevel15::pressAccepted() {
    if (Girl) Girl->setAnimation("idle2", false);
}

void PuzzleLevel15::restarted() {
    if (Girl) Girl->setAnimation("idle", true);
}

void PuzzleLevel15::CheckTaskCompletion() {
    if (solveIfInWindow())
        startSequence(OnTaskComplete(), "OnTaskComplete");
    else
        invoke([this] { hitplayer(); }, 1.4);
    // Queued for hits and misses alike; playShot() reads isTaskComplete when it fires. After a
    // miss the blow at 1.4 s comes 0.7 s behind this kick.
    invoke([this] { playShot(); }, 0.7);
}

void PuzzleLevel15::playShot() {
    if (!isTaskComplete) playBall("Level 15 Ball 1");
}

void PuzzleLevel15::hitplayer() {
    // Any name other than "1" leads back to "1".
    if (Boy) Boy->setAnimation(Boy->animationName() == "1" ? "2" : "1");
}

void PuzzleLevel15::playBall(const char* clip) {
    if (ballanimation && ballanimation->setClip(clip)) ballanimation->play();
}

qb::Sequence PuzzleLevel15::OnTaskComplete() {
    completionPrologue();
    co_await qb::wait(0.7);
    playBall("Level 15 Ball 2");
    // Called at 0.7 s with a 1.5 s delay, so the mark falls due at 2.2 s, together with idle3 and
    // the hand-off.
    revealCorrect(1.5);
    co_await qb::wait(1.5);
    if (Girl) Girl->setAnimation("idle3", true);
    handOffToWinPanel();
}
