// A picture the game decodes itself and keeps in memory, read from its enciphered ".cpt" file
// or, when there is none, from the plain file of the same name. It makes one texture from its
// pixels on first use and uploads them into that same texture again after the GL context was
// re-created, so sprites made from it keep working.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "state/GData.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class CImage : public engine::Image, public CGDataCallBack {
public:
    CImage();
    ~CImage() override;
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // Reads name + ".cpt" and deciphers it, or, when that file is missing or empty, reads the
    // plain file name; then decodes it in the picture format (engine::Image::Format). A ".cpt"
    // file that is damaged fails without trying the plain file. Width and height only cut
    // kFmtJpgWithAlpha pictures.
    bool Load(const std::string& name, int format, int width = 0, int height = 0);
    // The width and height of the picture that Load would decode (PNG or JPEG formats), read
    // from its header without decoding a pixel; false when the file gives none.
    static bool ReadSize(const std::string& name, int format, int& width, int& height);

    // The picture's texture, made on the first call; null while the picture is empty.
    engine::Texture2D* GetTexture();
    // Autoreleased sprites on the texture: the whole picture, or a rectangle of it in pixels
    // from the top-left corner. Null without a texture.
    engine::Sprite* CreateSprite();
    engine::Sprite* CreateSprite(const engine::Rect& rect);

    // Uploads the pixels into the texture again; the flag is not looked at.
    void OnGlRestoreChanged(bool) override;

    // Writes the deciphered bytes of source + ".cpt", read through the resource hook as named,
    // to the file target. False when the source is missing or damaged (nothing is written) or
    // the target cannot be written.
    static bool CopyImage(const std::string& source, const std::string& target);

private:
    engine::Texture2D* m_texture = nullptr;  // one reference while set
};
