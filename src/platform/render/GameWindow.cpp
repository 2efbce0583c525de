/*
 * Opens an SDL window with an OpenGL context and manages its swapping, vsync and fullscreen state.
 * Create follows the order SDL needs: video subsystem, context attributes, window, context, swap
 * interval. If the video, window or context step fails it logs and returns null, and the
 * destructor frees whatever the half-built object already holds.
 */
#include "platform/render/GameWindow.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace sawari {

std::unique_ptr<GameWindow> GameWindow::Create(const std::string& title, int width, int height) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogWarning(std::string("Window: no video device: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes while creating the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        Debug::LogWarning(std::string("Window: cannot create: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Debug::LogWarning(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;
    }
    w->MakeCurrent();
    // The swap interval belongs to the current context, hence MakeCurrent first.
    w->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    return w;
}

void GameWindow::SetVsync(bool on) {
    if (on == vsync_) return;
    MakeCurrent();
    const bool done = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    // A refused request to turn vsync on leaves this false, so the next SetVsync(true) tries
    // again.
    vsync_ = on && done;
}

GameWindow::~GameWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

int GameWindow::width() const {
    int w = 0, h = 0;
    // The drawable size is in pixels, which can exceed the window's own size on a high-DPI
    // display.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GameWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GameWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

void GameWindow::ToggleFullscreen() {
    SetFullscreen(!fullscreen_);
}

void GameWindow::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    fullscreen_ = on;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace sawari
