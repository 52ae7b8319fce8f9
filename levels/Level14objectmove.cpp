// Level14objectmove: registration.
#include "levels/Level14objectmove.h"

// Hands puzz14 to the shared drop description as its level-script field.
QB_REGISTER_COMPONENT(Level14objectmove);

void Level14objectmove::describe(qb::FieldList<Level14objectmove>& f) {
    describeDrop(f, &Level14objectmove::puzz14, "puzz14");
}
