// ShareSheet: the nine Java steps of a text share.
#include "shell/ShareSheet.h"

#include "platform/core/JavaBridge.h"

// Walks the Java bridge through one text share: a send intent is built and filled, wrapped in a
// chooser and started on the player's current activity. A Java failure arrives as a JavaError and
// skips the remaining steps, and the references collected in made are released on both paths.
void ShareSheet::open(qb::Engine& engine, const std::string& subject, const std::string& text) {
    qb::JavaBridge* java = engine.service<qb::JavaBridge>();
    if (!java) {
        engine.log().write("Share did not open: this platform has no share sheet");
        return;
    }
    // Declared outside the try so that the release loop sees what was created before a failure.
    std::vector<qb::JavaObject> made;
    // Turns a value that holds no object into a JavaError, so a null activity or chooser ends in
    // the same catch as a failed call.
    auto object = [](const qb::JavaValue& v) {
        const auto* o = std::get_if<qb::JavaObject>(&v);
        if (!o) throw qb::JavaError("java.lang.NullPointerException");
        return *o;
    };
    try {
        const qb::JavaClass intentClass = java->findClass("android.content.Intent");
        const qb::JavaObject intent = java->newObject(intentClass, {});
        made.push_back(intent);
        java->call(intent, "setAction", {java->getStatic(intentClass, "ACTION_SEND")});
        java->call(intent, "setType", {std::string("text/plain")});
        java->call(intent, "putExtra", {java->getStatic(intentClass, "EXTRA_SUBJECT"), subject});
        java->call(intent, "putExtra", {java->getStatic(intentClass, "EXTRA_TEXT"), text});
        const qb::JavaClass player = java->findClass(qb::JavaBridge::kPlayerClass);
        const qb::JavaObject activity = object(java->getStatic(player, "currentActivity"));
        const qb::JavaObject chooser = object(
            java->callStatic(intentClass, "createChooser", {intent, std::string(kChooserTitle)}));
        made.push_back(chooser);
        java->call(activity, "startActivity", {chooser});
    } catch (const qb::JavaError& e) {
        engine.log().write(std::string("Share did not open: ") + e.what());
    }
    for (const qb::JavaObject& o : made) java->release(o);
}
