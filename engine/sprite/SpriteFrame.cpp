#include "engine/sprite/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return autoreleased(new SpriteFrame(texture, rect));
}

}  // namespace engine
