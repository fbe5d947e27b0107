#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/sprite/FrameDisplay.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A node that shows a rectangle of a texture. The texture rectangle is in the texture's
// pixels from its top-left corner (content scale 1: points are pixels). Its content size is
// the untrimmed size of what it shows; a trimmed frame's quad sits inside that box at the
// frame's offset. A rotated rectangle is stored turned a quarter clockwise in the texture and
// is shown upright. Colour and opacity tint the quad; textures with premultiplied alpha get
// premultiplied vertex colours and the engine's default blending, others straight alpha.
class Sprite : public Node, public FrameDisplay {
public:
    // A sprite that shows nothing, about its centre, until it is given a frame or texture.
    static Sprite* create();
    // The whole picture of a file, through the texture cache; null when it cannot be loaded.
    static Sprite* create(const std::string& file);
    // The whole texture, or a rectangle of it; null without a texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    // Null without a frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);

    // Shows a rectangle of the texture as the whole content, keeping the rotation flag (so a
    // part of a rotated frame stays upright) and no trim offset.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }
    // Where the quad's lower-left corner lies in the content box.
    const Point& getOffsetPosition() const { return m_offsetPosition; }
    // The quad as drawn: four corners (bottom-left, bottom-right, top-left, top-right) as x, y
    // pairs in the sprite's space, and their texture coordinates as s, t pairs.
    const float* getQuadVertices() const { return m_vertices; }
    const float* getQuadTexCoords() const { return m_texCoords; }

    // Shows a frame: its texture, rectangle, rotation, offset and untrimmed size.
    void setDisplayFrame(SpriteFrame* frame) override;
    // The frame shown: the one last set, or one describing the texture rectangle shown now.
    SpriteFrame* getDisplayFrame() const override;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void draw() override;

protected:
    Sprite() = default;
    // Anchored at the centre, with no texture.
    void initEmpty();
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

private:
    void updateQuad();

    Texture2D* m_texture = nullptr;  // retained
    Rect m_rect;
    bool m_rotated = false;
    Point m_frameOffset;  // the trimmed picture's centre relative to the untrimmed one
    Point m_offsetPosition;
    float m_vertices[8] = {};   // bottom-left, bottom-right, top-left, top-right
    float m_texCoords[8] = {};  // the same corners
    mutable SpriteFrame* m_displayFrame = nullptr;  // retained; made on demand
};

}  // namespace engine
