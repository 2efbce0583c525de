#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context, resizable, F11 toggles fullscreen.
#include <memory>
#include <string>

#include "platform/render/RenderSurface.h"

struct SDL_Window;

namespace sawari {

class GameWindow final : public RenderSurface {
public:
    // Null (with one log line) when SDL has no video device or no GL 3.3 core context.
    static std::unique_ptr<GameWindow> Create(const std::string& title, int width, int height);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    int width() const override;
    int height() const override;
    void MakeCurrent() override;
    unsigned framebuffer() const override { return 0; }
    void Present() override;

    void ToggleFullscreen();
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // True when the swap waits for the display; otherwise the app caps the frame rate itself.
    bool vsync() const { return vsync_; }
    // Asks the swap to wait for the display (or not); the driver may refuse.
    void SetVsync(bool on);
    // Frames per second a live run keeps to at most; 0: as they come.
    int frameCap = 60;
    SDL_Window* handle() const { return window_; }

private:
    GameWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    bool fullscreen_ = false;
};

}  // namespace sawari
