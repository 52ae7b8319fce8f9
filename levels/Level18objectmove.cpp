// Level18objectmove: registration.
#include "levels/Level18objectmove.h"

// Puts puzz18 beside the real-object flag and the shared follower fields.
QB_REGISTER_COMPONENT(Level18objectmove);

void Level18objectmove::describe(qb::FieldList<Level18objectmove>& f) {
    describeDrop(f, &Level18objectmove::puzz18, "puzz18");
}
