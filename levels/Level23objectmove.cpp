// Level23objectmove: registration.
#include "levels/Level23objectmove.h"

// Supplies puzz23 as the level-script field of the shared drop description.
QB_REGISTER_COMPONENT(Level23objectmove);

void Level23objectmove::describe(qb::FieldList<Level23objectmove>& f) {
    describeDrop(f, &Level23objectmove::puzz23, "puzz23");
}
