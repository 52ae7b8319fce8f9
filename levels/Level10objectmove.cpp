// Level10objectmove: registration.
#include "levels/Level10objectmove.h"

// Names puzz10 as the level script in the shared drop-mover description.
QB_REGISTER_COMPONENT(Level10objectmove);

void Level10objectmove::describe(qb::FieldList<Level10objectmove>& f) {
    describeDrop(f, &Level10objectmove::puzz10, "puzz10");
}
