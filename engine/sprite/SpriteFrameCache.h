#pragma once

#include <map>
#include <string>

namespace engine {

class SpriteFrame;

// Sprite frames by name, loaded from sheet descriptions (SheetDescription) with their
// pictures. One name has one frame: a sheet that repeats a name already in the cache leaves
// the frame that came first.
class SpriteFrameCache {
public:
    static SpriteFrameCache* sharedSpriteFrameCache();

    // Reads the description through the resource hook and the picture through the texture
    // cache, then adds the frames. False, adding nothing, when either cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // The frame of that name, or null.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // Drops the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;

    std::map<std::string, SpriteFrame*> m_frames;  // retained
};

}  // namespace engine
