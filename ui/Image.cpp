#include "ui/Image.h"

#include <climits>
#include <cstddef>
#include <fstream>
#include <memory>

#include "engine/platform/FileUtils.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "foundation/ContentReport.h"
#include "foundation/Crypt.h"

namespace {

using Bytes = std::unique_ptr<unsigned char[]>;

// Reads a whole resource the way every content file is found: the high-definition suffix
// removed, then the full path looked up.
Bytes ReadResource(const std::string& name, std::size_t& size) {
    size = 0;
    std::string path =
        engine::FileUtils::fullPathFromRelativePath(engine::FileUtils::removeSuffixFromFile(name));
    Bytes bytes = engine::FileUtils::getFileData(path.c_str(), "rb", &size);
    if (!bytes) {
        size = 0;
    }
    return bytes;
}

// Deciphers a ".cpt" container in place: the plain length, or 0 when it holds nothing usable.
int Decipher(unsigned char* bytes, std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        return 0;
    }
    int plain = DecryptBuffer(reinterpret_cast<char*>(bytes), static_cast<int>(size));
    return plain > 0 ? plain : 0;
}

}  // namespace

CImage::CImage() {
    CGData::Instance().Join(this);
}

CImage::~CImage() {
    CGData::Instance().Leave(this);
    if (m_texture != nullptr) {
        m_texture->release();
    }
}

bool CImage::Load(const std::string& name, int format, int width, int height) {
    std::size_t size = 0;
    Bytes bytes = ReadResource(name + ".cpt", size);
    std::size_t length = size;
    if (size > 0) {
        length = static_cast<std::size_t>(Decipher(bytes.get(), size));
        if (length == 0) {
            ReportBrokenContent(name + ".cpt", "does not decipher with the data key, or is empty");
            clear();
            return false;
        }
    } else {
        bytes = ReadResource(name, size);
        length = size;
    }
    if (length == 0) {
        clear();
        return false;
    }
    if (!initWithImageData(bytes.get(), length, format, width, height, 8)) {
        ReportBrokenContent(size > 0 ? name + ".cpt" : name, "does not decode as a picture");
        return false;
    }
    return true;
}

engine::Texture2D* CImage::GetTexture() {
    if (m_texture == nullptr) {
        auto* texture = new engine::Texture2D();
        if (!texture->initWithImage(this)) {
            texture->release();
            return nullptr;
        }
        m_texture = texture;
    }
    return m_texture;
}

engine::Sprite* CImage::CreateSprite() {
    engine::Texture2D* texture = GetTexture();
    return texture == nullptr ? nullptr : engine::Sprite::createWithTexture(texture);
}

engine::Sprite* CImage::CreateSprite(const engine::Rect& rect) {
    engine::Texture2D* texture = GetTexture();
    return texture == nullptr ? nullptr : engine::Sprite::createWithTexture(texture, rect);
}

void CImage::OnGlRestoreChanged(bool) {
    if (m_texture != nullptr) {
        m_texture->initWithImage(this);
    }
}

bool CImage::CopyImage(const std::string& source, const std::string& target) {
    std::size_t size = 0;
    Bytes bytes = engine::FileUtils::getFileData((source + ".cpt").c_str(), "rb", &size);
    if (!bytes || size == 0) {
        return false;
    }
    int plain = Decipher(bytes.get(), size);
    if (plain == 0) {
        return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.get()), plain);
    out.close();
    return !out.fail() && !out.bad();
}
