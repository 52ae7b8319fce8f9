// LevelComponents: registration, and what a press on each selectable object does.
#include "levels/LevelComponents.h"

// Registers nine movers and three selectable objects. The mover names are aliases of templates
// that carry their own describe, so only the selectable classes need one here. Their presses go
// straight to the level script's test, outside a pause.
QB_REGISTER_COMPONENT(Level4MaskInteract);
QB_REGISTER_COMPONENT(Level10objectmove);
QB_REGISTER_COMPONENT(Level12objectmove);
QB_REGISTER_COMPONENT(Level14objectmove);
QB_REGISTER_COMPONENT(Level18objectmove);
QB_REGISTER_COMPONENT(Level20MoveObject);
QB_REGISTER_COMPONENT(Level23objectmove);
QB_REGISTER_COMPONENT(Level26objectmove);
QB_REGISTER_COMPONENT(Level30objectmove);
QB_REGISTER_COMPONENT(Level13Clickable);
QB_REGISTER_COMPONENT(Level22Selectobj);
QB_REGISTER_COMPONENT(Level25Selectobj);

void Level13Clickable::describe(qb::FieldList<Level13Clickable>& f) {
    f("puzz13", &Level13Clickable::puzz13)("isRealobj", &Level13Clickable::isRealobj);
}

void Level13Clickable::onPointerDown() {
    // The flag goes along unjudged: a wrong object is reported too, and the level script decides
    // what follows.
    if (!LevelScript::gamePaused() && puzz13) puzz13->CheckTaskCompletion(isRealobj);
}

void Level22Selectobj::describe(qb::FieldList<Level22Selectobj>& f) {
    f("puzz22", &Level22Selectobj::puzz22)("col", &Level22Selectobj::col)("anim",
                                                                          &Level22Selectobj::anim);
}

void Level22Selectobj::onPointerDown() {
    if (LevelScript::gamePaused()) return;
    if (puzz22) puzz22->CheckTaskCompletion();
    if (anim) anim->play();
    // Runs even when no level script or clip is set, so one unpaused press is enough to switch it
    // off.
    if (col) col->setEnabled(false);
}

void Level25Selectobj::describe(qb::FieldList<Level25Selectobj>& f) {
    f("puzz25", &Level25Selectobj::puzz25)("wind", &Level25Selectobj::wind);
}

void Level25Selectobj::onPointerDown() {
    if (LevelScript::gamePaused()) return;
    if (puzz25) puzz25->CheckTaskCompletion();
    if (wind) wind->setActive(true);
    // Hiding waits until the report is made and the wind is shown.
    gameObject().setActive(false);
}
