// TemplateFuzz: template files, instantiated under an object of a fresh engine that then runs a
// frame and takes a dump.
#include "FuzzSupport.h"
#include "platform/base/JsonText.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/StateDump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qb::fuzz::writeInput("template.json", data, size);
    qb::fuzz::QuietEngine quiet;
    qb::Engine& engine = quiet.engine();
    qb::GameObject& container = engine.createObject("Container");
    try {
        engine.instantiate("template.json", &container.transform());
    } catch (const qb::SceneLoadError&) {
        return 0;  // the one way a file may be refused
    }
    engine.frame(1.0 / 60);
    qb::jsonText(qb::StateDump::capture(engine));
    return 0;
}
