/*
 * Measures and draws single lines of text that mix words and pictures. SplitRuns decodes the
 * UTF-8, assigns each code point to a font and groups neighbours into runs; LineWidth and
 * RenderLine both work from those runs and scale pictures to the line height by the same formula,
 * so measured and drawn widths agree when both fonts work. Word fonts are opened per size and kept
 * until destruction, while the emoji font is opened once. Surfaces pass between the helpers by
 * ownership: whoever receives one frees it.
 */
#include "engine/backend/sdl/SdlFonts.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"

namespace eng {

namespace {

// Modifiers that belong to the picture before them rather than starting a run of their own.
bool IsJoiner(char32_t cp) {
    // Zero-width joiner, the two variation selectors, the enclosing keycap, the five skin tones
    // and the tag characters used in flags.
    return cp == 0x200D || cp == 0xFE0F || cp == 0xFE0E || cp == 0x20E3 ||
           (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F);
}

// Writes one to four bytes by the size of the code point: U+00E9 becomes C3 A9, U+1F600 becomes F0
// 9F 98 80.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// SDL_FillRect with 0 makes every pixel fully transparent, so whatever is not drawn on stays
// see-through. Null when SDL cannot create the surface.
SDL_Surface* NewCanvas(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// Takes ownership of `s`: it is either returned as it is or freed after conversion, so the caller
// must use only the result. Null passes through, which lets a failed render be handed straight in.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

// The two fonts are opened independently, so a missing one leaves the other usable. The text path
// is kept because Text opens further sizes later; the emoji path is needed only here.
SdlFonts::SdlFonts(std::string textPath, std::string emojiPath) : textPath_(std::move(textPath)) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Could not start the font library: ") + TTF_GetError() +
                            "; text is drawn as plain bars");
            return;
        }
        ttfStarted_ = true;
    }
    if (!std::filesystem::exists(textPath_)) {
        Debug::LogError("Font file not found: " + textPath_ + "; text is drawn as plain bars");
    } else if ((probe_ = TTF_OpenFont(textPath_.c_str(), 16)) == nullptr) {
        Debug::LogError("Font file " + textPath_ + " could not be opened (" + TTF_GetError() +
                        "); text is drawn as plain bars");
    } else {
        textOk_ = true;
    }
    if (!std::filesystem::exists(emojiPath)) {
        Debug::LogError("Font file not found: " + emojiPath +
                        "; pictures are drawn as their shapes");
    } else if ((emoji_ = TTF_OpenFont(emojiPath.c_str(), kEmojiOpenSize)) == nullptr) {
        Debug::LogError("Font file " + emojiPath + " could not be opened (" + TTF_GetError() +
                        "); pictures are drawn as their shapes");
    }
}

// Fonts must be closed before TTF_Quit, and the library is shut down only if this object started
// it.
SdlFonts::~SdlFonts() {
    for (auto& [size, f] : text_) TTF_CloseFont(f);
    if (probe_) TTF_CloseFont(probe_);
    if (emoji_) TTF_CloseFont(emoji_);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlFonts::Text(int pixelSize) {
    if (!textOk_) return nullptr;
    // Clamping before the lookup makes all sizes above 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = text_.find(pixelSize);
    if (it != text_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(textPath_.c_str(), pixelSize);
    // A null is stored as well, so a size that failed to open is not tried again. The map owns the
    // font; callers must not close it.
    text_[pixelSize] = f;
    return f;
}

// `pos` must be inside the text. It moves forward on every path, so loops over broken text still
// end.
char32_t SdlFonts::NextCodePoint(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(pos);
    // The lead byte's high bits give the number of continuation bytes, with -1 for a byte that
    // cannot start a sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text is skipped a byte at a time: a trailing E2 82
    // reads as two U+FFFD.
    if (extra < 0 || pos + static_cast<size_t>(extra) >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
    // continuation bytes.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = byte(pos + static_cast<size_t>(i));
        if ((b & 0xC0) != 0x80) {
            // Skips only the lead byte, so the byte that broke the sequence is read again as a
            // possible start.
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

bool SdlFonts::IsEmojiCodePoint(char32_t cp) {
    // Without the emoji font everything counts as words.
    if (!emoji_) return false;
    // This range goes to the emoji font without a glyph lookup.
    if (cp >= 0x1F000 && cp <= 0x1FAFF) return true;
    // Symbols that DejaVu draws itself (sun, stars, arrows) stay in the word font.
    bool symbolBlock = (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2600 && cp <= 0x27BF) ||
                       (cp >= 0x2B00 && cp <= 0x2BFF);
    if (!symbolBlock) return false;
    bool inText = textOk_ && TTF_GlyphIsProvided32(probe_, static_cast<Uint32>(cp));
    // A symbol becomes a picture only when the word font lacks it and the emoji font has it; if
    // neither does, it stays with the words.
    return !inText && TTF_GlyphIsProvided32(emoji_, static_cast<Uint32>(cp));
}

// "a", a thumbs-up with a skin tone and "b" give three runs, the tone staying with the thumb.
std::vector<SdlFonts::Run> SdlFonts::SplitRuns(std::string_view utf8) {
    std::vector<Run> runs;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = NextCodePoint(utf8, pos);
        bool emoji = IsEmojiCodePoint(cp);
        // A modifier takes the font of the run before it, even when that run is words. At the
        // start of the text it is judged like any other code point.
        if (IsJoiner(cp) && !runs.empty()) emoji = runs.back().emoji;
        // A joiner makes the next picture part of the same glyph, whatever font it seems to be.
        if (!runs.empty() && runs.back().emoji && !runs.back().text.empty()) {
            const std::string& t = runs.back().text;
            // The three bytes are the UTF-8 form of the zero-width joiner, U+200D.
            if (t.size() >= 3 && t.compare(t.size() - 3, 3, "\xE2\x80\x8D") == 0) emoji = true;
        }
        if (runs.empty() || runs.back().emoji != emoji) runs.push_back({{}, emoji});
        AppendUtf8(runs.back().text, cp);
    }
    return runs;
}

int SdlFonts::LineHeight(int pixelSize) {
    if (TTF_Font* f = Text(pixelSize)) return TTF_FontHeight(f);
    // Stands in for the font's own height when there is none: size 16 gives 19.
    return static_cast<int>(pixelSize * 1.17f + 0.5f);
}

int SdlFonts::EmojiWidth(int lineHeight) const {
    return static_cast<int>(lineHeight * 136.0f / 128.0f + 0.5f);
}

int SdlFonts::LineWidth(std::string_view line, int pixelSize) {
    int h = LineHeight(pixelSize);
    int total = 0;
    for (const Run& r : SplitRuns(line)) {
        int w = 0, hh = 0;
        if (r.emoji) {
            // The emoji font measures at its own fixed size, so the width is scaled to the line
            // height. If measuring fails, the run counts as one picture.
            if (TTF_SizeUTF8(emoji_, r.text.c_str(), &w, &hh) == 0 && hh > 0)
                total += static_cast<int>(static_cast<float>(w) * h / hh + 0.5f);
            else
                total += EmojiWidth(h);
        } else if (TTF_Font* f = Text(pixelSize)) {
            if (TTF_SizeUTF8(f, r.text.c_str(), &w, &hh) == 0) total += w;
        } else {
            size_t p = 0;
            while (p < r.text.size()) {
                // Without a word font each code point, not each byte, takes half the pixel size: 8
                // at size 16.
                NextCodePoint(r.text, p);
                total += pixelSize / 2;
            }
        }
    }
    return total;
}

SDL_Surface* SdlFonts::RenderEmoji(std::string_view emoji) {
    if (!emoji_ || emoji.empty()) return nullptr;
    // The copy supplies the terminating zero that SDL_ttf needs and a string_view does not
    // promise.
    std::string s(emoji);
    return ToArgb(TTF_RenderUTF8_Blended(emoji_, s.c_str(), SDL_Color{255, 255, 255, 255}));
}

SDL_Surface* SdlFonts::RenderLine(std::string_view line, int pixelSize, SDL_Color color) {
    TTF_Font* font = Text(pixelSize);
    if (line.empty() || (!font && !emoji_)) return nullptr;
    const int h = LineHeight(pixelSize);
    std::vector<Run> runs = SplitRuns(line);
    std::vector<SDL_Surface*> parts;
    int width = 0;
    for (const Run& r : runs) {
        SDL_Surface* s = nullptr;
        if (r.emoji) {
            SDL_Surface* raw = RenderEmoji(r.text);
            if (raw && raw->h > 0) {
                int w =
                    std::max(1, static_cast<int>(static_cast<float>(raw->w) * h / raw->h + 0.5f));
                s = NewCanvas(w, h);
                // The stretch needs both surfaces in the same format; RenderEmoji and NewCanvas
                // both deliver ARGB8888.
                if (s) SDL_SoftStretchLinear(raw, nullptr, s, nullptr);
            }
            if (raw) SDL_FreeSurface(raw);
        } else if (font) {
            s = ToArgb(TTF_RenderUTF8_Blended(font, r.text.c_str(), color));
        }
        // A run that could not be rendered is left out and takes no width, and the rest of the
        // line is still drawn.
        if (s) {
            parts.push_back(s);
            width += s->w;
        }
    }
    if (parts.empty() || width <= 0) {
        for (SDL_Surface* s : parts) SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_Surface* out = NewCanvas(width, h);
    int x = 0;
    // Runs even when the output surface could not be created, because the parts still have to be
    // freed.
    for (SDL_Surface* s : parts) {
        if (out) {
            // Runs sit side by side, so a plain copy keeps each one's own alpha intact.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            // Centres a part lower than the line; a taller one starts at the top and is clipped at
            // the bottom.
            SDL_Rect dst{x, std::max(0, (h - s->h) / 2), s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}

}  // namespace eng
