// Probe: registration of the test component.
#include "Probe.h"

// Registers Probe as a component and maps its members to the field names used in scene files.
QB_REGISTER_COMPONENT(Probe);

std::vector<std::string>& Probe::calls() {
    // Created on the first call, so the log exists before any entry is added.
    static std::vector<std::string> log;
    return log;
}

void Probe::describe(qb::FieldList<Probe>& f) {
    f("label", &Probe::label)("count", &Probe::count)("speed", &Probe::speed)("flag", &Probe::flag);
    f("offset", &Probe::offset)("tint", &Probe::tint)("target", &Probe::target)("marks",
                                                                                &Probe::marks);
    f("cam", &Probe::cam);
}
