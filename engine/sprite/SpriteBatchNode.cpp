/*
 * Flattens a tree of sprites on one texture into three vertex arrays and submits them with a
 * single draw. Each visit empties the arrays, walks the children recursively, and appends six
 * vertices a sprite, already moved into the batch's space on the CPU. The batch's own transform is
 * then applied through the GL matrix stack. The texture test is made both on adding and on
 * collecting, since a sprite can get another texture or new children in between.
 */
#include "engine/sprite/SpriteBatchNode.h"

#include "engine/base/RefPtr.h"
#include "engine/gl/Gl.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/texture/TexturedDraw.h"

namespace engine {
namespace {

// The quad's corners bottom-left, bottom-right, top-left, top-right as two triangles.
constexpr int kTriangleCorners[6] = {0, 1, 2, 1, 3, 2};

}  // namespace

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    // A failed load passes null on, which createWithTexture turns into a null result.
    return createWithTexture(TextureCache::sharedTextureCache()->addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    return texture == nullptr ? nullptr : autoreleased(new SpriteBatchNode(texture, capacity));
}

SpriteBatchNode::SpriteBatchNode(Texture2D* texture, unsigned capacity) : m_texture(texture) {
    m_texture->retain();
    // Six vertices a sprite with two floats each: the default capacity of 29 reserves 348 floats
    // in each coordinate array and 174 colours. More sprites just make the vectors grow.
    m_vertices.reserve(static_cast<std::size_t>(capacity) * 12);
    m_texCoords.reserve(static_cast<std::size_t>(capacity) * 12);
    m_colors.reserve(static_cast<std::size_t>(capacity) * 6);
}

SpriteBatchNode::~SpriteBatchNode() {
    m_texture->release();
}

bool SpriteBatchNode::accepts(const Node* node) const {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    if (sprite == nullptr || sprite->getTexture() != m_texture) {
        return false;
    }
    // One unfit descendant refuses the whole subtree. A null node is refused above, because the
    // cast of null gives null.
    for (const Node* child : node->getChildren()) {
        if (!accepts(child)) {
            return false;
        }
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    // A refused child is dropped without a signal to the caller.
    if (accepts(child)) {
        Node::addChild(child, zOrder, tag);
    }
}

void SpriteBatchNode::collect(const Node& node, const AffineTransform& toBatch) {
    // Children added to a batched sprite later are checked here: others are not drawn.
    const auto* batched = dynamic_cast<const Sprite*>(&node);
    if (batched == nullptr || batched->getTexture() != m_texture || !batched->isVisible()) {
        return;
    }
    const Sprite& sprite = *batched;
    // Leads from the sprite's own space through its parent's to the batch's; the children get it
    // as their toBatch.
    const AffineTransform transform = toBatch.after(sprite.nodeToParentTransform());
    std::size_t i = 0;
    // The index runs on from the first loop into the last, so each child is collected once. This
    // relies on the children being sorted by z order, as the first loop stops at the first child
    // that is not below zero.
    const auto& children = sprite.getChildren();
    // Children below zero first, then the sprite itself, then the others, as a visit draws.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        collect(*children[i], transform);
    }
    const float* xy = sprite.getQuadVertices();
    const float* st = sprite.getQuadTexCoords();
    const Color4B tint = textureTint(*m_texture, sprite.getColor(), sprite.getOpacity());
    for (int corner : kTriangleCorners) {
        const Point p = transform.apply(Point(xy[corner * 2], xy[corner * 2 + 1]));
        m_vertices.insert(m_vertices.end(), {p.x, p.y});
        m_texCoords.insert(m_texCoords.end(), {st[corner * 2], st[corner * 2 + 1]});
        m_colors.push_back(tint);
    }
    for (; i < children.size(); ++i) {
        collect(*children[i], transform);
    }
}

void SpriteBatchNode::visit() {
    if (!isVisible()) {
        return;
    }
    RefPtr<SpriteBatchNode> keep(this);
    // Clearing keeps the vectors' storage for the next visit.
    m_vertices.clear();
    m_texCoords.clear();
    m_colors.clear();
    for (const Node* child : getChildren()) {
        // Starts from identity because the batch's own transform goes to the matrix stack below;
        // including it here would apply it twice.
        collect(*child, AffineTransform::identity());
    }
    gl::Backend& gl = gl::current();
    gl.pushMatrix();
    float m[16];
    nodeToParentTransform().toMatrix4(m);
    gl.multMatrixf(m);
    // There is one colour a vertex, so the size of the colour array is the vertex count; the float
    // arrays hold twice as many entries.
    drawTextured(*m_texture, gl::kTriangles, m_vertices.data(), m_texCoords.data(), m_colors.data(),
                 static_cast<int>(m_colors.size()));
    gl.popMatrix();
}

}  // namespace engine
