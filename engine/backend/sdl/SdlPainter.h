#pragma once
// Draws a frame's draw list with SDL: pictures as emoji glyphs, shapes or flat pieces, tinted,
// mirrored and filled part way (bars, countdown rings); texts from cached label textures. Screen
// points in the list have their origin bottom-left; SDL's is top-left.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/SdlLabelCache.h"
#include "engine/backend/sdl/SdlSpriteTextures.h"
#include "engine/core/Math.h"

namespace eng {

class SdlFonts;
struct DrawItem;
struct Sprite;
struct SpritePiece;

class SdlPainter {
  public:
    SdlPainter(SDL_Renderer* renderer, SdlFonts& fonts);

    void Clear(Color background);
    // Draws the items in order over what is there, then lets unused textures go.
    void Draw(const std::vector<DrawItem>& items);
    void DrawOne(const DrawItem& item);

    SdlSpriteTextures& textures() { return textures_; }
    SdlLabelCache& labels() { return labels_; }
    int drawCallsLastFrame() const { return lastCalls_; }

  private:
    struct Target {
        int width = 0, height = 0;
    };
    void DrawUnclipped(const DrawItem& item);
    void DrawPicture(const DrawItem& item);
    // The texture of a plain shape drawn over `box`.
    SDL_Texture* Shape(const std::string& shape, const Rect& box);
    // A picture made of pieces (shapes in boxes, flat convex polygons) in the sprite's box.
    void DrawPieces(const Sprite& sprite, const Rect& box, const DrawItem& item);
    void DrawPolygonPiece(const SpritePiece& piece, const Rect& box, Color tint, bool flipX,
                          bool flipY, std::vector<Vec2>& points);
    void DrawText(const DrawItem& item);
    // A textured polygon in list coordinates (origin bottom-left) over the box `box`.
    void DrawPolygon(SDL_Texture* texture, const Rect& box, const std::vector<Vec2>& points,
                     Vec2 pivot, Color tint, bool flipX, bool flipY);
    void DrawFilled(SDL_Texture* texture, const Rect& box, const DrawItem& item, Color tint);
    SDL_FRect ToSdl(const Rect& r) const;

    SDL_Renderer* renderer_;
    SdlSpriteTextures textures_;
    SdlLabelCache labels_;
    Target target_;
    int calls_ = 0;
    int lastCalls_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
