// sqliteExec: SQL run on a settings file through a plain connection, as a hand edit or another
// program would, for tests of damaged or hand-edited stores.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

inline void sqliteExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}
