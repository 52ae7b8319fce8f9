// Magnifire: the magnifier: a lens that follows the pointer while held and flies back; it reports
// nothing and does not look at the pause.
#pragma once

#include "levels/PointerFollower.h"

class Magnifire : public PointerFollower {
  public:
    qb::Transform* resetpos = nullptr;  // carried for the template; the flight home uses the origin
    qb::Camera* levelcam = nullptr;     // set in the template: the level camera's view

    static void describe(qb::FieldList<Magnifire>& f);

  protected:
    qb::Camera* followCamera() const override { return levelcam; }
    // On the phone the lens sits up and to the right of the finger.
    Behaviour behaviour() const override { return {{3, 3, 0}, false, 0.2, qb::Ease::Flash}; }
};
