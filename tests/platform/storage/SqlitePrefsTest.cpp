// SqlitePrefsTest: the settings file across instances and processes, damaged files and failing
// writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "StorageTestDir.h"
#include "platform/base/Log.h"
#include "platform/storage/SqliteExec.h"
#include "platform/storage/SqlitePrefs.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// Checks what SqlitePrefs leaves on disk and how it copes when the file cannot be read or written.
// The tests set up a file with raw bytes, plain SQL or another connection, open a store on the
// same path and judge it by its values, persistent() and the number of log lines. One
// parameterised test covers the kinds of damaged file, and a forked writer that is killed covers
// crashes. The default path test changes environment variables of the whole process and puts them
// back.
constexpr const char* kLevelKey = "Current Levels";

void writeBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a store opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The one "<path>.corrupt-<seconds>" file beside path, if there is one.
std::optional<std::string> asideFile(const std::string& path) {
    std::optional<std::string> found;
    const std::string prefix = fs::path(path).filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string name = entry.path().filename().string();
        // Only digits may follow the prefix, which leaves out companions such as
        // "prefs.sqlite.corrupt-17-wal".
        if (name.rfind(prefix, 0) == 0 &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            found = entry.path().string();
    }
    return found;
}

class SqlitePrefsTest : public ::testing::Test {
  protected:
    SqlitePrefsTest() { log.setQuiet(true); }

    StorageTestDir dir;
    // Built from dir, so it must stay declared after it.
    const std::string path = dir.file("data/qimbrel/prefs.sqlite");  // folders made on open
    Log log;
};

TEST_F(SqlitePrefsTest, ValuesSurviveReopeningAndReachASecondStore) {
    // INT_MIN and INT_MAX cover the ends of the range. The explicit length 7 is needed because a
    // string made from the bare literal would end at the NUL and clash with the "Nul" row.
    const std::vector<std::pair<std::string, int>> stored{
        {"Current Levels", 8},
        {"Haptic Status", 0},
        {"Lowest", INT_MIN},
        {"Highest", INT_MAX},
        {std::string("Nul\0Key", 7), 5},  // kept whole, not cut at the NUL onto "Nul"
        {"Nul", 6}};
    SqlitePrefs first(path, log);
    ASSERT_TRUE(first.persistent());
    for (const auto& [key, value] : stored) first.setInt(key, value);

    SqlitePrefs second(path, log);  // opened while the first is still open
    // The default of 1 is not among the stored values, so a missing key cannot pass unnoticed.
    for (const auto& [key, value] : stored) EXPECT_EQ(second.getInt(key, 1), value) << key;
    {
        // The scope closes this store before the next one opens, while first and second stay open
        // throughout.
        SqlitePrefs writer(path, log);
        writer.setInt(kLevelKey, 9);
    }
    SqlitePrefs reopened(path, log);
    EXPECT_EQ(reopened.getInt(kLevelKey, 1), 9);
    // Writing level 9 replaced the stored 8 and added no entry.
    EXPECT_EQ(reopened.all().size(), stored.size());
    EXPECT_TRUE(log.lines().empty());
}

struct DamagedFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// GoogleTest finds this through argument-dependent lookup and prints the name in place of the
// object's raw bytes.
void PrintTo(const DamagedFile& damaged, std::ostream* out) {
    *out << damaged.name;
}

class SqlitePrefsDamagedTest : public SqlitePrefsTest,
                               public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(SqlitePrefsDamagedTest, IsMovedAsideAndTheStoreStartsFromDefaults) {
    // The file is made before any store has had the chance to create its folders.
    fs::create_directories(fs::path(path).parent_path());
    GetParam().make(path);
    // Must be read before the store opens, since opening moves the file away.
    const std::string original = readBytes(path);

    SqlitePrefs prefs(path, log);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("moved to"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.getInt(kLevelKey, 1), 1);
    EXPECT_TRUE(prefs.all().empty());

    const auto aside = asideFile(path);
    ASSERT_TRUE(aside.has_value());
    // Compared inside EXPECT_TRUE so that a failure prints the sentence and not thousands of
    // bytes.
    EXPECT_TRUE(readBytes(*aside) == original) << "the file moved aside was changed";

    prefs.setInt(kLevelKey, 3);  // the fresh file works and opens cleanly
    SqlitePrefs reopened(path, log);
    EXPECT_EQ(reopened.getInt(kLevelKey, 1), 3);
    // Still the one line about the move: reopening the fresh file found nothing to report.
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefsDamagedTest,
    ::testing::Values(
        DamagedFile{"GarbageBytes",
                    [](const std::string& path) {
                        writeBytes(path, std::string(3000, '\x5a') + "not a database");
                    }},
        DamagedFile{"ForeignSchema",
                    [](const std::string& path) {
                        // A sound database that SQLite opens without complaint; only its schema
                        // shows that it belongs to something else.
                        sqliteExec(path,
                                   "CREATE TABLE scores(name TEXT, points INTEGER);"
                                   "INSERT INTO scores VALUES('ann', 3);");
                    }},
        DamagedFile{"SameTableNameFromAnotherProgram",
                    [](const std::string& path) {
                        // The table name matches but the columns do not, so looking for the name
                        // alone would accept this file.
                        sqliteExec(path, "CREATE TABLE prefs(key TEXT, value TEXT, extra BLOB);");
                    }},
        DamagedFile{"TruncatedStore",
                    [](const std::string& path) {
                        {
                            // A log of its own keeps this setup out of the lines the test counts.
                            Log quiet;
                            quiet.setQuiet(true);
                            SqlitePrefs prefs(path, quiet);
                            for (int i = 0; i < 400; ++i)
                                prefs.setInt("setting number " + std::to_string(i), i);
                        }  // closing folds the journal into the file
                        // The database header at the start survives the cut, so the damage lies in
                        // what is missing after it.
                        fs::resize_file(path, fs::file_size(path) / 2);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, CompanionFilesMoveAsideWithTheDamagedFile) {
    fs::create_directories(fs::path(path).parent_path());
    writeBytes(path, std::string(2048, '\x01'));
    // SQLite looks for a write-ahead log under this name. Left in place, the stale one would lie
    // beside the fresh database.
    writeBytes(path + "-wal", "stale journal");

    SqlitePrefs prefs(path, log);
    const auto aside = asideFile(path);
    ASSERT_TRUE(aside.has_value());
    // The companion keeps its suffix after the new name, so the two files still belong together.
    EXPECT_EQ(readBytes(*aside + "-wal"), "stale journal");
    EXPECT_EQ(prefs.getInt(kLevelKey, 1), 1);
}

TEST_F(SqlitePrefsTest, FailedWriteLogsOneLineAndKeepsTheValueInMemory) {
    SqlitePrefs prefs(path, log);
    prefs.setInt(kLevelKey, 4);

    sqlite3* blocker = nullptr;  // another program holding the write lock
    ASSERT_EQ(sqlite3_open(path.c_str(), &blocker), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write
    // and block nothing yet.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs.setInt(kLevelKey, 5);
    // The store answers from memory here: 5 is what was set, while the file still holds 4.
    EXPECT_EQ(prefs.getInt(kLevelKey, 1), 5);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Current Levels"), std::string::npos) << log.lines()[0];
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    // A new store sees only what reached the file. The temporary closes again at the end of the
    // statement.
    EXPECT_EQ(SqlitePrefs(path, log).getInt(kLevelKey, 1), 4);  // the lost write
    prefs.setInt(kLevelKey, 6);                                 // writes go on once the file frees
    EXPECT_EQ(SqlitePrefs(path, log).getInt(kLevelKey, 1), 6);
    // Only the failed write was reported; the later write and both reopenings added nothing.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SqlitePrefsTest, StoreThatCannotBeCreatedKeepsSettingsInMemory) {
    // A regular file named "data" makes it impossible to create the folder "data/qimbrel" that
    // path needs.
    writeBytes(dir.file("data"), "a file where the folder should be");

    SqlitePrefs prefs(path, log);
    EXPECT_FALSE(prefs.persistent());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("in memory"), std::string::npos) << log.lines()[0];
    prefs.setInt(kLevelKey, 2);
    EXPECT_EQ(prefs.getInt(kLevelKey, 1), 2);
    // The failure is reported on opening and not again for each write.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SqlitePrefsTest, ValueThatIsNoIntReadsAsMissingWithOneLineEach) {
    {
        // Opening the store creates the prefs table with its real columns, which the inserts below
        // rely on.
        SqlitePrefs prefs(path, log);
        prefs.setInt("Sound Status", 0);
    }
    // What a hand edit or another program can leave in the INTEGER column.
    const std::pair<const char*, const char*> cases[] = {
        {"Current Levels", "'abc'"},     {"Music Status", "2.5"}, {"Haptic Status", "99999999999"},
        {"LanguageInt", "-99999999999"}, {"Blob", "x'0102'"},     {"Huge", "1e30"},
    };
    // The values go in as SQL literals, so each keeps its own type. An INTEGER column converts
    // only what fits without loss: 'abc' stays text, 2.5 and 1e30 stay real, x'0102' stays a blob,
    // and 99999999999 is stored as an integer that is too large for int.
    std::string sql;
    for (const auto& [key, value] : cases)
        sql += std::string("INSERT INTO prefs VALUES('") + key + "', " + value + ");";
    sqliteExec(path, sql);

    SqlitePrefs prefs(path, log);
    EXPECT_TRUE(prefs.persistent());
    for (const auto& [key, value] : cases) {
        EXPECT_FALSE(prefs.hasKey(key)) << key << " = " << value;
        EXPECT_EQ(prefs.getInt(key, 1), 1) << key;
    }
    EXPECT_EQ(prefs.getInt("Sound Status", 1), 0) << "the whole numbers are kept";
    // Twelve lookups on six bad values leave six lines, so each value is reported once and not on
    // each read.
    ASSERT_EQ(log.lines().size(), std::size(cases));
    for (const auto& [key, value] : cases)
        EXPECT_TRUE(log.contains(std::string("\"") + key + "\"")) << key;

    prefs.setInt(kLevelKey, 3);  // a write replaces the value with a whole number
    EXPECT_EQ(SqlitePrefs(path, log).getInt(kLevelKey, 1), 3);
    // The first opening logged 6 lines. After the write one value is good, so the second logs 5,
    // and 2 * 6 - 1 = 11.
    EXPECT_EQ(log.lines().size(), 2 * std::size(cases) - 1);
}

TEST(SqlitePrefsDefaultPath, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdgDataHome;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/data/user", "/data/user/qimbrel/prefs.sqlite"},
        {nullptr, "/home/ann/.local/share/qimbrel/prefs.sqlite"},
        {"", "/home/ann/.local/share/qimbrel/prefs.sqlite"},
        {"relative/dir", "/home/ann/.local/share/qimbrel/prefs.sqlite"},  // XDG paths are absolute
    };
    // Copies the value into a string, because the pointer from getenv may not survive the setenv
    // calls below.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto savedXdg = saved("XDG_DATA_HOME"), savedHome = saved("HOME");
    // A fixed HOME makes the expected paths the same on every machine.
    setenv("HOME", "/home/ann", 1);
    for (const Case& c : cases) {
        if (c.xdgDataHome)
            setenv("XDG_DATA_HOME", c.xdgDataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        // EXPECT rather than ASSERT, so a mismatch still reaches the restore calls at the end.
        EXPECT_EQ(SqlitePrefs::defaultPath(), c.expected)
            << (c.xdgDataHome ? c.xdgDataHome : "unset");
    }
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        // A variable that was unset has to be removed again; setting it to an empty string would
        // leave it defined.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    restore("XDG_DATA_HOME", savedXdg);
    restore("HOME", savedHome);
}

// Child process: stores an increasing level and reports each value once its write has returned.
[[noreturn]] void countLevelsUntilKilled(const std::string& path, int reportFd) {
    Log log;
    log.setQuiet(true);
    // Opened after the fork, because an SQLite connection must not be carried into a child
    // process.
    SqlitePrefs prefs(path, log);
    // _exit skips the cleanup of the test program copied by fork. The codes 2 and 3 reach the
    // parent through waitpid and appear in its failure message.
    if (!prefs.persistent()) _exit(2);
    // Goes on from the stored level, so the numbers keep rising from one round to the next.
    for (int level = prefs.getInt(kLevelKey, 0) + 1; level < INT_MAX; ++level) {
        prefs.setInt(kLevelKey, level);
        // The report follows the return of setInt, so any level in the pipe is one the store had
        // finished writing.
        if (write(reportFd, &level, sizeof level) != sizeof level) _exit(3);
    }
    _exit(0);
}

TEST_F(SqlitePrefsTest, KilledWriterNeverLosesACommittedLevel) {
    // Kept across rounds, as all of them use the same file.
    int lastReported = 0;
    for (int killAfterReports : {1, 37, 400}) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            countLevelsUntilKilled(path, pipeFds[1]);
        }
        // While the parent held its own write end, read would never see the end of the pipe after
        // the child died.
        close(pipeFds[1]);
        int reports = 0, level = 0;
        while (reports < killAfterReports &&
               read(pipeFds[0], &level, sizeof level) == sizeof level) {
            lastReported = level;
            ++reports;
        }
        // Levels may still wait in the pipe when the child dies. They count as stored too, so the
        // next loop drains them up to the end of the pipe.
        kill(child, SIGKILL);  // most likely in the middle of the next write
        while (read(pipeFds[0], &level, sizeof level) == sizeof level) lastReported = level;
        close(pipeFds[0]);
        int status = 0;
        // Once the child has been collected its file locks are gone, so the store opened below
        // does not compete with it.
        waitpid(child, &status, 0);
        ASSERT_EQ(reports, killAfterReports) << "the writer stopped by itself, status " << status;
        // A child that left through _exit fails here, since only death by a signal counts as the
        // crash under test.
        ASSERT_TRUE(WIFSIGNALED(status));

        SqlitePrefs prefs(path, log);
        EXPECT_TRUE(prefs.persistent());
        // The streamed front() is evaluated only if the check fails, so it is not called on an
        // empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        const int stored = prefs.getInt(kLevelKey, 0);
        // If 37 was the last report, the file may hold 37, or 38 when that write was committed but
        // the kill came before its report.
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);  // at most the write it was killed after
    }
}

}  // namespace
}  // namespace qb
