// StrokeLevel: the stroke's test on release.
#include "levels/StrokeLevel.h"

// Tests a stroke once its release is accepted; a miss may flash, while a hit is marked solved
// before the completion sequence starts.
void StrokeLevel::onPointerUp() {
    if (strokeRelease(stroke, feedback_.pencilOnlyWhileDrawing)) CheckTaskCompletion();
}

void StrokeLevel::CheckTaskCompletion() {
    if (isTaskComplete || !Targetpoint) return;
    if (!strokeReaches(stroke, *Targetpoint, reach_.radius, reach_.minLength)) {
        if (feedback_.wrongStrokeFlashes) wrongAnswerFlash(fadealert);
        return;
    }
    markSolved();
    startSequence(OnTaskComplete(), "OnTaskComplete");
}
