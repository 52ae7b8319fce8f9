// SqlitePrefs: stored settings in an SQLite file; reads come from memory, every write is committed
// at once.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "platform/storage/MemoryPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qb {

class Log;

// One instance per file in a process: the in-memory copy follows this instance's own writes, and a
// second instance sees what was stored before it opened.
class SqlitePrefs : public Prefs {
  public:
    // Opens the store at path, creating it and its folder. A file that is damaged or not the game's
    // store is moved aside to "<path>.corrupt-<unix seconds>" and the store starts empty; a store
    // that cannot be opened at all keeps the settings in memory. Each case logs one line, and so
    // does each stored value that is no int (text, a fraction, a number past the int range): its
    // key reads as missing.
    SqlitePrefs(std::string path, Log& log);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // $XDG_DATA_HOME/qimbrel/prefs.sqlite, else ~/.local/share/qimbrel/prefs.sqlite.
    static std::string defaultPath();

    int getInt(std::string_view key, int defaultValue) override {
        return values_.getInt(key, defaultValue);
    }
    // Committed (WAL, synchronous FULL) before it returns. A failed write logs one line; the value
    // stays in memory for the rest of the run.
    void setInt(std::string_view key, int value) override;
    bool hasKey(std::string_view key) override { return values_.hasKey(key); }
    std::vector<std::pair<std::string, int>> all() override { return values_.all(); }

    const std::string& path() const { return path_; }
    bool persistent() const { return db_ != nullptr; }  // false: settings live in memory only

  private:
    struct OpenError {
        int code;  // SQLite result code
        std::string message;
    };
    std::optional<OpenError> open();
    void close();
    std::string moveAside(std::error_code& error) const;

    std::string path_;
    Log& log_;
    MemoryPrefs values_;  // in step with every write of this instance
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace qb
