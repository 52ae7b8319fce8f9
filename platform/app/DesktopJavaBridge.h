// DesktopJavaBridge: the few Android classes the game calls, acted out on the desktop, with every
// step recorded in the trace.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JavaBridge.h"

namespace qb {

class Clipboard;
class Notice;
class Trace;

// Knows android.content.Intent (its action and extra names, the constructor, setAction, setType,
// putExtra, createChooser) and the player class's currentActivity, whose startActivity takes a
// text share (a chooser of an ACTION_SEND intent of a text type): the desktop has no share sheet,
// so the shared text goes to the clipboard with a short notice. Anything else throws JavaError
// as Android would. Trace: one "java" event per step, {"op": "class" | "static" | "new" | "call" |
// "call_static", ...}, with "error" when the step threw.
class DesktopJavaBridge : public JavaBridge {
  public:
    DesktopJavaBridge(Trace& trace, Clipboard& clipboard, Notice* notice)
        : trace_(trace), clipboard_(clipboard), notice_(notice) {}

    JavaClass findClass(const std::string& name) override;
    JavaValue getStatic(const JavaClass& cls, const std::string& field) override;
    JavaObject newObject(const JavaClass& cls, const std::vector<JavaValue>& args) override;
    JavaValue call(JavaObject object, const std::string& method,
                   const std::vector<JavaValue>& args) override;
    JavaValue callStatic(const JavaClass& cls, const std::string& method,
                         const std::vector<JavaValue>& args) override;
    void release(JavaObject object) override;

    size_t liveObjects() const { return objects_.size(); }

  private:
    struct Instance {
        std::string className;
        std::string action, type;  // of an intent
        std::map<std::string, JavaValue> extras;
    };

    JavaObject create(Instance instance);
    Instance& instance(JavaObject object);
    JavaValue invoke(JavaObject object, const std::string& method,
                     const std::vector<JavaValue>& args);
    void startActivity(const Instance& intent);
    // Runs one step, recording it; a JavaError is recorded and passed on.
    template <class Step>
    auto traced(nlohmann::json event, Step&& step);

    Trace& trace_;
    Clipboard& clipboard_;
    Notice* notice_;  // none in logic tests
    std::map<int, Instance> objects_;
    int nextId_ = 1;
    JavaObject activity_;
};

}  // namespace qb
