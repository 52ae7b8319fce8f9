// Level1: the erased percentage during drags and the finish on release.
#include "levels/Level1.h"

// Each drag refreshes the erased percentage, and the release judges that last reading without
// measuring the surface again.
QB_REGISTER_COMPONENT(Level1);

void Level1::describe(qb::FieldList<Level1>& f) {
    f("bg", &Level1::bg)("boyprogress", &Level1::boyprogress)("erasablesprite",
                                                              &Level1::erasablesprite);
    f("isTaskFinish", &Level1::isTaskFinish)("progress", &Level1::progress);
}

void Level1::firstFrame() {
    if (erasablesprite) giveCamera(erasablesprite->getComponent<qb::EraseSurface>());
}

void Level1::onPointerDrag() {
    if (!isTaskFinish) progress = erasedPercent(boyprogress);
}

void Level1::onPointerUp() {
    // The percentage is rounded, so 51 is the lowest whole reading that finishes: 50.4 reads as 50
    // and fails.
    if (isTaskFinish || !(progress > 50)) return;
    hideHintButton();
    isTaskFinish = true;
    if (erasablesprite) erasablesprite->setActive(false);
}
