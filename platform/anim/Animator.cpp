// Animator: the parameters and the clip animation's rate that follows the speed parameter.
#include "platform/anim/Animator.h"

#include "platform/anim/ClipAnimation.h"
#include "platform/core/Engine.h"

namespace qb {

// Keeps the declared float parameters and passes the speed parameter on to the clip animation of
// the same object, at start and again at each set. Both access paths first go through the
// declared-name check, so the set of names stays as the scene gave it.
QB_REGISTER_COMPONENT(Animator);

void Animator::describe(FieldList<Animator>& f) {
    f("parameters", &Animator::parameters_)("speedParameter", &Animator::speedParameter_);
}

bool Animator::declared(const std::string& name) {
    if (parameters_.contains(name)) return true;
    // insert reports true only for a new name, which limits the log to one line per name.
    if (reportedNames_.insert(name).second)
        engine().log().write("Animator on '" + gameObject().path() + "': no parameter '" + name +
                             "'");
    return false;
}

void Animator::setFloat(const std::string& name, float value) {
    if (!declared(name)) return;
    parameters_[name] = value;
    if (name == speedParameter_) applySpeed();
}

float Animator::getFloat(const std::string& name) {
    return declared(name) ? parameters_.find(name)->second : 0.f;
}

void Animator::applySpeed() {
    const auto speed = parameters_.find(speedParameter_);
    // If the speed parameter is not declared, the clip keeps its own rate.
    if (speed == parameters_.end()) return;
    if (auto* clip = gameObject().getComponent<ClipAnimation>()) clip->setSpeed(speed->second);
}

}  // namespace qb
