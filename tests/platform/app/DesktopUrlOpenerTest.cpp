// Desktop link opener tests: which addresses are opened, and that xdg-open gets the address as one
// argument, never through a shell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/app/DesktopUrlOpener.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/render/Notice.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/time/Clock.h"

namespace {

// Checks the opener by its return value, its trace and its log, and in one test by what a fake
// xdg-open on PATH received. Some tests change PATH for the whole process, so each of them puts
// the old value back before it ends.
class DesktopUrlOpenerTest : public ::testing::Test {
  protected:
    DesktopUrlOpenerTest() {
        log.setQuiet(true);
        trace.setRecording(true);
    }
    qb::Log log;
    qb::Trace trace;
};

// A stand-in xdg-open first on PATH that writes its argument count and first argument to a file.
class FakeXdgOpen {
  public:
    // Clears the folder first, because an args.txt left by an earlier run would be taken for the
    // result of this one.
    FakeXdgOpen() {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const auto script = dir_ / "xdg-open";
        // The script prints the argument count and the first argument on a line each. It writes to
        // a .part file and renames it within the folder, so a reader that waits for args.txt to
        // exist does not find it half written.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out().string()
                              << ".part' && mv '" << out().string() << ".part' '" << out().string()
                              << "'\n";
        // A newly written file is not executable, and a PATH search needs the execute permission
        // to start it.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned.
        saved_ = path ? path : "";
        setenv("PATH", (dir_.string() + ":" + saved_).c_str(), 1);
    }
    ~FakeXdgOpen() { setenv("PATH", saved_.c_str(), 1); }
    std::filesystem::path out() const { return dir_ / "args.txt"; }
    std::filesystem::path dir() const { return dir_; }
    // What the stand-in was started with; empty when it has not run (waits a bounded time).
    std::string arguments(std::chrono::seconds patience = std::chrono::seconds(120)) const {
        // The script runs in a process of its own, so its file is polled every 20 ms until the
        // deadline. With a patience of zero the loop does not wait, and the answer is what is
        // there now.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!std::filesystem::exists(out()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // If the file does not exist the stream fails to open, nothing is copied and the result is
        // an empty string.
        std::ifstream in(out());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    // One folder per test: CTest runs the tests of this file side by side.
    std::filesystem::path dir_ = std::filesystem::path(QB_BINARY_DIR) / "fake_xdg_open" /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string saved_;
};

}  // namespace

TEST_F(DesktopUrlOpenerTest, OnlyWebAndStoreAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    for (const Case& c : {
             // The upper-case address shows that the scheme is compared without regard to case. A
             // scheme alone, a missing scheme, a leading space and a line break inside an
             // otherwise good address are all refused.
             Case{"http://example.com", true},
             Case{"https://qimbrel.example.com/privacy", true},
             Case{"HTTPS://EXAMPLE.COM/", true},
             Case{"market://details?id=com.plovexa.qimbrel", true},
             Case{"", false},
             Case{"javascript:alert(1)", false},
             Case{"file:///etc/passwd", false},
             Case{"intent://scan/#Intent;scheme=zxing;end", false},
             Case{"sms:12345", false},
             Case{"https:", false},
             Case{"://example.com", false},
             Case{" https://example.com", false},
             Case{"https://example.com/\nrm -rf ~", false},
         }) {
        // Cleared for each address, so the count below is 1 or 0 for this case alone. The log is
        // not cleared, which is why the expected message ends with the address.
        trace.clearRecorded();
        qb::DesktopUrlOpener opener(log, trace, false);
        EXPECT_EQ(opener.open(c.url), c.opened) << c.url;
        EXPECT_EQ(trace.recorded().size(), c.opened ? 1u : 0u) << c.url;
        if (c.opened) EXPECT_EQ(trace.recorded()[0]["url"], c.url);
        if (!c.opened)
            EXPECT_TRUE(
                log.contains("Refused to open a link that is not http, https or market: " + c.url))
                << c.url;
    }
}

TEST_F(DesktopUrlOpenerTest, XdgOpenGetsTheAddressAsOneArgumentWithoutAShell) {
    FakeXdgOpen fake;
    // A file that would appear if a shell evaluated the address, which tries command substitution
    // in both spellings and a command after a semicolon.
    const std::filesystem::path marker = fake.dir() / "ran";
    const std::string url = "https://example.com/?q=$(touch " + marker.string() + ")&a=`touch " +
                            marker.string() + "`;touch " + marker.string();
    qb::DesktopUrlOpener opener(log, trace, true);
    ASSERT_TRUE(opener.open(url));
    // The count of 1 shows that the spaces in the address did not split it. Waiting for this
    // result first also means that the script has run before the marker is looked for.
    EXPECT_EQ(fake.arguments(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker)) << "nothing in the address was run";

    // Without this the next check would read the arguments of the first, accepted address.
    std::filesystem::remove(fake.out());
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_EQ(fake.arguments(std::chrono::seconds(0)), "") << "a refused address starts nothing";
}

TEST_F(DesktopUrlOpenerTest, AMissingXdgOpenIsOneLogLine) {
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    // With only a folder that does not exist on PATH, no xdg-open can be found, even on a desktop
    // that has one.
    setenv("PATH", "/nonexistent", 1);
    qb::DesktopUrlOpener opener(log, trace, true);
    EXPECT_FALSE(opener.open("https://example.com"));
    setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(log.contains("Cannot open a link: xdg-open is not available"));
}

TEST_F(DesktopUrlOpenerTest, WithoutXdgOpenTheAddressGoesToTheClipboardAndANotice) {
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    qb::Clock clock;
    qb::SdlClipboard clipboard(log, trace, false);
    qb::Notice notice(clock, trace);
    notice.setCopiedCaption("In die Zwischenablage kopiert");
    qb::DesktopUrlOpener opener(log, trace, true, &clipboard, &notice);
    setenv("PATH", "/nonexistent", 1);
    // Copying does not count as opening, so the result is still false.
    EXPECT_FALSE(opener.open("https://qimbrel.example.com/privacy"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));  // a refused address is not copied either
    setenv("PATH", saved.c_str(), 1);
    std::vector<std::string> copied;
    // Collects every text sent to the clipboard, so a second entry from the refused address would
    // make the comparison fail.
    for (const auto& e : trace.recorded())
        if (e["event"] == "clipboard") copied.push_back(e["text"]);
    EXPECT_EQ(copied, (std::vector<std::string>{"https://qimbrel.example.com/privacy"}));
    EXPECT_TRUE(notice.showing());
    // The notice shows the caption set above, then the address on its own line, and the refused
    // address has not replaced it.
    EXPECT_EQ(notice.text(), "In die Zwischenablage kopiert\nhttps://qimbrel.example.com/privacy");
}
