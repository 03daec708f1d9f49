#pragma once
// Textures for the project's own pictures: emoji glyphs (kept at a few halving sizes so small
// icons stay smooth), circles, rounded rectangles and a plain white square, all white or in
// their own colours so a draw tints them. Built on first use and kept while they are drawn.
#include <SDL2/SDL.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

class SdlFonts;

class SdlSpriteTextures {
  public:
    SdlSpriteTextures(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // The glyph at the level whose height is the smallest not below `pixelHeight`; no texture
    // when the emoji font is missing or has no such glyph.
    Picture Emoji(std::string_view emoji, float pixelHeight);
    // A white anti-aliased disc, chosen the same way.
    Picture Circle(float pixelSize);
    // A white rounded rectangle of exactly this size (corner radius from its smaller side).
    Picture RoundedRect(int width, int height);
    Picture White();

    // Frees textures not drawn for a while; call once per frame.
    void EndFrame();
    size_t textureCount() const;

    static float CornerRadius(int width, int height);

  private:
    static constexpr int kLevels = 5;
    struct Chain {
        std::array<Picture, kLevels> levels{};
        int count = 0;
        uint64_t lastUsed = 0;
    };
    Picture Pick(Chain& chain, float pixelHeight);
    Chain BuildChain(SDL_Surface* top);
    void FreeChain(Chain& chain);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    uint64_t frame_ = 1;
    std::map<std::string, Chain, std::less<>> emoji_;
    std::map<std::string, bool, std::less<>> missingEmoji_;
    Chain circle_;
    struct Sized {
        Picture picture;
        uint64_t lastUsed = 0;
    };
    std::map<std::pair<int, int>, Sized> rounded_;
    Picture white_;
};

}  // namespace eng
