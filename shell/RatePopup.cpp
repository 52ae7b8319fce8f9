// RatePopup: emptying and filling the stars.
#include "shell/RatePopup.h"

#include "ads/GetData.h"
#include "platform/render/EventSystem.h"

// Empties the row of stars at the start and then fills it up to the pressed one. SelectStar reads
// the choice from the name of the object the event system holds as selected, so each star must be
// named with its position in AllStarts, counted from 0.
QB_REGISTER_COMPONENT(RatePopup);

namespace {

// The filled look is the star's first child. A missing or childless star gives null, which both
// callers skip.
qb::GameObject* filledLook(qb::GameObject* star) {
    if (!star || star->transform().children().empty()) return nullptr;
    return &star->transform().children().front()->gameObject();
}

}  // namespace

void RatePopup::describe(qb::FieldList<RatePopup>& f) {
    f("AllStarts", &RatePopup::AllStarts)("a", &RatePopup::a);
    f.method("SelectStar", &RatePopup::SelectStar);
}

void RatePopup::start() {
    for (qb::GameObject* star : AllStarts)
        if (qb::GameObject* fill = filledLook(star)) fill->setActive(false);
}

void RatePopup::SelectStar() {
    const qb::GameObject* pressed =
        qb::EventSystem::current ? qb::EventSystem::current->currentSelectedGameObject() : nullptr;
    if (!pressed) return;
    const std::optional<int> n = GetData::parseDecimal(pressed->name());
    if (!n) return;  // not a star: the row stays as it is
    a = *n;
    // A star named "2" fills positions 0, 1 and 2 and empties the rest, so a lower choice takes
    // stars away again.
    for (size_t i = 0; i < AllStarts.size(); ++i)
        if (qb::GameObject* fill = filledLook(AllStarts[i]))
            fill->setActive(static_cast<long>(i) <= *n);
}
