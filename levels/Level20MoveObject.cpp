// Level20MoveObject: registration.
#include "levels/Level20MoveObject.h"

// Describes puzz20 through the helper shared by the pull movers.
QB_REGISTER_COMPONENT(Level20MoveObject);

void Level20MoveObject::describe(qb::FieldList<Level20MoveObject>& f) {
    describePull(f, &Level20MoveObject::puzz20, "puzz20");
}
