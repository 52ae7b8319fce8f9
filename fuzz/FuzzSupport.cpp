// FuzzSupport: the scratch folder, the quiet engine and the field probe.
#include "FuzzSupport.h"

#include <unistd.h>

#include <fstream>

namespace qb::fuzz {

namespace fs = std::filesystem;

// Gives fuzz targets a per-process scratch folder, an engine that reads its assets from it, a
// registered probe component and a clip sampler. The folder is made on the first call of
// scratch(), which both writeInput and the engine's configuration go through, so it exists before
// either uses it.
QB_REGISTER_COMPONENT(FieldProbe);

void FieldProbe::describe(FieldList<FieldProbe>& f) {
    f("text", &FieldProbe::text)("whole", &FieldProbe::whole)("real", &FieldProbe::real);
    f("flag", &FieldProbe::flag)("offset", &FieldProbe::offset)("place", &FieldProbe::place);
    f("tint", &FieldProbe::tint)("target", &FieldProbe::target)("anchor", &FieldProbe::anchor);
    f("camera", &FieldProbe::camera)("marks", &FieldProbe::marks)("rows", &FieldProbe::rows);
    f("triple", &FieldProbe::triple)("calls", &FieldProbe::calls);
}

namespace {

struct ScratchFolder {
    ScratchFolder() {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps fuzzers running side by side out of each other's files.
        path = base / ("qimbrel-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path / "texts");
        fs::copy_file(fs::path(QB_SOURCE_DIR) / "assets/texts/texts.tsv", path / "texts/texts.tsv",
                      fs::copy_options::overwrite_existing);
    }
    ~ScratchFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

EngineConfig scratchConfig() {
    EngineConfig config;
    config.assetsRoot = scratch();
    return config;
}

}  // namespace

const fs::path& scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

fs::path writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const fs::path file = scratch() / name;
    // Truncation leaves no tail of a longer earlier input, and the temporary stream closes here,
    // so a parser sees the whole file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

QuietEngine::QuietEngine(Prefs* prefs)
    : engine_(scratchConfig(), prefs ? *prefs : memory_, log_, trace_) {
    log_.setQuiet(true);
}

void sampleEveryTrack(const AnimationClip& clip) {
    for (const auto& [target, tracks] : clip.tracks) {
        const double end = tracks.endTime();
        // With a last key at 3 the times are -1, 0, 1, 1.5, 3 and 4, then the clip's own duration,
        // which may differ from the track's end.
        for (const double t : {-1.0, 0.0, end / 3, end / 2, end, end + 1, clip.duration}) {
            Pose pose;
            tracks.sample(t, pose);
        }
    }
}

}  // namespace qb::fuzz
