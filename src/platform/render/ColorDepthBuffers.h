#pragma once
// A framebuffer of a colour and a depth renderbuffer, as the offscreen surface and the scaled
// frame draw into. The GL context it is made in must be current to make or free it.

namespace sawari {

struct ColorDepthBuffers {
    unsigned fbo = 0, color = 0, depth = 0;

    // Made anew at width × height and left bound; false (and nothing held) when GL refuses it.
    bool Create(int width, int height);
    void Release();
};

}  // namespace sawari
