/*
 * Paints a list of draw items with SDL, in list order, so later items cover earlier ones. Draw
 * reads the target's size and sends each item through DrawOne, which handles clipping, and
 * DrawUnclipped, which drops what lies off screen, to DrawText or DrawPicture. Pictures end as a
 * texture copy, a triangle fan for partial fills and polygons, or one draw per sprite piece.
 * Coordinates keep y up until ToSdl or DrawPolygon flips them with target_, so that size must be
 * current. Draw also ages both texture caches at its end, so it belongs once in each painted
 * frame.
 */
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/core/Assets.h"
#include "engine/ui/DrawItem.h"

namespace eng {

namespace {

uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Follows a ray from the pivot and stops at the nearest side it heads for. In a 100x100 box at the
// origin, from (50, 50) at 45 degrees, the right and top sides both give t = 70.7, which is the
// corner (100, 100).
Vec2 BoundaryPoint(const Rect& box, Vec2 pivot, float degrees) {
    float dx = std::cos(degrees * kDeg), dy = std::sin(degrees * kDeg);
    constexpr float kEps = 1e-6f;
    float t = 1e30f;
    // The margin matters because the cosine of 90 degrees is not exactly zero in floats; dividing
    // by such a remnant would give a meaningless distance.
    if (dx > kEps) t = std::min(t, (box.x + box.width - pivot.x) / dx);
    if (dx < -kEps) t = std::min(t, (box.x - pivot.x) / dx);
    if (dy > kEps) t = std::min(t, (box.y + box.height - pivot.y) / dy);
    if (dy < -kEps) t = std::min(t, (box.y - pivot.y) / dy);
    // With no side ahead, or a pivot beyond the side it faces, the point falls back to the pivot
    // itself.
    if (t > 1e29f || t < 0) t = 0;
    return {pivot.x + dx * t, pivot.y + dy * t};
}

// fmod keeps the sign of its input, so -90 stays -90 and needs the extra turn to become 270.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The part of `box` a radial fill shows: the pivot and the boundary points of the swept wedge,
// in sweep order. Angles are counter-clockwise from +x with y up.
void RadialWedge(const Rect& box, FillMethod method, int origin, bool clockwise, float amount,
                 Vec2& pivot, std::vector<Vec2>& points) {
    const float x0 = box.x, y0 = box.y, x1 = box.x + box.width, y1 = box.y + box.height;
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    float start = 0, range = 360;
    // Folds any origin into 0 to 3 so that the tables below are never read out of range; -1
    // becomes 3.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial360) {
        static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        pivot = {cx, cy};
        start = kStart[origin];
    } else if (method == FillMethod::Radial180) {
        static constexpr float kNormal[4] = {90, 0, -90, 180};  // from bottom, left, top, right
        const Vec2 kPivot[4] = {{cx, y0}, {x0, cy}, {cx, y1}, {x1, cy}};
        pivot = kPivot[origin];
        range = 180;
        // The half turn begins along the edge that holds the pivot. From the bottom, clockwise
        // starts at 180 (left) and passes over the top to 0 (right); counter-clockwise runs the
        // other way.
        start = clockwise ? kNormal[origin] + 90 : kNormal[origin] - 90;
    } else {
        // Corners bottom-left, top-left, top-right, bottom-right and the quarter each opens on.
        const Vec2 kPivot[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        static constexpr float kLow[4] = {0, -90, 180, 90};
        pivot = kPivot[origin];
        range = 90;
        // The table holds each quarter's lowest angle, so a clockwise sweep has to begin at the
        // other end, 90 degrees higher.
        start = clockwise ? kLow[origin] + 90 : kLow[origin];
    }
    // In a 100x100 box, Radial360 from the top, clockwise at 0.5, sweeps 180 degrees from 90 to
    // -90. The corners at offsets 45 and 135 fall inside, so the points run top middle, top right,
    // bottom right, bottom middle: the right half.
    const float sweep = range * amount;
    const float end = clockwise ? start - sweep : start + sweep;
    points.clear();
    points.push_back(BoundaryPoint(box, pivot, start));
    struct Corner {
        float offset;
        Vec2 p;
    };
    std::vector<Corner> corners;
    for (Vec2 c : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
        // A corner that is the pivot has no direction from it, and it is already the centre of the
        // fan.
        if (std::abs(c.x - pivot.x) < 1e-4f && std::abs(c.y - pivot.y) < 1e-4f) continue;
        float a = std::atan2(c.y - pivot.y, c.x - pivot.x) / kDeg;
        float off = clockwise ? Wrap360(start - a) : Wrap360(a - start);
        // The margins leave out corners lying on the wedge's two edges, which the boundary points
        // at start and end already cover.
        if (off > 1e-3f && off < sweep - 1e-3f) corners.push_back({off, c});
    }
    // The corners were gathered in a fixed order around the box. The fan joins neighbouring
    // points, so out of sweep order its triangles would overlap or leave gaps.
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
    for (const Corner& c : corners) points.push_back(c.p);
    points.push_back(BoundaryPoint(box, pivot, end));
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts)
    : renderer_(renderer), textures_(renderer, fonts), labels_(renderer, fonts) {}

// The background's own alpha is ignored: the target is cleared to an opaque colour.
void SdlPainter::Clear(Color background) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                           Channel(background.b), 255);
    SDL_RenderClear(renderer_);
}

// SDL measures y down from the top, so the rectangle's upper edge becomes its y. On a target 960
// high, y 100 with height 50 becomes 960 - 150 = 810.
SDL_FRect SdlPainter::ToSdl(const Rect& r) const {
    return {r.x, static_cast<float>(target_.height) - (r.y + r.height), r.width, r.height};
}

void SdlPainter::Draw(const std::vector<DrawItem>& items) {
    // Read again for each list because the output can change size between frames, and both the y
    // flip and the off-screen tests depend on it.
    SDL_GetRendererOutputSize(renderer_, &target_.width, &target_.height);
    calls_ = 0;
    for (const DrawItem& item : items) DrawOne(item);
    lastCalls_ = calls_;
    textures_.EndFrame();
    // Must follow the items: drawing a label stamps it as used in this frame before the old ones
    // are dropped.
    labels_.EndFrame();
}

void SdlPainter::DrawOne(const DrawItem& item) {
    // A zero width means the size has not been read yet; the y flip and the off-screen tests need
    // it.
    if (target_.width == 0) SDL_GetRendererOutputSize(renderer_, &target_.width, &target_.height);
    if (item.color.a <= 0.0f) return;
    if (!item.clipped) {
        DrawUnclipped(item);
        return;
    }
    // An entry half scrolled out of its list shows only the part inside the list's box.
    const SDL_FRect c = ToSdl(item.clip);
    // Rounds outwards so that partly covered edge pixels stay visible: a span from 10.4 to 20.2
    // becomes 10 to 21, a width of 11.
    const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    const SDL_Rect clip{x0, y0, static_cast<int>(std::ceil(c.x + c.w)) - x0,
                        static_cast<int>(std::ceil(c.y + c.h)) - y0};
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    DrawUnclipped(item);
    // The clip is state of the renderer, so it is lifted here or it would also cut the items that
    // follow.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::DrawUnclipped(const DrawItem& item) {
    // Text skips the rectangle tests below because it can spill out of its rectangle; DrawText
    // tests the box the label really takes.
    if (item.kind == DrawItem::Kind::Text) {
        DrawText(item);
        return;
    }
    const Rect& r = item.rect;
    // Written as a negated test so that a NaN size is rejected too.
    if (!(r.width > 0 && r.height > 0)) return;
    if (r.x > target_.width || r.y > target_.height || r.x + r.width < 0 || r.y + r.height < 0)
        return;
    DrawPicture(item);
}

void SdlPainter::DrawPicture(const DrawItem& item) {
    Rect box = item.rect;
    Color tint = item.color;
    SDL_Texture* texture = nullptr;
    const Sprite* sprite = item.sprite;
    // Pieces win over an emoji, and an emoji over a plain shape. An emoji that yields no texture
    // falls through to the sprite's shape.
    if (sprite && !sprite->pieces.empty()) {
        DrawPieces(*sprite, box, item);
        return;
    }
    if (sprite && !sprite->emoji.empty()) {
        SdlSpriteTextures::Picture p = textures_.Emoji(sprite->emoji, box.height);
        if (p.texture) {
            texture = p.texture;
            // Glyphs keep their own proportions inside the box.
            float k = std::min(box.width / 136.0f, box.height / 128.0f);
            // A box of 272x128 gives k = 1, so the glyph takes 136x128 and is centred with 68 free
            // on either side.
            float w = 136.0f * k, h = 128.0f * k;
            box = {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
        }
    }
    if (!texture) {
        // The sprite's colour applies to its shape but not to an emoji, which takes the item's
        // colour alone.
        if (sprite) tint = Multiply(tint, sprite->color);
        texture = Shape(sprite ? sprite->shape : std::string("rect"), box);
    }
    // Alpha is tested again because the sprite's colour may have brought it to zero after DrawOne
    // let the item through.
    if (!texture || tint.a <= 0.0f) return;

    // A full bar or ring needs no cutting and takes the plain copy below.
    bool filled = item.imageType == ImageType::Filled && item.fillAmount < 1.0f;
    if (filled) {
        if (item.fillAmount <= 0.0f) return;
        DrawFilled(texture, box, item, tint);
        return;
    }
    // Modulation stays on a texture, and items can share one, so both values are set before each
    // copy to replace what an earlier item left.
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    SDL_FRect dst = ToSdl(box);
    int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip)
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    ++calls_;
}

// An unknown shape name falls back to the plain rectangle. A circle is requested by the box's
// longer side, and the copy then squeezes it into an oval if the box is not square.
SDL_Texture* SdlPainter::Shape(const std::string& shape, const Rect& box) {
    if (shape == "circle") return textures_.Circle(std::max(box.width, box.height)).texture;
    if (shape == "round")
        return textures_
            .RoundedRect(static_cast<int>(std::lround(box.width)),
                         static_cast<int>(std::lround(box.height)))
            .texture;
    return textures_.White().texture;
}

void SdlPainter::DrawPieces(const Sprite& sprite, const Rect& box, const DrawItem& item) {
    // A drawn picture is drawn whole (fills are for bars and rings, which are single shapes); a
    // mirrored one mirrors where each piece sits.
    std::vector<Vec2> points;
    for (const SpritePiece& piece : sprite.pieces) {
        // Item, sprite and piece colours multiply, alpha included: an item at 0.5 with a piece at
        // 0.5 and an opaque sprite draws at 0.25.
        const Color tint = Multiply(Multiply(item.color, sprite.color), piece.color);
        if (tint.a <= 0.0f) continue;
        if (!piece.points.empty()) {
            DrawPolygonPiece(piece, box, tint, item.flipX, item.flipY, points);
            continue;
        }
        const Rect& b = piece.box;
        // Piece boxes are fractions of the whole picture. Mirroring swaps the margins: x 0.1 with
        // width 0.3 moves to 1 - 0.1 - 0.3 = 0.6.
        const float fx = item.flipX ? 1 - b.x - b.width : b.x;
        const float fy = item.flipY ? 1 - b.y - b.height : b.y;
        const Rect part{box.x + fx * box.width, box.y + fy * box.height, b.width * box.width,
                        b.height * box.height};
        if (!(part.width > 0 && part.height > 0)) continue;
        SDL_Texture* texture = Shape(piece.shape, part);
        if (!texture) continue;
        SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
        SDL_SetTextureAlphaMod(texture, Channel(tint.a));
        SDL_FRect dst = ToSdl(part);
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        ++calls_;
    }
}

// Scales the fractional points to the box and fans triangles out from the first one. That fills
// the outline correctly if each part of it can be seen from that point, as in a convex shape.
void SdlPainter::DrawPolygonPiece(const SpritePiece& piece, const Rect& box, Color tint, bool flipX,
                                  bool flipY, std::vector<Vec2>& points) {
    SDL_Texture* white = textures_.White().texture;
    // Fewer than three points enclose no area, and the test also guarantees that front() below has
    // a point to return.
    if (!white || piece.points.size() < 3) return;
    points.clear();
    for (Vec2 p : piece.points) {
        const float x = flipX ? 1 - p.x : p.x, y = flipY ? 1 - p.y : p.y;
        points.push_back({box.x + x * box.width, box.y + y * box.height});
    }
    const Vec2 pivot = points.front();
    points.erase(points.begin());
    // The flips are already in the points, so passing them on would only mirror the texture
    // coordinates.
    DrawPolygon(white, box, points, pivot, tint, false, false);
}

// Cuts the picture instead of squashing it: the outline shrinks with the fill amount while
// DrawPolygon still maps the texture over the whole box. DrawPicture calls it only for amounts
// between 0 and 1.
void SdlPainter::DrawFilled(SDL_Texture* texture, const Rect& box, const DrawItem& item,
                            Color tint) {
    const float a = item.fillAmount;
    std::vector<Vec2> points;
    Vec2 pivot;
    if (item.fillMethod == FillMethod::Horizontal || item.fillMethod == FillMethod::Vertical) {
        Rect part = box;
        if (item.fillMethod == FillMethod::Horizontal) {
            part.width = box.width * a;
            // At 0.25 of a box 200 wide starting at x 0, the part is 50 wide and begins at 150.
            if (item.fillOrigin == 1) part.x = box.x + box.width - part.width;  // from the right
        } else {
            part.height = box.height * a;
            if (item.fillOrigin == 1) part.y = box.y + box.height - part.height;  // from the top
        }
        // The lower left corner is the centre of the fan, and the other three follow
        // counter-clockwise.
        pivot = {part.x, part.y};
        points = {{part.x + part.width, part.y},
                  {part.x + part.width, part.y + part.height},
                  {part.x, part.y + part.height}};
    } else {
        RadialWedge(box, item.fillMethod, item.fillOrigin, item.fillClockwise, a, pivot, points);
    }
    DrawPolygon(texture, box, points, pivot, tint, item.flipX, item.flipY);
}

void SdlPainter::DrawPolygon(SDL_Texture* texture, const Rect& box, const std::vector<Vec2>& points,
                             Vec2 pivot, Color tint, bool flipX, bool flipY) {
    if (points.size() < 2 || box.width <= 0 || box.height <= 0) return;
    // The tint travels in the vertex colours here, so the texture's own modulation is set to
    // neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Color c{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    auto vertex = [&](Vec2 p) {
        // Texture rows count from the top, so v is 0 at the box's upper edge and 1 at its lower
        // one.
        float u = (p.x - box.x) / box.width, v = 1.0f - (p.y - box.y) / box.height;
        if (flipX) u = 1 - u;
        if (flipY) v = 1 - v;
        return SDL_Vertex{{p.x, static_cast<float>(target_.height) - p.y}, c, {u, v}};
    };
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertex(pivot));
    for (Vec2 p : points) vertices_.push_back(vertex(p));
    // Vertex 0 is the pivot. With three more points the triangles are (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++calls_;
}

void SdlPainter::DrawText(const DrawItem& item) {
    if (item.text.empty()) return;
    int px = static_cast<int>(std::lround(item.fontSize));
    if (px < 1) return;
    const Rect& r = item.rect;
    // The label's texture carries no alpha from the item, which is applied at the draw below, so a
    // fading text keeps using one cached label.
    const SdlLabelCache::Label& label =
        labels_.Get(item.text, px, item.color, item.wrap ? r.width : 0.0f, item.alignment);
    // The fractions share out the free space: a label 100 wide in a rectangle of 300 at 0.5 starts
    // 100 in. If the label is larger than the rectangle, the space is negative and it hangs over
    // by the same shares.
    float hf = HorizontalFraction(item.alignment), vf = VerticalFraction(item.alignment);
    // Whole pixels keep glyph edges crisp.
    float x = std::round(r.x + (r.width - static_cast<float>(label.width)) * hf);
    float y = std::round(r.y + (r.height - static_cast<float>(label.height)) * vf);
    Rect placed{x, y, static_cast<float>(label.width), static_cast<float>(label.height)};
    if (placed.x > target_.width || placed.y > target_.height || placed.x + placed.width < 0 ||
        placed.y + placed.height < 0)
        return;
    if (label.texture) {
        SDL_SetTextureAlphaMod(label.texture, Channel(item.color.a));
        SDL_FRect dst = ToSdl(placed);
        SDL_RenderCopyF(renderer_, label.texture, nullptr, &dst);
        ++calls_;
        return;
    }
    // Without a font each line shows as a soft bar of the text's colour and length.
    SdlSpriteTextures::Picture bar = textures_.White();
    if (!bar.texture || label.lines == 0) return;
    SDL_SetTextureColorMod(bar.texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
    SDL_SetTextureAlphaMod(bar.texture, Channel(item.color.a * 0.6f));
    for (int i = 0; i < label.lines; ++i) {
        // Lines stack downwards from the top of the box. With a line height of 20 and a top of
        // 100, the first bar spans 85 to 95, the middle half of its line.
        float top = placed.y + placed.height - static_cast<float>(label.lineHeight * i);
        Rect line{placed.x, top - label.lineHeight * 0.75f, placed.width, label.lineHeight * 0.5f};
        SDL_FRect dst = ToSdl(line);
        SDL_RenderCopyF(renderer_, bar.texture, nullptr, &dst);
        ++calls_;
    }
}

}  // namespace eng
