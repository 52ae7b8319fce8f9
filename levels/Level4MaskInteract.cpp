// Level4MaskInteract: registration.
#include "levels/Level4MaskInteract.h"

// Describes puzz4 through the pull movers' helper, as the level-script field.
QB_REGISTER_COMPONENT(Level4MaskInteract);

void Level4MaskInteract::describe(qb::FieldList<Level4MaskInteract>& f) {
    describePull(f, &Level4MaskInteract::puzz4, "puzz4");
}
