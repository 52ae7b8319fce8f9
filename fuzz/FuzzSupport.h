// FuzzSupport: what several fuzz targets share: a scratch folder for the inputs that parsers read
// from files, a quiet engine on it, a component with a field of every kind, and clip sampling.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/core/Camera.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/MethodCall.h"
#include "platform/storage/MemoryPrefs.h"

namespace qb::fuzz {

// The folder of this process (on /dev/shm when there is one: inputs are written for every run),
// holding texts/texts.tsv, the game's texts table; removed when the process ends.
const std::filesystem::path& scratch();

// Writes the input as `name` in the scratch folder and returns the file's path.
std::filesystem::path writeInput(const std::string& name, const std::uint8_t* data,
                                 std::size_t size);

// An engine whose assets folder is the scratch folder, with a log that keeps quiet and no trace
// file.
class QuietEngine {
  public:
    explicit QuietEngine(Prefs* prefs = nullptr);
    Engine& engine() { return engine_; }

  private:
    MemoryPrefs memory_;
    Log log_;
    Trace trace_;
    Engine engine_;
};

// Registered in every target that links this file, so scene files can reach each field codec:
// {"type": "FieldProbe", "text": ..., "whole": ..., "target": "Path/To/Object", ...}.
class FieldProbe : public Component {
  public:
    std::string text;
    int whole = 0;
    float real = 0;
    bool flag = false;
    Vec2 offset{};
    Vec3 place{};
    Color tint{};
    GameObject* target = nullptr;
    Transform* anchor = nullptr;
    Camera* camera = nullptr;
    std::vector<GameObject*> marks;
    std::vector<std::vector<std::string>> rows;
    std::array<float, 3> triple{};
    std::vector<MethodCall> calls;

    static void describe(FieldList<FieldProbe>& f);
};

// Samples every track of the clip before, inside and past its keys.
void sampleEveryTrack(const AnimationClip& clip);

}  // namespace qb::fuzz
