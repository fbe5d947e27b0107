#pragma once

#include <map>
#include <string>

namespace engine {

class Texture2D;

// The textures of picture files, one per file name, made on first use. The cache holds a
// reference to each; after a GL context loss it decodes every file again and uploads it into
// the same texture object, so sprites and frames that hold the textures keep working.
class TextureCache {
public:
    static TextureCache* sharedTextureCache();

    // The texture of a PNG or JPEG file (told apart by their first bytes), read through the
    // resource hook. Null when the file cannot be read or decoded; a failure is not kept.
    Texture2D* addImage(const std::string& file);
    Texture2D* textureForKey(const std::string& file) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    // Every texture name is gone with the old context: decodes each file again and uploads it
    // into its texture object. A file that cannot be read now leaves its texture unchanged.
    void reloadAllTextures();

    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;

    std::map<std::string, Texture2D*> m_textures;  // retained; walked in name order
};

}  // namespace engine
