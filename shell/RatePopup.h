// RatePopup: the row of stars of the rate popup, filled up to the pressed one.
#pragma once

#include <vector>

#include "platform/core/ComponentRegistry.h"

// Each star button is named with a decimal number and has its filled look as its first child.
class RatePopup : public qb::Component {
  public:
    std::vector<qb::GameObject*> AllStarts;  // in display order
    int a = 0;                               // the number of the last pressed star

    static void describe(qb::FieldList<RatePopup>& f);

    // Bound to every star: fills the stars at positions 0 to n, n being the pressed star's name.
    void SelectStar();

    void start() override;  // the popup's first showing: all stars empty
};
