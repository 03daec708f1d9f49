// What one desktop frame costs: a 300-sprite, 50-label scene through the whole front end (engine
// frame, draw list, painting, present), the painting alone, and a bare SDL loop that draws the
// same textures and cached labels with nothing else. All on the software renderer, offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFrontEnd.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/DrawList.h"

namespace {

// Four benchmarks time different slices of one generated scene. SceneJson writes the scene as
// text, and Shared loads it into a single front end on first use and hands the same one to each
// benchmark, which skips itself if that setup failed. The engine therefore keeps its state from
// one benchmark to the next, and whatever a benchmark changes on it has to be put back.
// BM_PaintOnly and BM_BareSdlLoop build their draw list before the timed loop, while
// BM_EngineFrameAndDrawList rebuilds it on every pass.
constexpr int kSprites = 300;
constexpr int kLabels = 50;
const char* kGlyphs[] = {"\xF0\x9F\x8D\x94", "\xF0\x9F\x8D\x95", "\xF0\x9F\xAA\x99",
                         "\xF0\x9F\x92\x8E", "\xF0\x9F\x8E\x81", "\xF0\x9F\x8D\xA3",
                         "\xF0\x9F\x8D\x9C", "\xF0\x9F\x8D\xB0", "\xE2\x98\x95",
                         "\xF0\x9F\xA5\x97"};

// Sprites in a grid over the whole screen, half of them mirrored; labels down an overlay canvas.
std::string SceneJson() {
    std::string s = R"({"scene":"RenderBench","sortingLayers":["Back","Default","Front"],"objects":[
      {"name":"Camera","tag":"MainCamera","pos":[0,0,-10],"components":[{"type":"Camera","fields":{"orthographicSize":5}}]})";
    // Fifteen columns by twenty rows: x runs from -2.6 to 2.58 and y from -4.6 to 4.52, inside the
    // -5 to 5 that the camera's orthographicSize covers vertically. Each object brings its own
    // leading comma, since the camera is already in the array.
    for (int i = 0; i < kSprites; ++i) {
        float x = -2.6f + static_cast<float>(i % 15) * 0.37f;
        float y = -4.6f + static_cast<float>(i / 15) * 0.48f;
        // The negative x scale does the mirroring. Sprite names repeat every ten, an even number,
        // so a given glyph is either mirrored everywhere or nowhere.
        float sx = i % 2 ? -0.45f : 0.45f;
        s += R"(,{"name":"S)" + std::to_string(i) + R"(","pos":[)" + std::to_string(x) + "," +
             std::to_string(y) + R"(],"scale":[)" + std::to_string(sx) + R"(,0.45],"components":[
             {"type":"SpriteRenderer","fields":{"sprite":"bench_)" +
             std::to_string(i % 10) + R"(","sortingLayerName":")" +
             (i % 3 == 0 ? "Front" : "Default") + R"(","sortingOrder":)" + std::to_string(i % 7) +
             "}}]}";
    }
    s +=
        R"(,{"name":"Canvas","rect":{},"components":[{"type":"Canvas","fields":{"referenceResolution":[540,960]}}],"children":[)";
    // Two columns of 25 rows fit the 540 by 960 reference: the last row starts at -898 and ends at
    // -932, and the right column spans 280 to 530. The texts run from "Coins 1000" to "Coins 2813"
    // with no repeats, so no two labels can share a cached picture.
    for (int i = 0; i < kLabels; ++i) {
        if (i) s += ",";
        int col = i % 2, row = i / 2;
        s += R"({"name":"L)" + std::to_string(i) +
             R"(","rect":{"anchorMin":[0,1],"anchorMax":[0,1],"pivot":[0,1],"anchoredPosition":[)" +
             std::to_string(10 + col * 270) + "," + std::to_string(-10 - row * 37) +
             R"(],"sizeDelta":[250,34]},"components":[{"type":"Text","fields":{"text":"Coins )" +
             std::to_string(1000 + i * 37) + R"(","fontSize":24,"color":[1,1,1,1]}}]})";
    }
    // Closes the canvas's children, the canvas, the objects array and the scene, in that order.
    s += "]}]}";
    return s;
}

struct Bench {
    std::unique_ptr<eng::SdlFrontEnd> front;
    bool ok = false;
};

// The static is filled by the lambda on the first call only, so setup cost falls outside the timed
// loops, and a failed setup is remembered rather than tried again.
Bench& Shared() {
    static Bench b = [] {
        Bench b;
        eng::Debug::SetEchoToStderr(false);
        // The count has to match both the length of kGlyphs and the i % 10 in SceneJson, which
        // picks sprites by these names.
        for (int i = 0; i < 10; ++i)
            eng::Assets::AddSprite(
                {"bench_" + std::to_string(i), {1, 1}, kGlyphs[i], "circle", {1, 1, 1, 1}});
        eng::SceneManager::RegisterSceneJson("RenderBench", SceneJson());
        eng::SdlOptions o;
        o.offscreen = true;
        b.front = std::make_unique<eng::SdlFrontEnd>(o);
        // LoadScene runs only if Open succeeded; ok stays false if either fails.
        b.ok = b.front->Open() && b.front->LoadScene("RenderBench");
        if (b.ok) b.front->Frame(1.0f / 60);  // textures and labels made once, as in play
        return b;
    }();
    return b;
}

void BM_FrontEndFrame(benchmark::State& state) {
    Bench& b = Shared();
    if (!b.ok) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) b.front->Frame(1.0f / 60);
    // This is the count of the last frame alone, not an average over the run.
    state.counters["draws"] = b.front->painter().drawCallsLastFrame();
}
BENCHMARK(BM_FrontEndFrame)->Unit(benchmark::kMillisecond);

void BM_PaintOnly(benchmark::State& state) {
    Bench& b = Shared();
    if (!b.ok) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // Nothing ticks the engine inside the loop, so this one list stays valid and building it is
    // not timed.
    eng::DrawList list = eng::DrawList::Build(b.front->engine());
    for (auto _ : state) {
        b.front->painter().Clear({0.2f, 0.3f, 0.4f, 1});
        b.front->painter().Draw(list.items());
        SDL_RenderPresent(b.front->renderer());
    }
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

// The engine's side of a frame without painting: the frame's phases and the draw list.
void BM_EngineFrameAndDrawList(benchmark::State& state) {
    Bench& b = Shared();
    if (!b.ok) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // The render callback is held here during the loop and handed back afterwards, because the
    // shared engine outlives this benchmark.
    auto render = std::move(b.front->engine().onRender);
    size_t items = 0;
    for (auto _ : state) {
        b.front->engine().Tick(1.0f / 60);
        eng::DrawList list = eng::DrawList::Build(b.front->engine());
        items = list.items().size();
        benchmark::DoNotOptimize(items);
    }
    b.front->engine().onRender = std::move(render);
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_EngineFrameAndDrawList)->Unit(benchmark::kMillisecond);

// The same pictures and labels as plain SDL copies: the floor any front end could reach.
void BM_BareSdlLoop(benchmark::State& state) {
    Bench& b = Shared();
    if (!b.ok) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    SDL_Renderer* r = b.front->renderer();
    eng::DrawList list = eng::DrawList::Build(b.front->engine());
    // The texture is a borrowed pointer from the painter's caches, so the caches must keep it
    // alive until the loop ends.
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        bool flip;
    };
    std::vector<Copy> copies;
    int h = 0, w = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    for (const eng::DrawItem& item : list.items()) {
        if (item.kind == eng::DrawItem::Kind::Sprite && item.sprite) {
            auto p = b.front->painter().textures().Emoji(item.sprite->emoji, item.rect.height);
            // The glyph's own proportions inside the box, as the front end draws it.
            float k = std::min(item.rect.width / 136.0f, item.rect.height / 128.0f);
            // The smaller ratio wins, so the glyph fits both ways. In a 100 by 100 box k is
            // 100/136, about 0.735, giving 100 by 94.1 with a margin of about 2.9 above and below.
            float gw = 136.0f * k, gh = 128.0f * k;
            float x = item.rect.x + (item.rect.width - gw) / 2,
                  y = item.rect.y + (item.rect.height - gh) / 2;
            // Item rectangles count y upwards from the bottom, SDL downwards from the top, so the
            // top edge is h - y - gh: with h 960, y 100 and gh 50 it is 810.
            copies.push_back({p.texture, {x, h - y - gh, gw, gh}, item.flipX});
        } else if (item.kind == eng::DrawItem::Kind::Text) {
            // A label is copied at the size it was rendered, not stretched to its rectangle; its
            // left and bottom edges sit on those of the rectangle.
            const auto& l = b.front->painter().labels().Get(
                item.text, static_cast<int>(item.fontSize), item.color, 0, item.alignment);
            copies.push_back({l.texture,
                              {item.rect.x, h - item.rect.y - static_cast<float>(l.height),
                               static_cast<float>(l.width), static_cast<float>(l.height)},
                              false});
        }
    }
    for (auto _ : state) {
        // The same colour that BM_PaintOnly clears with, in bytes: 0.2, 0.3 and 0.4 times 255 give
        // 51, 76.5 (rounded to 77) and 102.
        SDL_SetRenderDrawColor(r, 51, 77, 102, 255);
        SDL_RenderClear(r);
        // The copies keep the draw list's order, which decides what covers what where they
        // overlap.
        for (const Copy& c : copies) {
            // SDL_RenderCopyF has no flip argument, so only mirrored sprites take the extended
            // call, with no rotation.
            if (c.flip)
                SDL_RenderCopyExF(r, c.texture, nullptr, &c.dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
            else
                SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
        }
        SDL_RenderPresent(r);
    }
    state.counters["draws"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMillisecond);

}  // namespace
