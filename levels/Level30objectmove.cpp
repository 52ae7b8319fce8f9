// Level30objectmove: registration.
#include "levels/Level30objectmove.h"

// Describes puzz30 ahead of the shared follower fields, with no real-object flag.
QB_REGISTER_COMPONENT(Level30objectmove);

void Level30objectmove::describe(qb::FieldList<Level30objectmove>& f) {
    f("puzz30", &Level30objectmove::puzz30);
    describeFollower(f);
}
