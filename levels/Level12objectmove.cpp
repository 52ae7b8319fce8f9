// Level12objectmove: registration.
#include "levels/Level12objectmove.h"

// Adds puzz12 to the fields that drop movers describe in common.
QB_REGISTER_COMPONENT(Level12objectmove);

void Level12objectmove::describe(qb::FieldList<Level12objectmove>& f) {
    describeDrop(f, &Level12objectmove::puzz12, "puzz12");
}
