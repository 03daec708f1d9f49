/*
 * Turns text into textures and keeps them for reuse. Get builds a key from the values that change
 * the pixels and calls Render on a miss; Render splits the text through TextMeasure, draws each
 * line through SdlFonts and composes them on one surface. The cache owns its textures: EndFrame
 * destroys the ones left idle and the destructor destroys the rest, so the renderer must still
 * exist when the cache goes.
 */
#include "engine/backend/sdl/SdlLabelCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/ui/TextMeasure.h"

namespace eng {

namespace {
// Counted in EndFrame calls, not in time: about two seconds at 60 painted frames a second.
constexpr uint64_t kKeepFrames = 120;

uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

SdlLabelCache::SdlLabelCache(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), fonts_(fonts) {}

SdlLabelCache::~SdlLabelCache() {
    for (auto& [k, e] : labels_)
        if (e.label.texture) SDL_DestroyTexture(e.label.texture);
}

const SdlLabelCache::Label& SdlLabelCache::Get(std::string_view text, int pixelSize, Color color,
                                               float maxWidth, TextAnchor alignment) {
    // Zero stands for no wrapping, so a tiny positive width such as 0.3 is raised to 1 instead of
    // rounding to 0.
    int wrap = maxWidth > 0 ? std::max(1, static_cast<int>(std::lround(maxWidth))) : 0;
    // Only the horizontal part of the alignment changes the picture (lines align inside it).
    int column = static_cast<int>(alignment) % 3;
    // The text goes last, so a "|" inside it cannot be taken for a separator. White "Hi" at size
    // 24, unwrapped, in column 1 gives "24|255,255,255|0|1|Hi".
    key_.clear();
    key_.append(std::to_string(pixelSize)).append("|");
    key_.append(std::to_string(Channel(color.r))).append(",");
    key_.append(std::to_string(Channel(color.g))).append(",");
    key_.append(std::to_string(Channel(color.b))).append("|");
    key_.append(std::to_string(wrap)).append("|").append(std::to_string(column)).append("|");
    key_.append(text);
    auto it = labels_.find(key_);
    if (it == labels_.end()) {
        Entry e;
        e.label = Render(text, pixelSize, color, static_cast<float>(wrap), alignment);
        // A label without a texture is stored too, so a failed text is not rendered again each
        // frame.
        it = labels_.emplace(key_, e).first;
    }
    it->second.lastUsed = frame_;
    // Map entries do not move when others are added, so the reference holds until EndFrame erases
    // the entry.
    return it->second.label;
}

SdlLabelCache::Label SdlLabelCache::Render(std::string_view text, int pixelSize, Color color,
                                           float maxWidth, TextAnchor alignment) {
    ++renders_;
    Label label;
    label.lineHeight = fonts_.LineHeight(pixelSize);
    std::vector<std::string> lines =
        TextMeasure::Current().Lines(text, static_cast<float>(pixelSize), maxWidth);
    label.lines = static_cast<int>(lines.size());
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), 255};
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* s = fonts_.RenderLine(line, pixelSize, c);
        if (s) width = std::max(width, s->w);
        rendered.push_back(s);
    }
    int height = label.lineHeight * label.lines;
    if (width > 0 && height > 0) {
        SDL_Surface* all =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (all) {
            SDL_FillRect(all, nullptr, 0);
            float fraction = HorizontalFraction(alignment);
            for (size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                // Copies the glyphs' alpha as it is. Blending onto the transparent surface would
                // darken the soft edges, and drawing the texture would then fade them a second
                // time.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect dst{static_cast<int>(std::lround((width - s->w) * fraction)),
                             static_cast<int>(i) * label.lineHeight, s->w, s->h};
                SDL_BlitSurface(s, nullptr, all, &dst);
            }
            label.texture = SDL_CreateTextureFromSurface(renderer_, all);
            if (label.texture) {
                SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(label.texture, SDL_ScaleModeLinear);
            }
            label.width = width;
            label.height = height;
            SDL_FreeSurface(all);
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    if (!label.texture) {
        // No font: the painter draws a bar per line, so keep the box the text would take.
        label.width =
            static_cast<int>(TextMeasure::Current().Width(text, static_cast<float>(pixelSize)));
        label.height = height;
    }
    return label;
}

void SdlLabelCache::EndFrame() {
    ++frame_;
    for (auto it = labels_.begin(); it != labels_.end();) {
        // A label last used in frame 1 goes when frame_ reaches 122, the first difference above
        // 120.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.label.texture) SDL_DestroyTexture(it->second.label.texture);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
