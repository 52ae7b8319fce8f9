// Localisation tests: the stored language on the level screen and the shell panels, the language
// buttons, the win panel freeze, the level caption, and which text an object takes by its name.
#include "GameFixture.h"
#include "platform/core/TextTable.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"
#include "shell/GameManager.h"
#include "shell/LanguageManager.h"
#include "shell/LanguageSelection.h"
#include "shell/PuzzleManager.h"

namespace {

// Ends in a slash because callers append the button's number: with "2" it becomes
// "Game/ShellCanvas/Languagesubpanel/2".
const char* kLanguages = "Game/ShellCanvas/Languagesubpanel/";
const char* kQuestion = "Canvas/QuestionText";
const char* kHintText = "Canvas/HintSubPanel/Txt Hint";
const char* kWinText = "Canvas/WinsubPanel/txt win msg";

// A text of the shipped table in a language (0 English ... 7 German).
std::string cell(const std::string& key, int language) {
    // Static, so the table is read from disk on the first call and then shared by the later ones.
    static const qb::TextTable table =
        qb::TextTable::load(std::string(QB_SOURCE_DIR) + "/assets/texts/texts.tsv");
    // The row is dereferenced unchecked, so the key must be one the table has.
    return table.row(key)->at(language);
}

// A record whose text in language n is prefix + n.
LocalisedText record(const std::string& prefix) {
    // Numbers follow the order in which forEachField visits the fields, so record("H") holds "H0"
    // in the first and "H3" in the fourth. The expected texts below rely on that order being the
    // language order.
    LocalisedText r;
    int n = 0;
    LocalisedText::forEachField([&](const char*, std::string LocalisedText::*field) {
        r.*field = prefix + std::to_string(n++);
    });
    return r;
}

}  // namespace

class LocalisationTest : public GameFixture {
  protected:
    // The object must exist and carry a qb::Text; neither pointer is checked.
    std::string text(const std::string& path) const {
        return find(path)->getComponent<qb::Text>()->text();
    }
    std::string sprite(const std::string& path) const {
        return find(path)->getComponent<qb::Image>()->sprite.path;
    }
    void openLanguagePanel() {
        click("Canvas/BtnSetting");
        click("Game/ShellCanvas/Settingsubpanel/BtnLanguage");
    }
    // Which language buttons show the selected look (button and badge together).
    std::vector<int> marked() const {
        // A list rather than a single number, so that no mark or two marks at once also fail the
        // comparison.
        std::vector<int> out;
        for (int n = 0; n < 8; ++n) {
            const std::string button = kLanguages + std::to_string(n);
            const bool face = sprite(button) == "art/ui/btn_language_selected.svg";
            const bool badge =
                sprite(button + "/Flag") == "art/ui/lang_badge_" + std::to_string(n) + ".svg";
            // A mismatch is reported without ending the loop, and the button's face alone then
            // decides whether the number is listed.
            EXPECT_EQ(face, badge) << "button " << n << " shows half a selection";
            if (face) out.push_back(n);
        }
        return out;
    }
    // The wait gives the panel time to come up before a test reads or closes it.
    void openHintPanel() {
        click("Canvas/HintBtn");
        runFor(0.4);
    }
    // Writes the stored number only, past the buttons, so even numbers no button offers can be
    // set. Texts follow on a later frame, which the caller has to run.
    void setLanguage(int n) { prefs.setInt("LanguageInt", n); }
};

TEST_F(LocalisationTest, FirstRunShowsEnglishAndMarksTheButtonNamedZero) {
    boot();
    EXPECT_EQ(text("Canvas/Txtlevel"), "Level 1");
    EXPECT_EQ(text(kQuestion), cell("level01.question", 0));
    EXPECT_EQ(text("Canvas/HintBtn/txthintAds"), cell("hint.button", 0));
    openHintPanel();
    EXPECT_EQ(text(kHintText), cell("level01.hint", 0));
    click("Canvas/HintSubPanel/HintClose");
    runFor(0.4);
    openLanguagePanel();
    frame();
    EXPECT_EQ(marked(), (std::vector<int>{0}));
    EXPECT_EQ(text("Game/ShellCanvas/Settingsubpanel/Title"), "Settings");
    EXPECT_EQ(text("Game/ShellCanvas/Languagesubpanel/Title"), cell("language.title", 0));
    // Asks for the key itself, since a read with a default could not tell a missing entry from a
    // stored 0.
    EXPECT_FALSE(prefs.hasKey("LanguageInt")) << "showing the choice stores nothing";
}

TEST_F(LocalisationTest, PickingLanguageTwoShowsFrenchOnTheNextFrameAndMovesTheMark) {
    boot();
    openHintPanel();
    // Calls the component directly because a click runs a frame of its own, which would leave no
    // moment to see the number stored and the text still old.
    auto* french = find(kLanguages + std::string("2"))->getComponent<LanguageSelection>();
    french->SelectLanguage(2);
    // The default of -1 is no language, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(prefs.getInt("LanguageInt", -1), 2);
    EXPECT_EQ(text(kHintText), cell("level01.hint", 0)) << "nothing is rewritten at once";
    frame();
    EXPECT_EQ(text(kHintText), cell("level01.hint", 2));
    EXPECT_EQ(text(kQuestion), cell("level01.question", 2));
    EXPECT_EQ(text("Canvas/Txtlevel"), "Niveau 1");
    EXPECT_EQ(text("Canvas/HintSubPanel/Title"), cell("hint.title", 2));
    click("Canvas/HintSubPanel/HintClose");
    runFor(0.4);

    openLanguagePanel();
    frame();
    EXPECT_EQ(marked(), (std::vector<int>{2}));
    click(kLanguages + std::string("6"));  // the click's frame already shows the choice
    EXPECT_EQ(prefs.getInt("LanguageInt", -1), 6);
    EXPECT_EQ(marked(), (std::vector<int>{6}));
    EXPECT_EQ(text(kQuestion), cell("level01.question", 6));
    EXPECT_EQ(text("Game/ShellCanvas/Languagesubpanel/Title"), cell("language.title", 6));
    click("Game/ShellCanvas/Languagesubpanel/BtnClose");
    EXPECT_EQ(text("Game/ShellCanvas/Settingsubpanel/Title"), cell("settings.title", 6));
    EXPECT_EQ(text("Game/ShellCanvas/Settingsubpanel/SoundRow/Caption"), cell("settings.sound", 6));
}

TEST_F(LocalisationTest, WithTheWinPanelUpOnlyTheWinMessageFollowsALanguageChange) {
    boot();
    // Shows the hint once in English before the freeze, so its text has a known value to keep when
    // the language changes later.
    openHintPanel();
    click("Canvas/HintSubPanel/HintClose");
    runFor(0.4);
    GameManager::manager->startSequence(GameManager::manager->ShowWinPanel(0.1f, "handed over"));
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/WinsubPanel/Star2"); }, 5));
    runFor(0.1);
    // Asserted because the checks after the language change mean nothing unless the freeze is on.
    ASSERT_TRUE(GameManager::TxtClearBool);
    EXPECT_EQ(text(kWinText), cell("level01.win", 0)) << "the table's text replaces the handed one";

    setLanguage(6);
    find("Canvas/HintSubPanel")->setActive(true);  // a hint text that is shown but frozen
    frame();
    EXPECT_EQ(text(kWinText), cell("level01.win", 6));
    EXPECT_EQ(text(kHintText), cell("level01.hint", 0));
    EXPECT_EQ(text(kQuestion), cell("level01.question", 0));
    EXPECT_EQ(text("Canvas/Txtlevel"), "Level 1");
    EXPECT_EQ(text("Canvas/WinsubPanel/Title"), cell("win.title", 0));
    EXPECT_EQ(text("Canvas/WinsubPanel/BtnNext/Label"), cell("win.next", 0));

    // The freeze flag is static and so not tied to one scene's objects; loading the next level has
    // to clear it, or the caption would stay in the old language.
    GameManager::manager->loadscenenext();
    frame();
    frame();
    EXPECT_FALSE(GameManager::TxtClearBool);
    EXPECT_EQ(text("Canvas/Txtlevel"), cell("level.caption", 6) + "2") << "the next level follows";
}

TEST_F(LocalisationTest, TheLevelCaptionIsItsEntryFollowedByTheStoredLevel) {
    struct Case {
        int level, language;
        std::string expected;
    };
    // Each case plays a whole game, with both numbers stored before the boot so that the level
    // screen starts from them. Stored level 12 in language 1 gives the entry "레벨 " and then "12".
    for (const Case& c : {Case{7, 0, "Level 7"}, Case{12, 1, "레벨 12"}, Case{1, 6, "レベル 1"}}) {
        prefs.setInt("Current Levels", c.level);
        setLanguage(c.language);
        make();
        boot();
        EXPECT_EQ(text("Canvas/Txtlevel"), c.expected);
        destroyGame();
    }
}

TEST_F(LocalisationTest, TheNameChoosesTheListAndAUiTextWinsOverAWorldText) {
    boot();
    setLanguage(3);
    struct Case {
        std::string name;
        bool ui, world;
        std::string expected;  // on the UI text, or on the world text without one
    };
    // Crosswise: "txt win msg" reads AllHints and "Txt Hint" reads AllWinText.
    const std::vector<Case> cases = {
        {"txt win msg", true, false, "H3"},  {"Txt Hint", true, false, "W3"},
        {"QuestionText", true, false, "Q3"}, {"txt Win msg", true, false, "M3"},
        {"Txt Hint ", true, false, "M3"},    {"Caption", true, true, "M3"},
        {"Caption", false, true, "M3"},
    };
    // The letter of a result names the list it came from and the digit the language, so "W3" is
    // AllWinText in language 3. Names that differ only in case or by a trailing space match no
    // record list and fall to MyStrings.
    for (const Case& c : cases) {
        // Objects of earlier cases stay in the scene and "Caption" is made twice, so the checks go
        // through the pointers held here, not through a lookup by name.
        qb::GameObject& o = engine->createObject(c.name);
        auto* ui = c.ui ? o.addComponent<qb::Text>() : nullptr;
        auto* world = c.world ? o.addComponent<qb::TextMesh>() : nullptr;
        if (ui) ui->setText("before");
        if (world) world->setText("before");
        auto* lm = o.addComponent<LanguageManager>();
        // One record is enough, as the game was booted on the first level, whose index is 0.
        lm->AllHints = {record("H")};
        lm->AllWinText = {record("W")};
        lm->AllQuestions = {record("Q")};
        for (int n = 0; n < 8; ++n) lm->MyStrings.push_back("M" + std::to_string(n));
        frame();
        EXPECT_EQ(ui ? ui->text() : world->text(), c.expected) << c.name;
        if (ui && world) EXPECT_EQ(world->text(), "before") << "only the UI text is written";
    }
    engine->createObject("Nothing").addComponent<LanguageManager>()->MyStrings = {"x"};
    frame();  // an object without a text is left alone
}

TEST_F(LocalisationTest, NumbersAndIndicesOutsideTheListsLeaveTheTextAlone) {
    boot();
    const std::string question = text(kQuestion);
    // One past the last language, one below the first, and one far outside.
    for (int language : {8, -1, 100}) {
        setLanguage(language);
        frame();
        EXPECT_EQ(text(kQuestion), question) << language;
        EXPECT_EQ(text("Canvas/Txtlevel"), "Level 1") << language;
    }
    // A fixed text is any index into its own list; a record list too short for the level is
    // nothing.
    setLanguage(8);
    qb::GameObject& nine = engine->createObject("Nine");
    nine.addComponent<qb::Text>()->setText("before");
    auto* lm = nine.addComponent<LanguageManager>();
    // Nine entries make index 8 valid here, while a record has only the languages 0 to 7.
    lm->MyStrings = {"0", "1", "2", "3", "4", "5", "6", "7", "eighth"};
    qb::GameObject& shortList = engine->createObject("QuestionText");
    shortList.addComponent<qb::Text>()->setText("before");
    shortList.addComponent<LanguageManager>()->AllQuestions = {record("Q")};
    // A valid language, so the level index is the only thing out of range: index 1 against a list
    // of one record.
    setLanguage(0);
    PuzzleManager::manager->levelindex = 1;
    frame();
    EXPECT_EQ(shortList.getComponent<qb::Text>()->text(), "before");
    // The frame before wrote "0" into the nine-entry text, so finding "eighth" now shows that
    // index 8 was really read.
    setLanguage(8);
    frame();
    EXPECT_EQ(nine.getComponent<qb::Text>()->text(), "eighth");
}
