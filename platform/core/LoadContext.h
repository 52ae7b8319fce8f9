// LoadContext: where a scene or template file is being read, for errors and deferred references.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qb {

class Engine;
class GameObject;

// A file that cannot be built: the message names the file and the JSON path inside it.
class SceneLoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class LoadContext {
  public:
    LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    Engine& engine() const { return engine_; }
    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }

    // Scoped step into a key or index of the JSON document, for error messages.
    class Step {
      public:
        Step(LoadContext& ctx, const std::string& key) : ctx_(ctx), saved_(ctx.pointer_.size()) {
            ctx.pointer_ += "/" + key;
        }
        ~Step() { ctx_.pointer_.resize(saved_); }

      private:
        LoadContext& ctx_;
        size_t saved_;
    };

    [[noreturn]] void fail(const std::string& message) const { failAt(pointer_, message); }
    [[noreturn]] void failAt(const std::string& pointer, const std::string& message) const {
        throw SceneLoadError(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
    }

    // A reference by object path, resolved once every object of the file exists.
    void deferReference(std::string path, std::function<void(GameObject&)> assign) {
        references_.push_back({std::move(path), pointer_, std::move(assign)});
    }
    struct Reference {
        std::string path, pointer;
        std::function<void(GameObject&)> assign;
    };
    std::vector<Reference>& references() { return references_; }

  private:
    Engine& engine_;
    std::string file_;
    std::string pointer_;
    std::vector<Reference> references_;
};

}  // namespace qb
