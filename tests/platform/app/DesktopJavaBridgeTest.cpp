// Desktop Java bridge tests: the intent model, a text share ending on the clipboard with a notice,
// and the Java errors of everything else.
#include <gtest/gtest.h>

#include "platform/app/DesktopJavaBridge.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/render/Notice.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/time/Clock.h"

using qb::JavaObject;
using qb::JavaValue;

// Drives the bridge the way the game does, by class, field and method names, and reads the outcome
// from three places: the recorded trace, the clipboard events and the notice. The helpers build an
// intent and fetch the activity through the same bridge calls under test, so they add their own
// "java" events to the trace. The tests therefore look at the first or last event and not at a
// total.
class DesktopJavaBridgeTest : public ::testing::Test {
  protected:
    DesktopJavaBridgeTest() {
        log.setQuiet(true);
        trace.setRecording(true);
    }
    // Returns copies in the order they were recorded, so front() is the first event of that type
    // and back() the latest.
    std::vector<nlohmann::json> events(const std::string& type) const {
        std::vector<nlohmann::json> out;
        for (const auto& e : trace.recorded())
            if (e["event"] == type) out.push_back(e);
        return out;
    }
    // An intent of the given action and type with a text extra, as the game builds one.
    JavaObject intent(const std::string& action, const std::string& type) {
        // The action is given as the name of a static field, such as ACTION_SEND, and its value is
        // looked up on the class. The extra holds a line break and a space so that a change to the
        // text on its way to the clipboard would show.
        const qb::JavaClass cls = java.findClass("android.content.Intent");
        const JavaObject i = java.newObject(cls, {});
        java.call(i, "setAction", {java.getStatic(cls, action)});
        java.call(i, "setType", {type});
        java.call(i, "putExtra", {java.getStatic(cls, "EXTRA_TEXT"), std::string("Hi\n there")});
        return i;
    }
    JavaObject activity() {
        // std::get throws if the field holds something other than an object, which fails the test
        // at once.
        return std::get<JavaObject>(
            java.getStatic(java.findClass(qb::JavaBridge::kPlayerClass), "currentActivity"));
    }

    qb::Log log;
    qb::Trace trace;
    qb::Clock clock;
    qb::SdlClipboard clipboard{log, trace, false};
    qb::Notice notice{clock, trace};
    // Declared last because it is built from the trace, the clipboard and the notice, and so it is
    // destroyed before them.
    qb::DesktopJavaBridge java{trace, clipboard, &notice};
};

TEST_F(DesktopJavaBridgeTest, AChooserOfATextShareCopiesTheTextAndShowsANotice) {
    const JavaObject send = intent("ACTION_SEND", "text/plain");
    const JavaValue chooser = java.callStatic(java.findClass("android.content.Intent"),
                                              "createChooser", {send, std::string("Share Via")});
    ASSERT_TRUE(std::holds_alternative<JavaObject>(chooser));
    const JavaObject act = activity();
    EXPECT_EQ(activity(), act) << "one activity for the app's life";
    java.call(act, "startActivity", {chooser});

    ASSERT_EQ(events("clipboard").size(), 1u);
    EXPECT_EQ(events("clipboard")[0]["text"], "Hi\n there");
    EXPECT_TRUE(notice.showing());
    EXPECT_EQ(notice.text(), qb::Notice::kCopiedCaption);
    // Advances by exactly the notice's duration, so this also fixes the boundary: at kSeconds the
    // notice is already gone.
    clock.advance(qb::Notice::kSeconds);
    EXPECT_FALSE(notice.showing()) << "the notice goes after its time, in real time";

    // Taken after startActivity and before the releases, so the last step is the startActivity
    // call.
    const auto steps = events("java");
    EXPECT_EQ(steps.front()["op"], "class");
    EXPECT_EQ(steps.front()["class"], "android.content.Intent");
    EXPECT_EQ(steps.back()["method"], "startActivity");
    // An object argument is recorded by its id, so the trace shows that the chooser was passed and
    // not the intent inside it.
    EXPECT_EQ(steps.back()["args"],
              (nlohmann::json::array({{{"object", std::get<JavaObject>(chooser).id}}})));

    java.release(send);
    java.release(std::get<JavaObject>(chooser));
    java.release(act);
    // The activity was released like the other two but stays alive, while the intent and the
    // chooser are gone.
    EXPECT_EQ(java.liveObjects(), 1u) << "only the activity is kept";
}

TEST_F(DesktopJavaBridgeTest, WhatAndroidWouldRefuseThrowsAndIsRecordedAsAnError) {
    const qb::JavaClass intentClass = java.findClass("android.content.Intent");
    // Runs a step that must throw a JavaError whose message contains the given text, so a case can
    // name just the exception class. The newest "java" event must carry the full message. An
    // exception of another type is not caught here and fails the test.
    auto refused = [&](auto&& step, const std::string& error) {
        try {
            step();
            ADD_FAILURE() << "no error, expected " << error;
        } catch (const qb::JavaError& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
            EXPECT_EQ(events("java").back()["error"], e.what());
        }
    };
    refused([&] { java.findClass("android.net.Uri"); }, "ClassNotFoundException: android.net.Uri");
    refused([&] { java.getStatic(intentClass, "ACTION_VIEW"); }, "NoSuchFieldError");
    // The same class is constructed without arguments just below, so it is the argument that is
    // refused.
    refused([&] { java.newObject(intentClass, {JavaObject{}}); }, "NoSuchMethodError");
    const JavaObject i = java.newObject(intentClass, {});
    refused([&] { java.call(i, "setData", {std::string("x")}); },
            "NoSuchMethodError: android.content.Intent.setData");
    // setType exists, as the intent helper shows, but not with an empty argument list.
    refused([&] { java.call(i, "setType", {}); }, "NoSuchMethodError");
    refused(
        [&] {
            java.callStatic(intentClass, "createChooser",
                            {std::string("not an intent"), std::string("t")});
        },
        "NoSuchMethodError");
    // No object with id 999 was handed out in this test, and a call on such a handle fails like a
    // call on null.
    refused([&] { java.call(JavaObject{999}, "setType", {std::string("text/plain")}); },
            "NullPointerException");
    // No activity handles an intent that is not a text share.
    refused(
        [&] { java.call(activity(), "startActivity", {intent("ACTION_CHOOSER", "text/plain")}); },
        "ActivityNotFoundException");
    // The case above has the right type and the wrong action; this one has the right action and
    // the wrong type. Both intents can be built, and it is startActivity that refuses them.
    refused([&] { java.call(activity(), "startActivity", {intent("ACTION_SEND", "image/png")}); },
            "ActivityNotFoundException");
    EXPECT_TRUE(events("clipboard").empty());
    EXPECT_FALSE(notice.showing());
}
