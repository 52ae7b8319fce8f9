// JavaBridge: calls into the phone's Java side by class, field and method name (the share
// sheet).
#pragma once

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace qb {

// A Java class found by its name.
struct JavaClass {
    std::string name;
};
// A Java object held by the bridge until it is released.
struct JavaObject {
    int id = 0;
    bool operator==(const JavaObject&) const = default;
};
// What crosses the bridge: nothing (void, null), a string or an object.
using JavaValue = std::variant<std::monostate, std::string, JavaObject>;

// A Java exception (no such class, field or method, a refused call) ends the calling step.
class JavaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JavaBridge {
  public:
    // The engine's class that holds the running activity in its static field "currentActivity".
    static constexpr const char* kPlayerClass = "com.plovexa.engine.GamePlayer";

    virtual ~JavaBridge() = default;
    virtual JavaClass findClass(const std::string& name) = 0;
    virtual JavaValue getStatic(const JavaClass& cls, const std::string& field) = 0;
    virtual JavaObject newObject(const JavaClass& cls, const std::vector<JavaValue>& args) = 0;
    virtual JavaValue call(JavaObject object, const std::string& method,
                           const std::vector<JavaValue>& args) = 0;
    virtual JavaValue callStatic(const JavaClass& cls, const std::string& method,
                                 const std::vector<JavaValue>& args) = 0;
    // The bridge forgets the object (the Java side may collect it).
    virtual void release(JavaObject object) = 0;
};

}  // namespace qb
