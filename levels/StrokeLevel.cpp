// StrokeLevel: the stroke's test.
#include "levels/StrokeLevel.h"

void StrokeLevel::CheckTaskCompletion() {
    if (isTaskComplete || !Targetpoint) return;
    if (!strokeReaches(stroke, *Targetpoint, 1.5f, 0.05f)) {
        wrongAnswerFlash(fadealert);
        return;
    }
    markSolved();
    startSequence(OnTaskComplete(), "OnTaskComplete");
}
