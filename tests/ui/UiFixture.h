// A clean engine for the toolkit tests: the director draws into a recording backend, resource
// files come from memory, and after each test the pool is drained and the texture and frame
// caches are emptied. Helpers make pictures, enciphered files and sprite sheets of solid frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/gl/RecordingBackend.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/MemoryResources.h"
#include "support/PictureWriter.h"
#include "support/SheetWriter.h"
#include "support/TestPackage.h"

namespace uitest {

using testsupport::Picture;
using testsupport::Rgba;

// A frame of a test sheet: its name and size; the sheet gives each frame its own colour.
struct SolidFrame {
    std::string name;
    int width = 8;
    int height = 8;
};

class UiFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        director()->attachRenderer(&gl);
    }
    void TearDown() override {
        engine::AutoreleasePool::sharedPool()->clear();
        EngineFixture::TearDown();
        engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        engine::TextureCache::sharedTextureCache()->removeAllTextures();
    }

    static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
    // name + ".cpt": the bytes enciphered with the data key.
    void AddEnciphered(const std::string& name, const std::vector<uint8_t>& plain) {
        files.add(name + ".cpt", Bytes(testsupport::EncipherWithDataKey(std::string_view(
                                     reinterpret_cast<const char*>(plain.data()), plain.size()))));
    }

    // The colour a sheet gives its frame number i.
    static Rgba FrameColour(int i) { return {uint8_t(40 + 20 * i), uint8_t(200 - 10 * i), 90}; }

    // Writes sheet.png and sheet.plist with the frames side by side and loads them into the
    // engine's frame cache.
    void AddSheet(const std::string& sheet, const std::vector<SolidFrame>& frames) {
        AddLaidOutSheet(sheet, testsupport::layOutSolidSheet(
                                   frames, [](std::size_t i) { return FrameColour(int(i)); }));
    }

    // Writes a laid-out sheet as sheet.png and sheet.plist and loads it into the frame cache.
    void AddLaidOutSheet(const std::string& sheet, const testsupport::SolidSheet& laidOut) {
        files.add(sheet + ".png", testsupport::writePng(laidOut.picture));
        files.add(sheet + ".plist", testsupport::writeSheetDescription(laidOut.frames));
        ASSERT_TRUE(engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            sheet + ".plist", sheet + ".png"));
    }

    static engine::SpriteFrame* Frame(const std::string& fullName) {
        return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(fullName);
    }

    engine::gl::RecordingBackend gl;
    testsupport::MemoryResources files;
};

}  // namespace uitest
