// Level13Clickable: the press handed to the level script.
#include "levels/Level13Clickable.h"

QB_REGISTER_COMPONENT(Level13Clickable);

void Level13Clickable::describe(qb::FieldList<Level13Clickable>& f) {
    f("puzz13", &Level13Clickable::puzz13)("isRealobj", &Level13Clickable::isRealobj);
}

void Level13Clickable::onPointerDown() {
    if (!LevelScript::gamePaused() && puzz13) puzz13->CheckTaskCompletion(isRealobj);
}
