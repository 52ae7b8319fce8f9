// Translation check: the text table has all eight languages in order, no empty cell, the three
// texts of every level template, and the scenes hand each level's row to the right text.
#include <filesystem>
#include <regex>

#include "GameFixture.h"
#include "platform/core/TextTable.h"
#include "shell/LanguageManager.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QB_SOURCE_DIR) / "assets";

const qb::TextTable& table() {
    static const qb::TextTable t = qb::TextTable::load(kAssets / "texts/texts.tsv");
    return t;
}

// The template numbers that have a file under templates/ (level01.json is 1).
std::vector<int> templates() {
    std::vector<int> out;
    const std::regex name(R"(level(\d\d)\.json)");
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "templates")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) out.push_back(std::stoi(m[1]));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string levelKey(int t, const char* text) {
    return "level" + std::string(t < 10 ? "0" : "") + std::to_string(t) + "." + text;
}

std::vector<std::string> cells(const LocalisedText& r) {
    std::vector<std::string> out;
    LocalisedText::forEachField(
        [&](const char*, std::string LocalisedText::*field) { out.push_back(r.*field); });
    return out;
}

}  // namespace

TEST(TranslationTableTest, EveryTextHasAllEightLanguagesInTheGamesOrder) {
    EXPECT_EQ(table().columns(),
              (std::vector<std::string>{"English", "Korean", "French", "Spanish", "Vietnamese",
                                        "Italian", "Japanese", "German"}));
    for (const std::string& key : table().keys()) {
        const auto& row = *table().row(key);
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_FALSE(row[i].empty()) << key << " has no " << table().columns()[i] << " text";
    }
}

TEST(TranslationTableTest, EveryLevelTemplateHasItsHintWinAndQuestionRows) {
    ASSERT_FALSE(templates().empty());
    for (int t : templates())
        for (const char* text : {"hint", "win", "question"})
            EXPECT_NE(table().row(levelKey(t, text)), nullptr)
                << "level template " << t << " has no row " << levelKey(t, text);
}

class TranslationSceneTest : public GameFixture {};

TEST_F(TranslationSceneTest, EachLevelTextObjectHoldsItsRowsAtTheLevelsIndex) {
    boot();
    auto lists = [&](const char* path) { return find(path)->getComponent<LanguageManager>(); };
    // The names pair with the lists crosswise, so the win rows sit in AllHints and the hint rows
    // in AllWinText.
    const LanguageManager* win = lists("Canvas/WinsubPanel/txt win msg");
    const LanguageManager* hint = lists("Canvas/HintSubPanel/Txt Hint");
    const LanguageManager* question = lists("Canvas/QuestionText");
    EXPECT_TRUE(win->AllWinText.empty() && hint->AllHints.empty());
    for (int t : templates()) {
        ASSERT_GE(win->AllHints.size(), static_cast<size_t>(t));
        EXPECT_EQ(cells(win->AllHints[t - 1]), *table().row(levelKey(t, "win")));
        ASSERT_GE(hint->AllWinText.size(), static_cast<size_t>(t));
        EXPECT_EQ(cells(hint->AllWinText[t - 1]), *table().row(levelKey(t, "hint")));
        ASSERT_GE(question->AllQuestions.size(), static_cast<size_t>(t));
        EXPECT_EQ(cells(question->AllQuestions[t - 1]), *table().row(levelKey(t, "question")));
    }
}
