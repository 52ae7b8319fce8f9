// PrefsTest: the behaviour every settings store shares, run against each implementation.
#include <gtest/gtest.h>

#include <memory>

#include "StorageTestDir.h"
#include "platform/base/Log.h"
#include "platform/storage/MemoryPrefs.h"
#include "platform/storage/SqlitePrefs.h"

namespace qb {
namespace {

// Runs the same checks against MemoryPrefs and SqlitePrefs, so both keep one contract for
// defaults, overwriting and listing. The constructor builds the store for the type under test, and
// the tests then reach it only through the Prefs interface.
template <typename Store>
class PrefsTest : public ::testing::Test {
  protected:
    PrefsTest() {
        log.setQuiet(true);
        if constexpr (std::is_same_v<Store, SqlitePrefs>)
            prefs = std::make_unique<SqlitePrefs>(dir.file("prefs.sqlite"), log);
        else
            prefs = std::make_unique<Store>();
    }

    // Members are destroyed in reverse order, so the store closes before its log and folder go
    // away.
    StorageTestDir dir;
    Log log;
    std::unique_ptr<Prefs> prefs;
};

using Stores = ::testing::Types<MemoryPrefs, SqlitePrefs>;
TYPED_TEST_SUITE(PrefsTest, Stores);

TYPED_TEST(PrefsTest, MissingKeysReadAsTheirDefault) {
    EXPECT_EQ(this->prefs->getInt("Current Levels", 1), 1);
    EXPECT_EQ(this->prefs->getInt("LanguageInt", 0), 0);
    // Reading with a default must not store that default.
    EXPECT_FALSE(this->prefs->hasKey("Current Levels"));
    EXPECT_TRUE(this->prefs->all().empty());
}

TYPED_TEST(PrefsTest, ReadSeesTheLatestWrite) {
    Prefs& prefs = *this->prefs;
    prefs.setInt("Current Levels", 8);
    EXPECT_EQ(prefs.getInt("Current Levels", 1), 8);
    EXPECT_TRUE(prefs.hasKey("Current Levels"));
    prefs.setInt("Current Levels", 9);
    EXPECT_EQ(prefs.getInt("Current Levels", 1), 9);
    prefs.setInt("Sound Status", 0);  // a stored 0 is a value, not a missing key
    EXPECT_EQ(prefs.getInt("Sound Status", 1), 0);
    EXPECT_TRUE(this->log.lines().empty());
}

TYPED_TEST(PrefsTest, AllListsEverySettingSortedByKey) {
    Prefs& prefs = *this->prefs;
    prefs.setInt("Sound Status", 0);
    prefs.setInt("LanguageInt", 6);
    prefs.setInt("Current Levels", 12);
    // The second write to this key must replace the first, so the list has three entries, sorted
    // although they were written out of order.
    prefs.setInt("LanguageInt", 7);
    const std::vector<std::pair<std::string, int>> expected{
        {"Current Levels", 12}, {"LanguageInt", 7}, {"Sound Status", 0}};
    EXPECT_EQ(prefs.all(), expected);
}

}  // namespace
}  // namespace qb
