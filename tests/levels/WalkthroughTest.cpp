// Walkthrough replay tests: the files a walkthrough writes are gone before it runs, so that the
// level tests never read what an earlier run left.
#include "Walkthrough.h"

TEST(WalkthroughReplay, RemovesTheDumpsAndScreenshotsItWritesBeforeTheGameStarts) {
    // The script ends before its events are due, so nothing writes the files again.
    const std::string out = QB_BINARY_DIR;
    for (const char* file : {"/unreached_dump.json", "/unreached_shot.png"})
        std::ofstream(out + file) << "left by an earlier run";
    ASSERT_EQ(replayWalkthrough("data/unreached_walkthrough", 1), 0);
    EXPECT_FALSE(std::filesystem::exists(out + "/unreached_dump.json"));
    EXPECT_FALSE(std::filesystem::exists(out + "/unreached_shot.png"));
}
