// A picture region: a texture and the rectangle of it that a sprite shows, in the texture's
// pixels from its top-left corner (points are pixels at content scale 1). A frame cut from a
// sprite sheet may be stored rotated a quarter clockwise and trimmed of its transparent
// border: the offset places the trimmed picture's centre relative to the untrimmed one's
// (y upwards), and the original size is the untrimmed size. The frame holds its texture.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // An untrimmed, unrotated frame.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated,
                               const Point& offset, const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_rotated; }
    const Point& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

protected:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                const Size& originalSize);

private:
    Texture2D* m_texture;  // retained
    Rect m_rect;
    bool m_rotated;
    Point m_offset;
    Size m_originalSize;
};

}  // namespace engine
