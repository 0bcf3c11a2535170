#include "engine/sdl/SdlWindow.h"

#include "engine/Bitmap.h"
#include "engine/Log.h"

#include <SDL.h>

#include <cstdint>

namespace engine {

SdlWindow::~SdlWindow() {
    close();
}

bool SdlWindow::open(const std::string& title, int width, int height) {
    close();
    // The pictures are made in memory already: the window's surface is plain memory too, so that a frame
    // costs a copy of what changed and nothing more.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
        Log::error("window", std::string("cannot open a window: ") + SDL_GetError());
        close();
        return false;
    }
    return true;
}

void SdlWindow::close() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
}

int SdlWindow::width() const {
    int w = 0;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &w, nullptr);
    }
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, nullptr, &h);
    }
    return h;
}

void SdlWindow::present(const Bitmap& picture) {
    present(picture, PixelBox::whole(picture.width(), picture.height()));
}

void SdlWindow::present(const Bitmap& picture, const PixelBox& changed) {
    // The surface is made again after a resize; asking each frame picks up the new one.
    SDL_Surface* screen = window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
    if (screen == nullptr || picture.empty()) {
        return;
    }
    // The bitmap's bytes are R, G, B, A in memory order; the surface only borrows them.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.data().data()), picture.width(), picture.height(), 32,
        static_cast<int>(picture.rowBytes()), SDL_PIXELFORMAT_RGBA32);
    if (source == nullptr) {
        return;
    }
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    if (screen->w != picture.width() || screen->h != picture.height()) {
        SDL_BlitScaled(source, nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window_);
    } else if (const PixelBox part = changed.clampedTo(picture.width(), picture.height()); !part.empty()) {
        SDL_Rect rect{part.left, part.top, part.width(), part.height()};
        SDL_BlitSurface(source, &rect, screen, &rect);
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    } else {
        // Nothing changed, but the window may have lost what it showed (uncovered): all of it again.
        SDL_UpdateWindowSurface(window_);
    }
    SDL_FreeSurface(source);
}

}  // namespace engine
