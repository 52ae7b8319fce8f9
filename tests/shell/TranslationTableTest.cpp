// Translation check: the text table has all eight languages in order, no empty cell, the three
// texts of every level template, and the scenes hand each level's row to the right text.
#include "GameFixture.h"
#include "levels/LevelFixture.h"
#include "platform/core/TextTable.h"
#include "shell/LanguageManager.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QB_SOURCE_DIR) / "assets";

const qb::TextTable& table() {
    static const qb::TextTable t = qb::TextTable::load(kAssets / "texts/texts.tsv");
    return t;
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
    ASSERT_FALSE(levelTemplates().empty());
    for (int t : levelTemplates())
        for (const char* text : {"hint", "win", "question"})
            EXPECT_NE(table().row(levelRow(t, text)), nullptr)
                << "level template " << t << " has no row " << levelRow(t, text);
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
    for (int t : levelTemplates()) {
        ASSERT_GE(win->AllHints.size(), static_cast<size_t>(t));
        EXPECT_EQ(cells(win->AllHints[t - 1]), *table().row(levelRow(t, "win")));
        ASSERT_GE(hint->AllWinText.size(), static_cast<size_t>(t));
        EXPECT_EQ(cells(hint->AllWinText[t - 1]), *table().row(levelRow(t, "hint")));
        ASSERT_GE(question->AllQuestions.size(), static_cast<size_t>(t));
        EXPECT_EQ(cells(question->AllQuestions[t - 1]), *table().row(levelRow(t, "question")));
    }
}
