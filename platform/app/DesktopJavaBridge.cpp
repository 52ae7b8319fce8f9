// DesktopJavaBridge: the intent model, the chooser and the clipboard share.
#include "platform/app/DesktopJavaBridge.h"

#include "platform/base/Trace.h"
#include "platform/core/Clipboard.h"
#include "platform/render/Notice.h"

namespace qb {

namespace {

// Stands in for the few Java classes needed to share text, keeping its objects in a map from id to
// Instance. A caller gets a class, creates an Intent, fills it through method calls and hands it
// to the activity's startActivity, which puts the text on the clipboard. Lookups, creations and
// calls run inside traced, so each leaves a trace event whether it succeeds or throws. Whatever is
// not modelled raises a JavaError named after the matching Java exception.
constexpr const char* kIntent = "android.content.Intent";
constexpr const char* kActivity = "android.app.Activity";
// The same table answers getStatic and supplies the keys this code looks up, so an extra stored
// under a constant the caller fetched is found again.
const std::map<std::string, std::string> kIntentStatics = {
    {"ACTION_SEND", "android.intent.action.SEND"},
    {"ACTION_CHOOSER", "android.intent.action.CHOOSER"},
    {"EXTRA_SUBJECT", "android.intent.extra.SUBJECT"},
    {"EXTRA_TEXT", "android.intent.extra.TEXT"},
    {"EXTRA_TITLE", "android.intent.extra.TITLE"},
    {"EXTRA_INTENT", "android.intent.extra.INTENT"}};

// A string is traced as itself and an object as its id, for example {"object": 3}; other values
// become null.
nlohmann::json toJson(const JavaValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* o = std::get_if<JavaObject>(&v)) return {{"object", o->id}};
    return nullptr;
}

nlohmann::json toJson(const std::vector<JavaValue>& args) {
    nlohmann::json out = nlohmann::json::array();
    for (const JavaValue& a : args) out.push_back(toJson(a));
    return out;
}

// The index is tested first, so an argument list that is too short gives false instead of being
// read past its end.
bool isString(const std::vector<JavaValue>& args, size_t i) {
    return i < args.size() && std::holds_alternative<std::string>(args[i]);
}
bool isObject(const std::vector<JavaValue>& args, size_t i) {
    return i < args.size() && std::holds_alternative<JavaObject>(args[i]);
}

// Being noreturn, it can end a function that returns a value without a return statement after it.
[[noreturn]] void noSuchMethod(const std::string& cls, const std::string& method) {
    throw JavaError("java.lang.NoSuchMethodError: " + cls + "." + method);
}

}  // namespace

// Runs the step and writes one "java" event with its outcome. A JavaError is traced and then
// rethrown unchanged, so callers see the same exception as without tracing; other exceptions pass
// through without an event.
template <class Step>
auto DesktopJavaBridge::traced(nlohmann::json event, Step&& step) {
    try {
        auto result = step();
        // The choice depends on the exact result type, which is why some steps spell out JavaValue
        // as their return type. A JavaClass adds nothing, since the event already names it.
        if constexpr (std::is_same_v<decltype(result), JavaValue>)
            event["result"] = toJson(result);
        else if constexpr (std::is_same_v<decltype(result), JavaObject>)
            event["object"] = result.id;
        trace_.event("java", event);
        return result;
    } catch (const JavaError& e) {
        event["error"] = e.what();
        trace_.event("java", event);
        throw;
    }
}

JavaClass DesktopJavaBridge::findClass(const std::string& name) {
    return traced(nlohmann::json{{"op", "class"}, {"class", name}}, [&] {
        if (name != kIntent && name != kPlayerClass)
            throw JavaError("java.lang.ClassNotFoundException: " + name);
        return JavaClass{name};
    });
}

JavaValue DesktopJavaBridge::getStatic(const JavaClass& cls, const std::string& field) {
    return traced(nlohmann::json{{"op", "static"}, {"class", cls.name}, {"field", field}},
                  [&]() -> JavaValue {
                      if (cls.name == kIntent)
                          if (auto it = kIntentStatics.find(field); it != kIntentStatics.end())
                              return it->second;
                      if (cls.name == kPlayerClass && field == "currentActivity") {
                          // The activity is created on first request. Later requests return the
                          // same id, because release refuses to drop it.
                          if (!objects_.contains(activity_.id))
                              activity_ = create({kActivity, {}, {}, {}});
                          return activity_;
                      }
                      throw JavaError("java.lang.NoSuchFieldError: " + cls.name + "." + field);
                  });
}

JavaObject DesktopJavaBridge::newObject(const JavaClass& cls, const std::vector<JavaValue>& args) {
    return traced(nlohmann::json{{"op", "new"}, {"class", cls.name}, {"args", toJson(args)}}, [&] {
        // An Intent is built from nothing or from one action string; other arguments count as a
        // constructor that does not exist.
        if (cls.name != kIntent || args.size() > 1 || (args.size() == 1 && !isString(args, 0)))
            noSuchMethod(cls.name, "<init>");
        return create({kIntent, args.empty() ? "" : std::get<std::string>(args[0]), {}, {}});
    });
}

JavaValue DesktopJavaBridge::call(JavaObject object, const std::string& method,
                                  const std::vector<JavaValue>& args) {
    // This lookup only supplies the class name for the trace. An unknown id is traced with an
    // empty name, and invoke then raises the error.
    const auto it = objects_.find(object.id);
    return traced(nlohmann::json{{"op", "call"},
                                 {"object", object.id},
                                 {"class", it == objects_.end() ? "" : it->second.className},
                                 {"method", method},
                                 {"args", toJson(args)}},
                  [&] { return invoke(object, method, args); });
}

JavaValue DesktopJavaBridge::invoke(JavaObject object, const std::string& method,
                                    const std::vector<JavaValue>& args) {
    // An unknown or released id throws here, before the method name is considered.
    Instance& self = instance(object);
    if (self.className == kActivity && method == "startActivity" && args.size() == 1 &&
        isObject(args, 0)) {
        startActivity(instance(std::get<JavaObject>(args[0])));
        return {};
    }
    if (self.className == kIntent) {
        if ((method == "setAction" || method == "setType") && args.size() == 1 &&
            isString(args, 0)) {
            (method == "setAction" ? self.action : self.type) = std::get<std::string>(args[0]);
            // Returning the same handle allows chained calls, as Java's Intent setters do.
            return object;
        }
        if (method == "putExtra" && args.size() == 2 && isString(args, 0) &&
            (isString(args, 1) || isObject(args, 1))) {
            // An object is stored as its id, not as a copy. Later changes to a wrapped intent
            // therefore still count, and it must not be released before startActivity has used it.
            self.extras[std::get<std::string>(args[0])] = args[1];
            return object;
        }
    }
    // A wrong name, argument count or argument type all end here, as an unmatched signature would
    // in Java.
    noSuchMethod(self.className, method);
}

JavaValue DesktopJavaBridge::callStatic(const JavaClass& cls, const std::string& method,
                                        const std::vector<JavaValue>& args) {
    return traced(
        nlohmann::json{
            {"op", "call_static"}, {"class", cls.name}, {"method", method}, {"args", toJson(args)}},
        [&]() -> JavaValue {
            if (cls.name != kIntent || method != "createChooser" || args.size() != 2 ||
                !isObject(args, 0) || !isString(args, 1))
                noSuchMethod(cls.name, method);
            instance(std::get<JavaObject>(args[0]));  // must be a live object
            // The chooser is itself an Intent, so startActivity accepts it like a plain one and
            // finds the wrapped intent among its extras.
            Instance chooser{kIntent, kIntentStatics.at("ACTION_CHOOSER"), {}, {}};
            chooser.extras[kIntentStatics.at("EXTRA_INTENT")] = args[0];
            chooser.extras[kIntentStatics.at("EXTRA_TITLE")] = args[1];
            return create(std::move(chooser));
        });
}

void DesktopJavaBridge::release(JavaObject object) {
    if (object == activity_) return;  // the activity lives as long as the app
    // Erasing an id that is already gone does nothing, so a second release has no effect.
    objects_.erase(object.id);
}

JavaObject DesktopJavaBridge::create(Instance instance) {
    // Ids count upwards and are not handed out again after a release, so an old handle fails the
    // lookup instead of reaching a newer object.
    const int id = nextId_++;
    objects_.emplace(id, std::move(instance));
    return JavaObject{id};
}

DesktopJavaBridge::Instance& DesktopJavaBridge::instance(JavaObject object) {
    auto it = objects_.find(object.id);
    if (it == objects_.end()) throw JavaError("java.lang.NullPointerException");
    return it->second;
}

void DesktopJavaBridge::startActivity(const Instance& intent) {
    const Instance* target = &intent;
    // Only one level is unwrapped. A chooser inside a chooser fails the action check below.
    if (intent.action == kIntentStatics.at("ACTION_CHOOSER")) {
        auto inner = intent.extras.find(kIntentStatics.at("EXTRA_INTENT"));
        if (inner == intent.extras.end() || !std::holds_alternative<JavaObject>(inner->second))
            throw JavaError("android.content.ActivityNotFoundException: an empty chooser");
        target = &instance(std::get<JavaObject>(inner->second));
    }
    // Sharing needs the SEND action, a type starting with "text/" and a string under EXTRA_TEXT.
    // "text/plain" passes, while "image/png" or no type at all ends in the exception. The end test
    // precedes the read of the text, which would otherwise go through an invalid iterator.
    auto text = target->extras.find(kIntentStatics.at("EXTRA_TEXT"));
    if (target->action != kIntentStatics.at("ACTION_SEND") || !target->type.starts_with("text/") ||
        text == target->extras.end() || !std::holds_alternative<std::string>(text->second))
        throw JavaError(
            "android.content.ActivityNotFoundException: No Activity found to handle Intent { act=" +
            target->action + " }");
    clipboard_.setText(std::get<std::string>(text->second));
    // The notice is optional; the text is already on the clipboard by this point.
    if (notice_) notice_->showCopied();
}

}  // namespace qb
