// Level25Selectobj: report, show the wind, hide the object.
#include "levels/Level25Selectobj.h"

// A press during a pause changes nothing, so the object can be pressed again afterwards.
QB_REGISTER_COMPONENT(Level25Selectobj);

void Level25Selectobj::describe(qb::FieldList<Level25Selectobj>& f) {
    f("puzz25", &Level25Selectobj::puzz25)("wind", &Level25Selectobj::wind);
}

void Level25Selectobj::onPointerDown() {
    if (LevelScript::gamePaused()) return;
    if (puzz25) puzz25->CheckTaskCompletion();
    if (wind) wind->setActive(true);
    // Comes last, after the report and the wind.
    gameObject().setActive(false);
}
