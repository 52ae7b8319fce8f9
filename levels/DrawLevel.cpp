// DrawLevel: the stroke's test at its release.
#include "levels/DrawLevel.h"

// A release ends the stroke first; only one ended outside a pause is tested, and a solved level
// ignores later strokes.
void DrawLevel::onPointerUp() {
    if (strokeRelease(stroke)) CheckTaskCompletion();
}

void DrawLevel::CheckTaskCompletion() {
    if (isTaskComplete || !Targetpoint) return;
    if (!strokeReaches(stroke, *Targetpoint, radius_, minLength_)) {
        wrongAnswerFlash(fadealert);
        return;
    }
    markSolved();
    startSequence(OnTaskComplete(), "OnTaskComplete");
}
