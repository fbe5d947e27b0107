// An engine fixture for the picture tests: the director draws into a recording backend (with
// the engine's default GL state), resource files come from memory, and the texture and frame
// caches are emptied after each test.
#pragma once

#include <string>

#include "engine/gl/RecordingBackend.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/MemoryResources.h"
#include "support/PictureWriter.h"

namespace enginetest {

class MediaFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        director()->attachRenderer(&gl);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        engine::TextureCache::sharedTextureCache()->removeAllTextures();
        director()->detachRenderer();
    }

    void addPng(const std::string& name, const testsupport::Picture& picture,
                const testsupport::PngOptions& options = {}) {
        files.add(name, testsupport::writePng(picture, options));
    }

    engine::gl::RecordingBackend gl;
    testsupport::MemoryResources files;
};

}  // namespace enginetest
