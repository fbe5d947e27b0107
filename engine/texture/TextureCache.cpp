/*
 * Turns picture files into shared textures: a lookup by file name and, on a miss, reading,
 * decoding, uploading and storing. The map owns one reference to each texture, and lookups add
 * none, so a caller that keeps a texture has to retain it. A reload repeats the reading and
 * decoding for every key but uploads into the existing objects.
 */
#include "engine/texture/TextureCache.h"

#include <cstring>
#include <memory>

#include "engine/base/RefMap.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/texture/Texture2D.h"

namespace engine {
namespace {

// PNG and JPEG files are told apart by their first bytes, whatever their names say.
bool decode(const unsigned char* data, std::size_t size, Image& image) {
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G'};
    static const unsigned char kJpeg[] = {0xFF, 0xD8};
    // The size is tested first, so the comparison does not read past the end of a very short file.
    if (size >= sizeof kPng && std::memcmp(data, kPng, sizeof kPng) == 0) {
        return image.initWithImageData(data, size, Image::kFmtPng);
    }
    if (size >= sizeof kJpeg && std::memcmp(data, kJpeg, sizeof kJpeg) == 0) {
        return image.initWithImageData(data, size, Image::kFmtJpg);
    }
    return false;
}

bool load(const std::string& file, Image& image) {
    std::size_t size = 0;
    std::unique_ptr<unsigned char[]> data = FileUtils::getFileData(file.c_str(), "rb", &size);
    return data && decode(data.get(), size, image);
}

}  // namespace

TextureCache* TextureCache::sharedTextureCache() {
    static TextureCache cache;
    return &cache;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (Texture2D* known = textureForKey(file)) {
        // A known name is answered without touching the file, so a changed picture shows only
        // after a removal or a reload.
        return known;
    }
    Image image;
    if (!load(file, image)) {
        return nullptr;
    }
    // The creator's reference passes to the map on success; on failure the release below gives it
    // up.
    auto* texture = new Texture2D();
    if (!texture->initWithImage(&image)) {
        texture->release();
        return nullptr;
    }
    m_textures.emplace(file, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& file) const {
    auto found = m_textures.find(file);
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The map is keyed by file name, so a texture has to be searched for by its pointer.
    releaseIf(m_textures, [texture](const Texture2D* known) { return known == texture; });
}

void TextureCache::removeTextureForKey(const std::string& file) {
    auto found = m_textures.find(file);
    if (found != m_textures.end()) {
        // Released before the erase, which invalidates the iterator.
        found->second->release();
        m_textures.erase(found);
    }
}

void TextureCache::removeUnusedTextures() {
    releaseUnused(m_textures);
}

void TextureCache::removeAllTextures() {
    releaseAll(m_textures);
}

void TextureCache::reloadAllTextures() {
    // Has to precede the uploads: it makes the old names stale, so initWithImage forgets them
    // instead of deleting those numbers in the new context.
    Texture2D::contextLost();
    for (auto& [file, texture] : m_textures) {
        Image image;
        if (load(file, image)) {
            texture->initWithImage(&image);
        }
    }
}

}  // namespace engine
