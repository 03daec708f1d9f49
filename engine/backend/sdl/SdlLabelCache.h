#pragma once
// Rendered texts: one texture per distinct label (text, size, colour, wrap width, alignment),
// made once and drawn every frame until the text changes or the label stops being drawn.
#include <SDL2/SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class SdlFonts;

class SdlLabelCache {
  public:
    SdlLabelCache(SDL_Renderer* renderer, SdlFonts& fonts);
    ~SdlLabelCache();
    SdlLabelCache(const SdlLabelCache&) = delete;
    SdlLabelCache& operator=(const SdlLabelCache&) = delete;

    struct Label {
        SDL_Texture* texture = nullptr;  // null when nothing could be drawn (no font, no text)
        int width = 0, height = 0;       // pixels
        int lines = 0;
        int lineHeight = 0;
    };
    // `maxWidth` > 0 wraps at spaces to that many pixels. Alpha is not part of the label: the
    // caller fades the texture.
    const Label& Get(std::string_view text, int pixelSize, Color color, float maxWidth,
                     TextAnchor alignment);

    // Frees labels not drawn for a while; call once per frame.
    void EndFrame();
    size_t size() const { return labels_.size(); }
    // How many labels were rendered since the start (a changed text renders again).
    uint64_t renders() const { return renders_; }

  private:
    struct Entry {
        Label label;
        uint64_t lastUsed = 0;
    };
    Label Render(std::string_view text, int pixelSize, Color color, float maxWidth,
                 TextAnchor alignment);

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::unordered_map<std::string, Entry> labels_;
    std::string key_;
    uint64_t frame_ = 1;
    uint64_t renders_ = 0;
};

}  // namespace eng
