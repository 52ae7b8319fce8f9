// SqlitePrefs: opens and checks the settings file, loads it into memory, and upserts each write.
#include "platform/storage/SqlitePrefs.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>

#include "platform/base/Log.h"

namespace qb {

namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x51696d62;  // "Qimb": marks a file as the game's settings store
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 250;  // only an outside tool holding the file makes us wait

// Runs one statement, handing each result row to onRow; returns the SQLite result code.
int run(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {}) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        if (onRow) onRow(statement);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // By its length: a key may hold a NUL byte, which the game wrote as any other.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : "";
}

// A stored value for a log line: numbers as they are, text quoted and cut short, blobs by size.
std::string describeValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(statement, column)) +
                   " bytes";
        case SQLITE_TEXT: {
            const std::string text = columnText(statement, column);
            return "\"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\"");
        }
        default:
            return columnText(statement, column);
    }
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::string path, Log& log) : path_(std::move(path)), log_(log) {
    std::error_code ignored;  // a folder that cannot be made shows up as a failed open
    fs::create_directories(fs::path(path_).parent_path(), ignored);

    auto error = open();
    if (!error) return;
    const bool damaged = error->code != SQLITE_BUSY && error->code != SQLITE_LOCKED;
    if (damaged && fs::exists(path_, ignored)) {
        std::error_code moveError;
        const std::string aside = moveAside(moveError);
        if (moveError) {
            log_.write("Prefs: " + path_ + " is unreadable (" + error->message +
                       ") and could not be moved aside (" + moveError.message() +
                       "); settings kept in memory only");
            return;
        }
        log_.write("Prefs: " + path_ + " is unreadable (" + error->message + "); moved to " +
                   aside + ", starting from defaults");
        error = open();
        if (!error) return;
    }
    log_.write("Prefs: cannot open " + path_ + " (" + error->message +
               "); settings kept in memory only");
}

SqlitePrefs::~SqlitePrefs() {
    close();
}

std::optional<SqlitePrefs::OpenError> SqlitePrefs::open() {
    auto fail = [this](int code, std::string message) {
        close();
        values_ = MemoryPrefs();
        return OpenError{code, std::move(message)};
    };
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Closing a file that failed its checks would delete its -wal, maybe the latest writes: keep it
    // until the file has passed.
    int keepWal = 1;
    sqlite3_file_control(db_, nullptr, SQLITE_FCNTL_PERSIST_WAL, &keepWal);

    // Everything is checked before anything is written, so a file that is not ours stays as it was.
    // The first read fails on bytes that are no database.
    int applicationId = 0, version = 0, objects = 0;
    auto readInt = [this](const char* sql, int& out) {
        return run(db_, sql, [&](sqlite3_stmt* row) { out = sqlite3_column_int(row, 0); });
    };
    if ((rc = readInt("PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = readInt("PRAGMA user_version", version)) != SQLITE_OK ||
        (rc = readInt("SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK)
        return fail(rc, sqlite3_errmsg(db_));
    const bool fresh = applicationId == 0 && objects == 0;
    if (!fresh && applicationId != kApplicationId)
        return fail(SQLITE_NOTADB, "not a qimbrel settings file");
    if (!fresh && version != kSchemaVersion)
        return fail(SQLITE_NOTADB, "settings version " + std::to_string(version));
    std::string check;
    rc = run(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (check.empty()) check = columnText(row, 0);
    });
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    if (check != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + check);

    keepWal = 0;
    sqlite3_file_control(db_, nullptr, SQLITE_FCNTL_PERSIST_WAL, &keepWal);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
        if ((rc = run(db_, sql)) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    if (fresh) {
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT "
            "ROWID;"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) +
            ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";COMMIT;";
        if ((rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc, sqlite3_errmsg(db_));
    }

    rc = run(db_, "SELECT key, value FROM prefs", [&](sqlite3_stmt* row) {
        const std::string key = columnText(row, 0);
        const int type = sqlite3_column_type(row, 1);  // read before any conversion
        const sqlite3_int64 value = type == SQLITE_INTEGER ? sqlite3_column_int64(row, 1) : 0;
        if (type == SQLITE_INTEGER && value >= INT_MIN && value <= INT_MAX) {
            values_.setInt(key, static_cast<int>(value));
            return;
        }
        // A hand edit can leave text, a fraction or a 64-bit number, which an int setting cannot
        // hold: the key reads as missing until the game writes it again.
        log_.write("Prefs: \"" + key + "\" holds " + describeValue(row, 1) +
                   ", which is no int; read as missing");
    });
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    rc = sqlite3_prepare_v3(db_,
                            "INSERT INTO prefs(key, value) VALUES(?1, ?2)"
                            " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    return std::nullopt;
}

void SqlitePrefs::close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string SqlitePrefs::moveAside(std::error_code& error) const {
    const std::string aside = path_ + ".corrupt-" + std::to_string(std::time(nullptr));
    fs::rename(path_, aside, error);
    if (error) return aside;
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code absent;  // a companion file may not exist
        fs::rename(path_ + companion, aside + companion, absent);
    }
    return aside;
}

std::string SqlitePrefs::defaultPath() {
    fs::path dataHome;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        dataHome = xdg;
    } else {
        const char* home = std::getenv("HOME");
        dataHome = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (dataHome / "qimbrel" / "prefs.sqlite").string();
}

void SqlitePrefs::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    if (!db_) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        log_.write("Prefs: could not store \"" + std::string(key) + "\" = " +
                   std::to_string(value) + " (" + sqlite3_errmsg(db_) + "); kept in memory");
    sqlite3_reset(upsert_);
}

}  // namespace qb
