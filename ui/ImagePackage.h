// Run-time picture atlases: pictures copied side by side into one RGB pixel block that becomes
// one texture, each picture then a sprite on its rectangle, found by the picture's name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "state/GData.h"

namespace engine {
class Image;
class Sprite;
class Texture2D;
}  // namespace engine

// What the users of an atlas (or of a set of atlases) see.
class ImagePackageInterface {
public:
    virtual ~ImagePackageInterface() {}
    virtual bool AddPng(const std::string& name) = 0;
    virtual bool AddJpg(const std::string& name) = 0;
    // Adds the picture reduced by an integer factor of 1 or more (each atlas pixel the mean of a
    // factor x factor block).
    virtual bool AddJpg(const std::string& name, int factor) = 0;
    // An autoreleased sprite showing the picture, or null when it is not held.
    virtual engine::Sprite* CreateSprite(const std::string& name) = 0;
};

// One atlas with shelf packing: pictures go left to right on the current shelf; one that does
// not fit starts a new shelf below the tallest picture of the current one. Placed pictures never
// move. The atlas keeps its pixels, so that it can upload them again after a GL context loss.
class CImagePackage : public ImagePackageInterface, public CGDataCallBack {
public:
    enum Status { kStatusNone = 0, kStatusFull = 1, kStatusFailed = 2 };

    // The size is rounded up to multiples of 8; the pixels start black.
    CImagePackage(int width, int height);
    ~CImagePackage() override;
    CImagePackage(const CImagePackage&) = delete;
    CImagePackage& operator=(const CImagePackage&) = delete;

    // Each answers true at once for a name already held. On failure the atlas is unchanged and
    // the status tells why: kStatusFull when the picture fits neither on the current shelf nor
    // on a new one, kStatusFailed otherwise.
    bool AddPng(const std::string& name) override;
    bool AddJpg(const std::string& name) override;
    bool AddJpg(const std::string& name, int factor) override;
    engine::Sprite* CreateSprite(const std::string& name) override;
    // Copies the JPEG newName into the rectangle of oldName, which it must fit, and holds it
    // under newName instead.
    virtual bool ReplaceJpg(const std::string& oldName, const std::string& newName);
    void OnGlRestoreChanged(bool) override;
    virtual bool IsExist(const std::string& name) const { return IsIn(name); }

    bool IsIn(const std::string& name) const { return m_rects.count(name) != 0; }
    bool IsEmpty() const { return m_cursorX == 0 && m_shelfY == 0; }
    int Size() const { return static_cast<int>(m_rects.size()); }
    // Forgets every picture and the texture; the pixels and the status stay.
    void Reset();

    int GetStatus() const { return m_status; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::vector<std::uint8_t>& GetPixels() const { return m_pixels; }
    // The picture's rectangle in pixels from the top-left corner; null when it is not held.
    const engine::Rect* GetRect(const std::string& name) const;

private:
    bool Add(const std::string& name, int format, int factor);
    bool Fail(int status);
    // Copies the picture reduced by factor to (x, y).
    void Copy(const engine::Image& picture, int factor, int x, int y);
    void DropTexture();

    int m_status = kStatusNone;
    int m_width;
    int m_height;
    int m_cursorX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
    std::vector<std::uint8_t> m_pixels;      // RGB, rows from the top down
    engine::Texture2D* m_texture = nullptr;  // one reference while set
    std::map<std::string, engine::Rect> m_rects;
};
