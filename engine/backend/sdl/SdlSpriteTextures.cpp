/*
 * Turns surfaces drawn on the CPU into SDL textures, caches them by emoji text or pixel size, and
 * returns them as small structs the caller must not destroy. Emoji and the circle go through
 * BuildChain, which stores halved copies, and Pick, which chooses one for the wanted height;
 * rounded rectangles are built at their exact size instead. Requests stamp an entry with the
 * current frame number, and EndFrame advances that number and frees emoji and rounded rectangles
 * whose stamp is too old. The circle and the white square stay until the destructor.
 */
#include "engine/backend/sdl/SdlSpriteTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/core/Debug.h"

namespace eng {

namespace {

// Textures not drawn for this many frames are freed (a closed panel, a finished animation).
constexpr uint64_t kKeepFrames = 180;
// Halving from 256 gives 128, 64, 32 and 16, which fills the five levels a chain can hold.
constexpr int kCircleSize = 256;
// Caps a rounded rectangle's surface at 4096 x 4096 pixels of 4 bytes, which is 64 MiB.
constexpr int kMaxSide = 4096;

SDL_Surface* NewSurface(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// White pixels whose alpha is the coverage of a rounded rectangle (a circle when the radius is
// half the side). Coverage is sampled 4x4 per pixel at the curved edges.
SDL_Surface* RoundedSurface(int w, int h, float radius) {
    SDL_Surface* s = NewSurface(w, h);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    auto* px = static_cast<uint32_t*>(s->pixels);
    // SDL gives the pitch in bytes and rows may be padded, so rows are stepped by pitch in pixels
    // and not by w.
    const int pitch = s->pitch / 4;
    // Held to half the smaller side, so that r never exceeds w - r or h - r; std::clamp below
    // needs its bounds in that order.
    const float r = std::max(0.0f, std::min(radius, std::min(w, h) / 2.0f));
    auto inside = [&](float x, float y) {
        // The nearest point of the inner rectangle that remains after shrinking each side by r;
        // the sample is covered when it lies within r of that point.
        float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
        float dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= r * r;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixels outside the four corner squares are fully covered, so only the corners pay
            // for the 16 samples.
            bool corner = (x < r || x + 1 > w - r) && (y < r || y + 1 > h - r);
            int alpha = 255;
            if (corner) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
                // For example, 8 of 16 samples inside give 8 * 255 / 16 = 127.
                alpha = hits * 255 / 16;
            }
            // The colour stays white even where alpha is 0, so linear filtering at the edge does
            // not pull in a dark fringe.
            px[y * pitch + x] = (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

SDL_Texture* Upload(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

}  // namespace

SdlSpriteTextures::SdlSpriteTextures(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

// Has to run while the renderer still exists, because SDL_DestroyRenderer frees the renderer's
// textures itself.
SdlSpriteTextures::~SdlSpriteTextures() {
    for (auto& [k, c] : emoji_) FreeChain(c);
    FreeChain(circle_);
    for (auto& [k, s] : rounded_)
        if (s.picture.texture) SDL_DestroyTexture(s.picture.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
}

// A 40 x 100 box gets 0.25 * 40 = 10; once the smaller side passes 144 the radius stays at 36.
float SdlSpriteTextures::CornerRadius(int width, int height) {
    // Soft corners on small pieces, and no bigger than a finger's width on big panels.
    return std::min(0.25f * static_cast<float>(std::min(width, height)), 36.0f);
}

// The caller keeps ownership of `top` and frees it afterwards; the halved surfaces made here are
// freed here.
SdlSpriteTextures::Chain SdlSpriteTextures::BuildChain(SDL_Surface* top) {
    Chain chain;
    SDL_Surface* current = top;
    for (int i = 0; i < kLevels && current; ++i) {
        chain.levels[i] = {Upload(renderer_, current), current->w, current->h};
        chain.count = i + 1;
        if (current->w < 8 || current->h < 8) break;
        // Each level is the one above at half size, averaged, so small draws do not sparkle.
        SDL_Surface* half = NewSurface(current->w / 2, current->h / 2);
        // SDL_SoftStretchLinear returns 0 on success. On failure the null `half` ends the loop,
        // and the chain keeps the levels it already has.
        if (half && SDL_SoftStretchLinear(current, nullptr, half, nullptr) != 0) {
            SDL_FreeSurface(half);
            half = nullptr;
        }
        if (current != top) SDL_FreeSurface(current);
        current = half;
    }
    // Reached with a surface still in hand after the small-size break, or when the last level has
    // been stored and one more half was made.
    if (current && current != top) SDL_FreeSurface(current);
    return chain;
}

void SdlSpriteTextures::FreeChain(Chain& chain) {
    for (int i = 0; i < chain.count; ++i)
        if (chain.levels[i].texture) SDL_DestroyTexture(chain.levels[i].texture);
    chain = {};
}

// Heights shrink with the index, so the last level that still passes is the smallest one big
// enough. With 256, 128, 64, 32 and 16, a request for 40 gives 64; a request for 300 passes none
// and gets level 0, to be scaled up.
SdlSpriteTextures::Picture SdlSpriteTextures::Pick(Chain& chain, float pixelHeight) {
    chain.lastUsed = frame_;
    if (chain.count == 0) return {};
    int best = 0;
    for (int i = 1; i < chain.count; ++i)
        if (static_cast<float>(chain.levels[i].height) >= pixelHeight) best = i;
    return chain.levels[best];
}

SdlSpriteTextures::Picture SdlSpriteTextures::Emoji(std::string_view emoji, float pixelHeight) {
    if (!fonts_.hasEmoji() || emoji.empty()) return {};
    auto it = emoji_.find(emoji);
    if (it == emoji_.end()) {
        // A glyph that failed once is remembered, so the font is not asked again and the warning
        // is logged once per emoji.
        if (missingEmoji_.count(emoji)) return {};
        size_t pos = 0;
        char32_t first = SdlFonts::NextCodePoint(emoji, pos);
        // Only the first code point is checked against the font; the whole sequence is then
        // rendered.
        SDL_Surface* s = TTF_GlyphIsProvided32(fonts_.Emoji(), static_cast<Uint32>(first))
                             ? fonts_.RenderEmoji(emoji)
                             : nullptr;
        if (!s) {
            Debug::LogWarning("The emoji font has no picture for \"" + std::string(emoji) +
                              "\"; it is drawn as its shape");
            missingEmoji_.emplace(std::string(emoji), true);
            return {};
        }
        it = emoji_.emplace(std::string(emoji), BuildChain(s)).first;
        SDL_FreeSurface(s);
    }
    return Pick(it->second, pixelHeight);
}

SdlSpriteTextures::Picture SdlSpriteTextures::Circle(float pixelSize) {
    if (circle_.count == 0) {
        SDL_Surface* s = RoundedSurface(kCircleSize, kCircleSize, kCircleSize / 2.0f);
        if (!s) return {};
        circle_ = BuildChain(s);
        SDL_FreeSurface(s);
    }
    return Pick(circle_, pixelSize);
}

SdlSpriteTextures::Picture SdlSpriteTextures::RoundedRect(int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    auto key = std::make_pair(width, height);
    auto it = rounded_.find(key);
    if (it == rounded_.end()) {
        SDL_Surface* s = RoundedSurface(width, height, CornerRadius(width, height));
        Picture p;
        if (s) {
            p = {Upload(renderer_, s), width, height};
            SDL_FreeSurface(s);
        }
        // A failed build is stored too, with a null texture, so it is not attempted again on every
        // draw.
        it = rounded_.emplace(key, Sized{p, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.picture;
}

SdlSpriteTextures::Picture SdlSpriteTextures::White() {
    if (!white_.texture) {
        SDL_Surface* s = NewSurface(4, 4);
        if (!s) return {};
        SDL_FillRect(s, nullptr, 0xFFFFFFFFu);
        white_ = {Upload(renderer_, s), 4, 4};
        // Sampling inside a flat square must not blend with anything at its edges.
        if (white_.texture) SDL_SetTextureScaleMode(white_.texture, SDL_ScaleModeNearest);
        SDL_FreeSurface(s);
    }
    return white_;
}

void SdlSpriteTextures::EndFrame() {
    // The number advances before the sweep: something last drawn in frame 10 survives until the
    // counter reaches 191, where 191 - 10 exceeds 180.
    ++frame_;
    for (auto it = emoji_.begin(); it != emoji_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            FreeChain(it->second);
            it = emoji_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = rounded_.begin(); it != rounded_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = rounded_.erase(it);
        } else {
            ++it;
        }
    }
}

size_t SdlSpriteTextures::textureCount() const {
    size_t n = rounded_.size() + (white_.texture ? 1 : 0) + static_cast<size_t>(circle_.count);
    for (auto& [k, c] : emoji_) n += static_cast<size_t>(c.count);
    return n;
}

}  // namespace eng
