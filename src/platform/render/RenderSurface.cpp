/*
 * Reads a surface's pixels back from GL and encodes such rows as a PNG, built whole in memory
 * before AtomicFile puts it on disk.
 */
#include "platform/render/RenderSurface.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sawari {

std::vector<uint8_t> ReadPixels(RenderSurface& surface) {
    surface.MakeCurrent();
    int w = surface.width(), h = surface.height();
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer());
    // Rows are packed without padding, which the size of bottomUp counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom.
    std::vector<uint8_t> topDown(bottomUp.size());
    size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 3, row 0 comes from GL's row 2 and row 1 keeps its place.
        std::copy_n(bottomUp.data() + (h - 1 - y) * row, row, topDown.data() + y * row);
    }
    return topDown;
}

namespace {
// stb hands over the encoded file in pieces; context is the string WritePng passed in.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        return false;
    }
    std::string png;
    // Logged as it stands when encoding fails, since the || then skips AtomicFile::Write.
    std::string error = "the picture cannot be encoded";
    if (!stbi_write_png_to_func(&Append, &png, width, height, 4, rgba.data(), width * 4) ||
        !AtomicFile::Write(path, png, error)) {
        Debug::LogError("Cannot write '", Debug::Escape(path), "': ", error);
        return false;
    }
    return true;
}

}  // namespace sawari
