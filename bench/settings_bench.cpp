// What a stored setting costs the frame that changes it: the store is written and flushed at
// once, so the size cap bounds the cost (here a store just under the cap, the worst case).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/services/PlayerPrefs.h"

namespace sawari {
namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "sawari-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Just under the cap: 60 strings of 16 KiB.
void Fill(Settings& s) {
    const std::string value(16 << 10, 'v');
    for (int i = 0; i < 60; ++i) s.SetString("key" + std::to_string(i), value);
}

void BM_PlayerPrefsSetNearTheCap(benchmark::State& state) {
    Folder folder;
    PlayerPrefs::Open((folder.path / "settings.json").string());
    Fill(PlayerPrefs::store());
    PlayerPrefs::Save();
    int n = 0;
    for (auto _ : state) PlayerPrefs::SetInt("a", ++n);
    PlayerPrefs::UseMemory();
    state.counters["bytes"] = static_cast<double>(fs::file_size(folder.path / "settings.json"));
}
BENCHMARK(BM_PlayerPrefsSetNearTheCap)->Unit(benchmark::kMillisecond);

void BM_SettingsSaveNearTheCap(benchmark::State& state) {
    Folder folder;
    Settings s((folder.path / "settings.json").string());
    Fill(s);
    int n = 0;
    for (auto _ : state) {
        s.SetInt("a", ++n);
        s.Save();
    }
}
BENCHMARK(BM_SettingsSaveNearTheCap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sawari
