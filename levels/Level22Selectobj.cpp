// Level22Selectobj: report, play the clip, switch the collider off.
#include "levels/Level22Selectobj.h"

// Each step of a press checks its own reference, so an object without a clip or collider still
// reports. A press during a pause leaves the collider on.
QB_REGISTER_COMPONENT(Level22Selectobj);

void Level22Selectobj::describe(qb::FieldList<Level22Selectobj>& f) {
    f("puzz22", &Level22Selectobj::puzz22)("col", &Level22Selectobj::col)("anim",
                                                                          &Level22Selectobj::anim);
}

void Level22Selectobj::onPointerDown() {
    if (LevelScript::gamePaused()) return;
    if (puzz22) puzz22->CheckTaskCompletion();
    if (anim) anim->play();
    if (col) col->setEnabled(false);
}
