// The scene loader on any text: it reports problems, never crashes, hangs or runs out of memory.
// Prefabs and assets are looked for in an empty folder, so a run reads nothing but its input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/assets/AssetCache.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scene/EngineComponents.h"
#include "platform/scene/SceneLoader.h"

namespace {
const std::string& EmptyFolder() {
    static const std::string folder = [] {
        auto path = std::filesystem::temp_directory_path() / "sawari-fuzz-empty-assets";
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sawari;
    static const ComponentRegistry* registry = [] {
        Debug::SetMinimumLevel(LogLevel::None);
        static ComponentRegistry r;
        RegisterEngineComponents(r);
        return &r;
    }();
    AssetCache assets(EmptyFolder());
    SceneLoader loader(*registry, assets);
    Scene scene;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SceneLoadResult result = loader.LoadText(scene, text, "fuzz.json");
    (void)result.Report();
    return 0;
}
