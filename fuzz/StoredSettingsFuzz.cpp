// StoredSettingsFuzz: the rows of the stored settings file, keys and values of any type and any
// bytes, as the store reads them at start and the state dump lists them.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include "FuzzSupport.h"
#include "platform/base/JsonText.h"
#include "platform/core/StateDump.h"
#include "platform/storage/SqlitePrefs.h"

namespace {

// Fills a store of the game's own form with rows drawn from the input.
void writeRows(const std::string& path, FuzzedDataProvider& input) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &insert,
                       nullptr);
    while (input.remaining_bytes() > 0) {
        const std::string key = input.ConsumeRandomLengthString(64);
        if (input.ConsumeBool())
            sqlite3_bind_blob(insert, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_TRANSIENT);
        switch (input.ConsumeIntegralInRange(0, 3)) {
            case 0:
                sqlite3_bind_int64(insert, 2, input.ConsumeIntegral<sqlite3_int64>());
                break;
            case 1:
                sqlite3_bind_double(insert, 2, input.ConsumeFloatingPoint<double>());
                break;
            default: {
                const std::string value = input.ConsumeRandomLengthString(16);
                sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
            }
        }
        sqlite3_step(insert);  // a row the table's constraints refuse is left out
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = (qb::fuzz::scratch() / "prefs.sqlite").string();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    qb::Log log;
    log.setQuiet(true);
    { qb::SqlitePrefs fresh(path, log); }  // creates the table, as a first start does
    FuzzedDataProvider input(data, size);
    writeRows(path, input);

    qb::SqlitePrefs prefs(path, log);
    qb::fuzz::QuietEngine quiet(&prefs);
    const std::string dump = qb::jsonText(qb::StateDump::capture(quiet.engine()));
    if (qb::json::parse(dump, nullptr, false).is_discarded()) __builtin_trap();
    for (const auto& [key, value] : prefs.all()) prefs.setInt(key, value ^ 1);  // upserts every key
    return 0;
}
