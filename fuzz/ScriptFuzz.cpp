// ScriptFuzz: script files, loaded and then run on a fresh engine for a second of game time. Only
// the input events run: a dump would write wherever the script says.
#include "FuzzSupport.h"
#include "platform/core/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = qb::fuzz::writeInput("script.json", data, size).string();
    qb::fuzz::QuietEngine quiet;
    qb::Engine& engine = quiet.engine();
    qb::ScriptRunner script(engine);
    try {
        script.loadFile(path);
        constexpr double dt = 1.0 / 60;
        for (int frame = 0; frame < 60 && !script.finished(engine.clock().time(), 0); ++frame) {
            script.runDue(engine.clock().time() + dt, qb::ScriptRunner::Phase::BeforeFrame);
            engine.frame(dt);
        }
    } catch (const qb::ScriptError&) {
    }
    return 0;
}
