// StoredSettingsBench: cost of reading a stored setting, of a committed write, and of opening the
// store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "platform/storage/SqlitePrefs.h"

namespace {

namespace fs = std::filesystem;

// A throw-away store on the disk the game writes to (a tmpfs /tmp would make fsync free).
class BenchStore {
  public:
    BenchStore() {
        const fs::path dataHome =
            fs::path(qb::SqlitePrefs::defaultPath()).parent_path().parent_path();
        fs::create_directories(dataHome);
        std::string pattern = (dataHome / "qimbrel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        log_.setQuiet(true);
    }
    ~BenchStore() {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }

    std::string path() const { return (dir_ / "prefs.sqlite").string(); }
    std::unique_ptr<qb::SqlitePrefs> open() {
        auto prefs = std::make_unique<qb::SqlitePrefs>(path(), log_);
        for (const char* key :
             {"Current Levels", "Sound Status", "Music Status", "Haptic Status", "LanguageInt"})
            if (!prefs->hasKey(key)) prefs->setInt(key, 1);
        return prefs;
    }

  private:
    fs::path dir_;
    qb::Log log_;
};

void BM_ReadStoredSetting(benchmark::State& state) {
    BenchStore store;
    auto sqlite = store.open();
    qb::Prefs& prefs = *sqlite;  // the game reads through the interface
    for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt("Current Levels", 1));
}
BENCHMARK(BM_ReadStoredSetting);

void BM_CommittedWrite(benchmark::State& state) {
    BenchStore store;
    auto prefs = store.open();
    int level = 1;
    for (auto _ : state) prefs->setInt("Current Levels", ++level);
    state.SetLabel(prefs->persistent() ? "WAL, synchronous FULL" : "in memory only");
}
BENCHMARK(BM_CommittedWrite)->Unit(benchmark::kMicrosecond);

void BM_OpenStore(benchmark::State& state) {
    BenchStore store;
    store.open();
    for (auto _ : state) benchmark::DoNotOptimize(store.open());
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
