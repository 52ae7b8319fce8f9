// Level26objectmove: registration.
#include "levels/Level26objectmove.h"

// Lists puzz26 together with the fields common to drop movers.
QB_REGISTER_COMPONENT(Level26objectmove);

void Level26objectmove::describe(qb::FieldList<Level26objectmove>& f) {
    describeDrop(f, &Level26objectmove::puzz26, "puzz26");
}
