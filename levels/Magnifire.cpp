// Magnifire: registration.
#include "levels/Magnifire.h"

// Registers the component and exposes resetpos, levelcam and the inherited follower fields by
// name.
QB_REGISTER_COMPONENT(Magnifire);

void Magnifire::describe(qb::FieldList<Magnifire>& f) {
    f("resetpos", &Magnifire::resetpos)("levelcam", &Magnifire::levelcam);
    describeFollower(f);
}
