// Rating, sharing and link tests: the rate popup's stars, the store link, the share steps and
// text, the second share component, and the privacy link.
#include "GameFixture.h"
#include "ads/GetData.h"
#include "platform/app/DesktopJavaBridge.h"
#include "platform/core/TextTable.h"
#include "platform/render/Notice.h"
#include "platform/sdl/SdlClipboard.h"
#include "shell/PuzzleManager.h"
#include "shell/RatePopup.h"
#include "shell/SocialSharing.h"

namespace {

const char* kPopup = "Game/ShellCanvas/Ratepopup";
// Unlike kPopup, which names an object itself, this and kSettings end in a slash so that a child's
// name can be appended.
const char* kStars = "Game/ShellCanvas/Ratepopup/Card/Stars/";
const char* kSettings = "Game/ShellCanvas/Settingsubpanel/";

// The steps of a share as the trace records them: (op, class or method, field or first text).
std::vector<std::vector<std::string>> steps(const std::vector<nlohmann::json>& java) {
    // Keeps the recorded order and drops events with any other op, so tests can compare a whole
    // share as one list.
    std::vector<std::vector<std::string>> out;
    for (const auto& e : java) {
        const std::string op = e["op"];
        if (op == "class") out.push_back({op, e["class"]});
        if (op == "static") out.push_back({op, e["field"]});
        if (op == "new") out.push_back({op, e["class"]});
        if (op == "call" || op == "call_static") {
            std::vector<std::string> step{op, e["method"]};
            // Arguments that are not strings are left out: a createChooser call shows up with its
            // title alone, and startActivity with no argument at all.
            for (const auto& a : e["args"])
                if (a.is_string()) step.push_back(a);
            out.push_back(step);
        }
    }
    return out;
}

}  // namespace

// Fixture for tests that press the real buttons, or call the component directly, and then read
// what the game recorded in the trace. The helpers return everything since the last
// trace.clearRecorded(), so a test clears after booting when it wants to count only its own
// presses.
class RatingSharingTest : public GameFixture {
  protected:
    // Boots on the configured rate level, where the popup opens.
    void bootWithRatePopup() {
        // Has to be stored before boot(), which starts the level that decides whether the popup
        // opens.
        prefs.setInt("Current Levels", 5);
        boot();
        frame();
        ASSERT_TRUE(shown(kPopup));
    }
    // Positions of the filled stars.
    std::vector<int> filled() const {
        std::vector<int> out;
        const auto& stars = find(kPopup)->getComponent<RatePopup>()->AllStarts;
        // A star counts as filled when its first child is active. Positions come from the order of
        // AllStarts, not from object names, so they stay valid when a test renames stars. Every
        // star needs at least one child.
        for (size_t i = 0; i < stars.size(); ++i)
            if (stars[i]->transform().children().front()->gameObject().activeSelf())
                out.push_back(static_cast<int>(i));
        return out;
    }
    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& e : events("url_open")) out.push_back(e["url"]);
        return out;
    }
    std::vector<std::string> clipboard() const {
        std::vector<std::string> out;
        for (const auto& e : events("clipboard")) out.push_back(e["text"]);
        return out;
    }
};

TEST_F(RatingSharingTest, StarsFillUpToThePressedOne) {
    bootWithRatePopup();
    EXPECT_TRUE(filled().empty()) << "the popup starts with every star empty";
    auto* popup = find(kPopup)->getComponent<RatePopup>();
    struct Press {
        const char* star;
        std::vector<int> filled;
    };
    // The presses go up, down, up and down again, so each lower press also has to empty the stars
    // above it: 2 then 0 leaves only the first star filled.
    for (const Press& p : {Press{"2", {0, 1, 2}}, Press{"0", {0}}, Press{"4", {0, 1, 2, 3, 4}},
                           Press{"1", {0, 1}}}) {
        click(kStars + std::string(p.star));
        EXPECT_EQ(filled(), p.filled) << "star " << p.star;
        EXPECT_EQ(popup->a, std::stoi(p.star));
    }
    // A popup shown again keeps its stars.
    find(kPopup)->setActive(false);
    // The last press was star 1, so positions 0 and 1 must still be filled after hiding and
    // showing.
    find(kPopup)->setActive(true);
    frame();
    EXPECT_EQ(filled(), (std::vector<int>{0, 1}));
    click("Game/ShellCanvas/Ratepopup/Card/BtnLater");
    EXPECT_FALSE(shown(kPopup));
    EXPECT_TRUE(urls().empty()) << "the stars and Later open nothing";
}

TEST_F(RatingSharingTest, StarNamesOutsideTheRowAndNamesThatAreNoNumber) {
    bootWithRatePopup();
    auto* popup = find(kPopup)->getComponent<RatePopup>();
    // The number is taken from the pressed object's name, so renaming is enough to feed it odd
    // values. Later clicks must use the new names, as the path lookup goes by them too.
    find(kStars + std::string("0"))->setName("-1");
    find(kStars + std::string("4"))->setName("9");
    find(kStars + std::string("2"))->setName("two");
    click(kStars + std::string("9"));
    // 9 is past the last position, 4, and fills all five; -1 is below the first and fills none.
    EXPECT_EQ(filled(), (std::vector<int>{0, 1, 2, 3, 4}));
    click(kStars + std::string("-1"));
    EXPECT_TRUE(filled().empty());
    EXPECT_EQ(popup->a, -1);
    // Fills positions 0 to 3 first, so that the press on "two" has a state it could wrongly
    // change.
    click(kStars + std::string("3"));
    click(kStars + std::string("two"));
    EXPECT_EQ(filled(), (std::vector<int>{0, 1, 2, 3}))
        << "a name that is no number changes nothing";
    EXPECT_EQ(popup->a, 3);
    popup->SelectStar();  // nothing selected
    EXPECT_EQ(filled(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RatingSharingTest, TheRatingLinkCarriesTheRunningAppsIdentifier) {
    make();
    // Set between make() and the boot, on the settings of the game about to run, so the link can
    // be told from one with a fixed identifier.
    settings().appId = "com.example.rebuilt";
    bootWithRatePopup();
    // Drops what booting recorded, so that the single sound counted below belongs to this click.
    trace.clearRecorded();
    click("Game/ShellCanvas/Ratepopup/Card/BtnRateNow");
    EXPECT_EQ(urls(), (std::vector<std::string>{"market://details?id=com.example.rebuilt"}));
    EXPECT_EQ(events("sound").size(), 1u) << "the button sound";
    EXPECT_FALSE(shown(kPopup));

    click("Canvas/BtnSetting");
    click(kSettings + std::string("BtnRate"));
    // Nothing was cleared since the popup's link, so two in all means that the settings button
    // opened exactly one more.
    EXPECT_EQ(urls().size(), 2u);
    EXPECT_EQ(urls().back(), "market://details?id=com.example.rebuilt");
}

TEST_F(RatingSharingTest, ShareRunsTheIntentStepsAtTheEndOfTheFrameWithTheFixedText) {
    make();
    settings().appId = "com.example.rebuilt";  // the share link keeps the listed identifier
    boot();
    trace.clearRecorded();
    PuzzleManager::manager->Sharing();
    // The sound is played within the call itself, while the Java steps only come with the next
    // frame.
    EXPECT_TRUE(events("java").empty()) << "the routine first waits for the end of the frame";
    EXPECT_EQ(events("sound").size(), 1u);
    frame();
    const std::string text =
        "Qimbrel\n Download Now!\n"
        "https://play.google.com/store/apps/details?id=com.plovexa.qimbrel&hl=en_US&gl=IN";
    // The order matters: each constant is read just before the call that uses it, and the current
    // activity is fetched before the chooser is made and started.
    const std::vector<std::vector<std::string>> expected = {
        {"class", "android.content.Intent"},
        {"new", "android.content.Intent"},
        {"static", "ACTION_SEND"},
        {"call", "setAction", "android.intent.action.SEND"},
        {"call", "setType", "text/plain"},
        {"static", "EXTRA_SUBJECT"},
        {"call", "putExtra", "android.intent.extra.SUBJECT", "Qimbrel"},
        {"static", "EXTRA_TEXT"},
        {"call", "putExtra", "android.intent.extra.TEXT", text},
        {"class", qb::JavaBridge::kPlayerClass},
        {"static", "currentActivity"},
        {"call_static", "createChooser", "Share Via"},
        {"call", "startActivity"},
    };
    EXPECT_EQ(steps(events("java")), expected);
    // On the desktop the share ends up as a clipboard copy with a notice, and the copied text must
    // equal the one put in the intent.
    EXPECT_EQ(clipboard(), (std::vector<std::string>{text}));
    ASSERT_EQ(events("notice").size(), 1u);
    EXPECT_EQ(events("notice")[0]["text"], qb::Notice::kCopiedCaption);

    // Changed after a share has already run: the text is built again on each call and follows the
    // new host, while the path and the listed identifier stay.
    settings().storeWebHost = "store.example.test";
    EXPECT_EQ(PuzzleManager::manager->shareText(),
              "Qimbrel\n Download Now!\nhttps://store.example.test/store/apps/details?id="
              "com.plovexa.qimbrel&hl=en_US&gl=IN");
}

TEST_F(RatingSharingTest, TheCopiedNoticeSpeaksTheStoredLanguage) {
    const qb::TextTable table =
        qb::TextTable::load(std::string(QB_SOURCE_DIR) + "/assets/texts/texts.tsv");
    // Expected captions come from the game's own text table; a row is indexed by the stored
    // language number, so 7 picks the German column.
    const std::vector<std::string>* copied = table.row("notice.copied");
    ASSERT_NE(copied, nullptr);
    boot();
    // Ending on 0 shows that the notice follows the setting back as well, and does not stay with
    // the first language used.
    for (int language : {7, 1, 0}) {  // German, Korean, back to English
        prefs.setInt("LanguageInt", language);
        // Gives the game a frame with the new language before the share; the clear then leaves
        // exactly one notice to count.
        frame();
        trace.clearRecorded();
        PuzzleManager::manager->Sharing();
        frame();
        ASSERT_EQ(events("notice").size(), 1u) << language;
        EXPECT_EQ(events("notice")[0]["text"], (*copied)[language]) << language;
    }
}

TEST_F(RatingSharingTest, EachPressIsItsOwnShareAndTheSecondComponentSharesItsOwnText) {
    boot();
    click("Canvas/BtnSetting");
    trace.clearRecorded();
    click(kSettings + std::string("BtnShare"));
    // Comes before any frame has passed, so both shares are waiting at once and neither may
    // replace the other.
    PuzzleManager::manager->Sharing();
    frame();
    EXPECT_EQ(clipboard().size(), 2u) << "two presses, two choosers";

    trace.clearRecorded();
    auto* social = engine->createObject("Social").addComponent<SocialSharing>();
    social->Share();
    frame();
    // The identifier follows the text with no space between, and here it is the running app's,
    // unlike in the other share's link.
    EXPECT_EQ(clipboard(), (std::vector<std::string>{"Zunndle application" + settings().appId}));
    const auto java = steps(events("java"));
    // Looks for the subject step alone, wherever it stands; the order of this component's steps is
    // not checked.
    EXPECT_NE(std::find(java.begin(), java.end(),
                        std::vector<std::string>{"call", "putExtra", "android.intent.extra.SUBJECT",
                                                 "zundle"}),
              java.end());
    EXPECT_TRUE(events("sound").empty()) << "this share plays no button sound";
}

namespace {

// A phone whose chooser call fails.
class NoChooserBridge : public qb::DesktopJavaBridge {
  public:
    using DesktopJavaBridge::DesktopJavaBridge;
    qb::JavaValue callStatic(const qb::JavaClass& cls, const std::string& method,
                             const std::vector<qb::JavaValue>& args) override {
        // Thrown before the desktop bridge sees the call, so the failed step leaves no trace
        // entry. Every other method behaves as usual.
        if (method == "createChooser") throw qb::JavaError("java.lang.SecurityException: denied");
        return DesktopJavaBridge::callStatic(cls, method, args);
    }
};

}  // namespace

TEST_F(RatingSharingTest, AJavaCallThatFailsEndsTheShareThere) {
    boot();
    qb::SdlClipboard clipboardStandIn(log, trace, false);
    NoChooserBridge phone(trace, clipboardStandIn, nullptr);
    // Swapped in after boot and before the share, so that the share runs against the failing
    // bridge.
    engine->setService<qb::JavaBridge>(&phone);
    trace.clearRecorded();
    PuzzleManager::manager->Sharing();
    frame();
    const auto java = steps(events("java"));
    // The full share has 13 steps; without createChooser and startActivity, 11 are left, ending
    // with the read of currentActivity.
    ASSERT_EQ(java.size(), 11u) << "every step before the chooser ran";
    EXPECT_EQ(java.back(), (std::vector<std::string>{"static", "currentActivity"}));
    EXPECT_TRUE(clipboard().empty());
    // The log line carries the Java error's own message after the fixed prefix.
    EXPECT_TRUE(log.contains("Share did not open: java.lang.SecurityException: denied"));
    EXPECT_EQ(phone.liveObjects(), 1u) << "the intent is released, the activity stays";
}

TEST_F(RatingSharingTest, ThePrivacyLinkIsReadAtThePressAndOnlyWebAddressesOpen) {
    boot();
    click("Canvas/BtnSetting");
    trace.clearRecorded();
    click(kSettings + std::string("BtnPrivacy"));
    EXPECT_EQ(urls(), (std::vector<std::string>{"https://qimbrel.example.com/privacy"}));
    EXPECT_TRUE(events("sound").empty()) << "no button sound";

    // Changed between two presses with no reload, so the second press can only open it if the
    // address is read at that moment.
    GetData::instance()->mydata.privacypolicyurl = "https://fetched.example.com/p";
    click(kSettings + std::string("BtnPrivacy"));
    EXPECT_EQ(urls().back(), "https://fetched.example.com/p");
    for (const std::string bad : {"javascript:alert(1)", ""}) {
        GetData::instance()->mydata.privacypolicyurl = bad;
        click(kSettings + std::string("BtnPrivacy"));
        // Still the two links opened above: a refused address is logged and adds no url_open
        // event.
        EXPECT_EQ(urls().size(), 2u) << bad;
        EXPECT_TRUE(
            log.contains("Refused to open a link that is not http, https or market: " + bad));
    }
}
