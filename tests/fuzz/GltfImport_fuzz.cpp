// The glTF import on any bytes (.gltf text, or .glb when they begin with its magic): a damaged
// file is refused with a reason, and a model it accepts builds into scene objects.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/assets/GltfImport.h"
#include "platform/assets/Model.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sawari;
    static const bool quiet = [] {
        Debug::SetMinimumLevel(LogLevel::None);
        return true;
    }();
    (void)quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool binary = bytes.rfind("glTF", 0) == 0;
    std::string error;
    // Buffers and pictures it names are looked for where there is nothing.
    std::shared_ptr<Model> model =
        ImportGltfFromMemory(bytes, binary, "/nonexistent/sawari-fuzz", error);
    if (model) {
        Scene scene;
        InstantiateModel(scene, *model, "Fuzz");
    }
    return 0;
}
