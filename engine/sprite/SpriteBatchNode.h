// A node that draws sprites of one texture in a single draw call. Its children (and their
// children) must be sprites on its texture: anything else is refused, or not drawn when it was
// added to a batched sprite later. Each sprite is drawn
// with its own transform, colour and opacity, in the order a visit would draw them; a sprite
// that is not visible is left out with its children.
#pragma once

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture2D;

class SpriteBatchNode : public Node {
public:
    // The number of sprites whose vertices are reserved at first.
    static constexpr unsigned kDefaultCapacity = 29;

    // The picture file's texture through the texture cache; null when it cannot be loaded.
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultCapacity);
    // Null without a texture.
    static SpriteBatchNode* createWithTexture(Texture2D* texture,
                                              unsigned capacity = kDefaultCapacity);
    ~SpriteBatchNode() override;

    Texture2D* getTexture() const { return m_texture; }

    // Takes only a sprite on this node's texture whose descendants are such sprites too.
    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;

    void visit() override;

private:
    SpriteBatchNode(Texture2D* texture, unsigned capacity);
    bool accepts(const Node* node) const;
    void collect(const Node& node, const AffineTransform& toBatch);

    Texture2D* m_texture;  // retained
    // Two triangles a sprite, rebuilt at every visit.
    std::vector<float> m_vertices;
    std::vector<float> m_texCoords;
    std::vector<Color4B> m_colors;
};

}  // namespace engine
