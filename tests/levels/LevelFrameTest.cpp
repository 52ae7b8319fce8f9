// Level frame tests: every level template's script takes the initlevel wiring on its first frame
// and its three texts from its own rows of the texts table; a script without rows says so.
#include "LevelFixture.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Text.h"

namespace {

// A level script whose rows the texts table does not have.
class UnlistedLevel : public LevelScript {
  public:
    UnlistedLevel() : LevelScript("level99") {}
    static void describe(qb::FieldList<UnlistedLevel>& f) { describeFrame(f); }
};
QB_REGISTER_COMPONENT(UnlistedLevel);

}  // namespace

class LevelFrameTest : public LevelFixture, public ::testing::WithParamInterface<int> {
  protected:
    // A row's English cell, the one the level screen shows in the default language.
    std::string english(const std::string& row) const {
        const auto* cells = engine->loader().texts().row(row);
        return cells ? cells->front() : "(no row " + row + ")";
    }
    std::string textOf(const std::string& path) const {
        const qb::GameObject* o = find(path);
        const auto* text = o ? o->getComponent<qb::Text>() : nullptr;
        return text ? text->text() : "(no text at " + path + ")";
    }
};

TEST_P(LevelFrameTest, TheScriptIsWiredOnItsFirstFrameAndShowsItsOwnRows) {
    const int t = GetParam();
    LevelScript* level = bootLevel(t);
    ASSERT_NE(level, nullptr);
    GameManager* gm = GameManager::manager;
    EXPECT_EQ(level->levelcam, gm->LevelCam);
    ASSERT_NE(level->hintbuttonpos, nullptr) << "every level places the hint button";
    expectHintButtonOver(level->hintbuttonpos->position());

    EXPECT_EQ(level->HintString, english(levelRow(t, "hint")));
    EXPECT_EQ(level->WinMsg, english(levelRow(t, "win")));
    EXPECT_EQ(textOf("Canvas/QuestionText"), english(levelRow(t, "question")));

    click("Canvas/HintBtn");
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/HintSubPanel"); }, 2));
    EXPECT_EQ(gm->TxtHint->text(), english(levelRow(t, "hint")));
    ASSERT_NE(level->HintsContainer, nullptr);
    EXPECT_FALSE(level->HintsContainer->activeSelf());
    click("Canvas/HintSubPanel/HintClose");
    EXPECT_TRUE(level->HintsContainer->activeSelf()) << "the close hook shows the hint marks";
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, LevelFrameTest, ::testing::ValuesIn(levelTemplates()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Template" + std::to_string(info.param);
                         });

class LevelTextsTest : public LevelFixture {};

TEST_F(LevelTextsTest, AScriptWithoutRowsHasEmptyTextsAndTheLogNamesTheMissingRows) {
    ASSERT_NE(bootLevel(1), nullptr);
    qb::GameObject& o = engine->createObject("Unlisted", GameManager::manager->LevelContainer);
    auto* level = o.addComponent<UnlistedLevel>();
    frame();
    EXPECT_EQ(level->levelcam, GameManager::manager->LevelCam) << "wired all the same";
    EXPECT_EQ(level->HintString, "");
    EXPECT_EQ(level->WinMsg, "");
    for (const char* row : {"level99.hint", "level99.win"})
        EXPECT_NE(std::find(log.lines().begin(), log.lines().end(),
                            std::string("Level texts: the texts table has no row ") + row),
                  log.lines().end())
            << row;
}
