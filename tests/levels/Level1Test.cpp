// Level 1 tests: the walkthrough replayed by the game itself, and the solved state in detail.
#include <fstream>

#include "levels/PuzzleLevel1.h"
#include "shell/GameFixture.h"
#include "shell/GameManager.h"

namespace {

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

TEST(Level1Walkthrough, ReplaysToTheWinPanelAndNextStoresLevelTwo) {
    const std::string out = QB_BINARY_DIR;
    std::ifstream in(std::string(QB_SOURCE_DIR) + "/tests/levels/level1_walkthrough.json");
    std::string script((std::istreambuf_iterator<char>(in)), {});
    for (size_t at = script.find("@OUT@"); at != std::string::npos; at = script.find("@OUT@"))
        script.replace(at, 5, out);
    const std::string scriptPath = out + "/level1_walkthrough.json";
    std::ofstream(scriptPath) << script;
    const std::string prefsPath = out + "/level1_walkthrough.sqlite";
    std::remove(prefsPath.c_str());
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + QB_QIMBREL +
                            " --headless --prefs " + prefsPath + " --script " + scriptPath +
                            " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    const nlohmann::json win = readJson(out + "/level1_win.json");
    ASSERT_TRUE(win.is_object());
    EXPECT_EQ(win["scene"], 1);
    EXPECT_TRUE(win["objects"]["Canvas/WinsubPanel"]["activeInHierarchy"].get<bool>());
    EXPECT_NEAR(win["objects"]["Canvas/WinsubPanel/BtnNext"]["localScale"][0].get<double>(), 1,
                1e-3);
    const auto& level =
        win["objects"]["LevelContainer/Level1/MagnifierHome/Magnifier"]["components"];
    bool solved = false;
    for (const auto& c : level)
        if (c["type"] == "PuzzleLevel1") solved = c["isTaskComplete"];
    EXPECT_TRUE(solved);
    const nlohmann::json next = readJson(out + "/level1_next.json");
    EXPECT_EQ(next["settings"]["Current Levels"], 2);
}

class Level1Test : public GameFixture {};

TEST_F(Level1Test, SolvingLiftsTheMasksDissolvesTheMagnifierAndTheCharactersReact) {
    boot();
    auto* level =
        find("LevelContainer/Level1/MagnifierHome/Magnifier")->getComponent<PuzzleLevel1>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->secretloversprite->maskInteraction, qb::MaskInteraction::VisibleInsideMask);
    EXPECT_NEAR(level->fxcorrect->rightClip, 1, 1e-6) << "the mark starts clipped away";
    press({-2.6f, -8.9f, 0});
    moveTo({3.7f, -2.6f, 0});
    frame();
    release();
    EXPECT_TRUE(level->isTaskComplete);
    EXPECT_EQ(level->secretloversprite->maskInteraction, qb::MaskInteraction::None);
    EXPECT_EQ(level->wallsprite->maskInteraction, qb::MaskInteraction::None);
    EXPECT_EQ(level->fx->gameObject().getComponent<qb::SpriteRenderer>()->sortingOrder, 5);
    EXPECT_EQ(level->BoyAnimation->animationName(), "2");
    EXPECT_EQ(level->GirlAnimation->animationName(), "animation");
    runFor(0.95);
    EXPECT_NEAR(level->fxcorrect->rightClip, 1, 1e-6) << "the reveal waits 1 s";
    auto completionSounds = [&] {
        int n = 0;
        for (const auto& e : events("sound"))
            n += e["clip"].get<std::string>().find("win.wav") != std::string::npos;
        return n;
    };
    EXPECT_EQ(completionSounds(), 0);
    runFor(0.3);
    EXPECT_NEAR(level->fxcorrect->rightClip, 0, 1e-6);
    EXPECT_EQ(completionSounds(), 1) << "the completion sound plays as the reveal starts";
    runFor(0.4);
    EXPECT_NEAR(level->fx->dissolveAmount, 1, 1e-6);
    // Further presses do nothing: the collider is off.
    press({-2.6f, -8.9f, 0});
    EXPECT_FALSE(level->canMove);
}
