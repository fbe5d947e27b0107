#include "ui/Image.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/image/JpegReader.h"
#include "engine/image/PngReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "foundation/ContentReport.h"
#include "foundation/Crypt.h"
#include "state/SafeFile.h"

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

// The picture file's plain bytes: name + ".cpt" deciphered, or, when that file is missing or
// empty, the plain file name. Null (and length 0) when neither gives any, or the ".cpt" file is
// damaged (which the log names). file, when given, receives the name of the file read.
Bytes ReadPicture(const std::string& name, std::size_t& length, std::string* file = nullptr) {
    std::size_t size = 0;
    Bytes bytes = ReadResource(name + ".cpt", size);
    if (file != nullptr) {
        *file = size > 0 ? name + ".cpt" : name;
    }
    if (size > 0) {
        length = static_cast<std::size_t>(Decipher(bytes.get(), size));
        if (length == 0) {
            ReportBrokenContent(name + ".cpt", "does not decipher with the data key, or is empty");
        }
    } else {
        bytes = ReadResource(name, size);
        length = size;
    }
    if (length == 0) {
        bytes.reset();
    }
    return bytes;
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
    std::size_t length = 0;
    std::string file;
    const Bytes bytes = ReadPicture(name, length, &file);
    if (!bytes) {
        clear();
        return false;
    }
    if (!initWithImageData(bytes.get(), length, format, width, height, 8)) {
        ReportBrokenContent(file, "does not decode as a picture");
        return false;
    }
    return true;
}

bool CImage::ReadSize(const std::string& name, int format, int& width, int& height) {
    std::size_t length = 0;
    const Bytes bytes = ReadPicture(name, length);
    if (!bytes) {
        return false;
    }
    bool known = false;
    // Each reader is stopped as soon as it has told the size.
    if (format == kFmtJpg || format == kFmtJpgWithAlpha) {
        engine::JpegReader::decode(
            bytes.get(), length,
            [&](const engine::JpegHeader& header) {
                width = header.width;
                height = header.height;
                known = true;
                return false;
            },
            {});
    } else if (format == kFmtPng) {
        engine::PngReader::decode(bytes.get(), length,
                                  [&](int w, int h, int /*channels*/) -> std::uint8_t* {
                                      width = w;
                                      height = h;
                                      known = true;
                                      return nullptr;
                                  });
    }
    return known;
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
    return SafeFile::Write(target, bytes.get(), static_cast<std::size_t>(plain));
}
