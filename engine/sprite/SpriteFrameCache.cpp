/*
 * Keeps one shared map from names to retained frames, filled from sheet descriptions. Loading
 * parses a description, gets its picture from the shared texture cache and makes a frame for each
 * new name, all on that one texture.
 */
#include "engine/sprite/SpriteFrameCache.h"

#include <memory>

#include "engine/base/RefMap.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/SheetDescription.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/TextureCache.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::sharedSpriteFrameCache() {
    static SpriteFrameCache cache;
    return &cache;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    std::size_t size = 0;
    std::unique_ptr<unsigned char[]> data = FileUtils::getFileData(plist.c_str(), "rb", &size);
    SheetDescription sheet;
    // Parsing comes before the picture is asked for, so an unreadable description loads no
    // texture.
    if (!data || !sheet.parse(reinterpret_cast<const char*>(data.get()), size)) {
        return false;
    }
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(textureFile);
    if (texture == nullptr) {
        return false;
    }
    for (const SheetFrame& f : sheet.frames()) {
        // Tested before a frame is made; a name repeated within one sheet also keeps its first
        // frame.
        if (m_frames.count(f.name) == 0) {
            SpriteFrame* frame =
                SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
            // The frame arrives autoreleased, so the map needs this reference of its own.
            frame->retain();
            m_frames.emplace(f.name, frame);
        }
    }
    return true;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto found = m_frames.find(name);
    // No reference is added for the caller.
    return found == m_frames.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    releaseUnused(m_frames);
}

void SpriteFrameCache::removeSpriteFrames() {
    releaseAll(m_frames);
}

}  // namespace engine
