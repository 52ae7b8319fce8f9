// AnimationFiles: the per-path caches of parsed skeletons and clips.
#include "platform/anim/AnimationFiles.h"

#include <map>
#include <memory>

#include "platform/base/JsonText.h"

namespace qb {

namespace {

// Parses skeleton and clip files on first request and answers later requests from a static map,
// one per result type. An entry holds either the parsed value or the error text, so a failure is
// remembered just like a success. Entries are never erased, which is what keeps the returned raw
// pointers valid.
template <class T>
struct Loaded {
    std::unique_ptr<T> value;  // null when the file failed
    std::string error;
};

template <class T, class Parse>
const T* load(std::map<std::string, Loaded<T>>& cache, const std::filesystem::path& file,
              std::string& error, Parse parse) {
    // Normalizing lets "a/../b.json" and "b.json" share one entry.
    const std::string key = file.lexically_normal().string();
    auto it = cache.find(key);
    if (it == cache.end()) {
        Loaded<T> loaded;
        std::string why;
        const std::optional<json> j = qb::readJsonFile(file.string(), why);
        if (!j)
            loaded.error = key + ": " + why;
        else
            try {
                loaded.value = std::make_unique<T>(parse(*j));
            } catch (const AnimationJson::Error& e) {
                loaded.error = key + ": " + e.what();
            }
        it = cache.emplace(key, std::move(loaded)).first;
    }
    // Written on success too, where it clears the caller's old text.
    error = it->second.error;
    return it->second.value.get();
}

}  // namespace

const Skeleton* AnimationFiles::skeleton(const std::filesystem::path& file, std::string& error) {
    static std::map<std::string, Loaded<Skeleton>> cache;
    return load(cache, file, error, [](const json& j) { return Skeleton::parse(j); });
}

const AnimationClip* AnimationFiles::clip(const std::filesystem::path& file, std::string& error) {
    static std::map<std::string, Loaded<AnimationClip>> cache;
    return load(cache, file, error, [](const json& j) { return AnimationClip::parse(j, ""); });
}

}  // namespace qb
