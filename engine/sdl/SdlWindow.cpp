#include "engine/sdl/SdlWindow.h"

#include "engine/Bitmap.h"
#include "engine/Log.h"

#include <SDL.h>

namespace engine {

SdlWindow::~SdlWindow() {
    close();
}

bool SdlWindow::open(const std::string& title, int width, int height) {
    close();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_ == nullptr) {
        Log::error("window", std::string("cannot open a window: ") + SDL_GetError());
        close();
        return false;
    }
    return true;
}

void SdlWindow::close() {
    if (texture_ != nullptr) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    texture_width_ = texture_height_ = 0;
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
    if (renderer_ == nullptr || picture.empty()) {
        return;
    }
    if (texture_ == nullptr || texture_width_ != picture.width() || texture_height_ != picture.height()) {
        if (texture_ != nullptr) {
            SDL_DestroyTexture(texture_);
        }
        // The bitmap's bytes are R, G, B, A in memory order.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture.width(),
                                     picture.height());
        if (texture_ == nullptr) {
            return;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        texture_width_ = picture.width();
        texture_height_ = picture.height();
    }
    SDL_UpdateTexture(texture_, nullptr, picture.data().data(), static_cast<int>(picture.rowBytes()));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
