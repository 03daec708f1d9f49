#pragma once
// The two fonts the desktop draws with: DejaVu Sans for words (Latin and Cyrillic) and Noto
// Color Emoji for pictures. SDL_ttf has no fallback between fonts, so text is split into runs
// and each run goes to the font that has its glyphs. A missing font is reported once and the
// caller falls back to shapes.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SdlFonts {
  public:
    static constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kEmojiFontPath =
        "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The colour emoji font only has bitmaps of one size; any size asked for renders the same.
    static constexpr int kEmojiOpenSize = 109;

    explicit SdlFonts(std::string textPath = kTextFontPath, std::string emojiPath = kEmojiFontPath);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    bool hasText() const { return textOk_; }
    bool hasEmoji() const { return emoji_ != nullptr; }

    // DejaVu at a pixel size (1..512), opened on first use; null when the font is missing.
    TTF_Font* Text(int pixelSize);
    TTF_Font* Emoji() { return emoji_; }

    struct Run {
        std::string text;
        bool emoji = false;
    };
    // Splits UTF-8 text into runs for the word font and the emoji font. Joiners, variation
    // selectors and skin tones stay with the picture they modify.
    std::vector<Run> SplitRuns(std::string_view utf8);

    // Size in pixels of one line at `pixelSize`; emoji are as tall as the line.
    int LineWidth(std::string_view line, int pixelSize);
    int LineHeight(int pixelSize);
    // One line rendered in `color` (emoji keep their own colours), ARGB8888 with alpha; null for
    // an empty line or without fonts. The caller frees it.
    SDL_Surface* RenderLine(std::string_view line, int pixelSize, SDL_Color color);
    // An emoji glyph at the font's own bitmap size (136x128 for one picture).
    SDL_Surface* RenderEmoji(std::string_view emoji);

    // Decodes one UTF-8 code point at `pos` and moves past it; invalid bytes read as U+FFFD.
    static char32_t NextCodePoint(std::string_view s, size_t& pos);

  private:
    bool IsEmojiCodePoint(char32_t cp);
    int EmojiWidth(int lineHeight) const;

    std::string textPath_;
    bool textOk_ = false;
    TTF_Font* probe_ = nullptr;  // a small DejaVu for glyph lookups
    std::map<int, TTF_Font*> text_;
    TTF_Font* emoji_ = nullptr;
    bool ttfStarted_ = false;
};

}  // namespace eng
