// StrokeLevel: the stroke's test on release.
#include "levels/StrokeLevel.h"

void StrokeLevel::onPointerUp() {
    if (strokeRelease(stroke)) CheckTaskCompletion();
}

void StrokeLevel::CheckTaskCompletion() {
    if (isTaskComplete || !Targetpoint) return;
    if (!strokeReaches(stroke, *Targetpoint, reach_.radius, reach_.minLength)) {
        wrongAnswerFlash(fadealert);
        return;
    }
    markSolved();
    startSequence(OnTaskComplete(), "OnTaskComplete");
}
