// Draws frames of each of the sample pack's five sheets and labels in both of its fonts through
// the engine and desktop OpenGL (Mesa under Xvfb), and checks the drawn pixels against the
// pixels of the sheet and font pictures themselves: the engine finds the frames where the
// sheets say, and the art is there. The frame is written to <build>/render/sample_art.png and
// sample_art_res2.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/label/LabelAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SheetDescription.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "platform/ResourceLookup.h"
#include "support/GlWindow.h"
#include "tools/art/CheckArt.h"

namespace {

using testsupport::Picture;

constexpr int kWidth = 960;
constexpr int kHeight = 640;

// A drawn pixel and the picture's pixel it must show.
struct Probe {
    std::string what;
    int sceneX, sceneY;  // where the pixel is drawn, y upwards
    const engine::Image* image;
    int x, y;  // the picture's pixel
};

// Whether the drawn colour is the picture's pixel at (x, y) as drawn over black (pictures with
// alpha are premultiplied). Sprites and labels at whole points and scale 1 land pixel for
// texel, so the filtered sample is the texel itself.
bool Shows(const engine::Image& image, int x, int y, const testsupport::Rgba& got) {
    const std::uint8_t* p =
        image.getData() + (std::size_t(y) * image.getWidth() + x) * image.getBytesPerPixel();
    return got.r == p[0] && got.g == p[1] && got.b == p[2];
}

bool Decode(const std::string& name, engine::Image& image) {
    std::vector<std::uint8_t> bytes = art::ReadResource(name);
    int format = name.size() > 4 && name.substr(name.size() - 4) == ".jpg" ? engine::Image::kFmtJpg
                                                                           : engine::Image::kFmtPng;
    return !bytes.empty() && image.initWithImageData(bytes.data(), bytes.size(), format);
}

class SampleArtRender : public testing::Test {
protected:
    void SetUp() override {
        const char* apk = std::getenv("IB_SAMPLE_APK");
        ASSERT_NE(apk, nullptr);
        ASSERT_TRUE(SetPackagePath(apk));
        setAppendResourcePath("large/");
    }
    void TearDown() override {
        engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        engine::TextureCache::sharedTextureCache()->removeAllTextures();
        ResetResourceLookup();
    }
};

// Puts frames of the sheets on the scene side by side from (8, y), each with nine probes; at
// most `count` frames a sheet, the first, a middle and the last of those within maxW x maxH.
using Pictures = std::vector<std::unique_ptr<engine::Image>>;

void AddFrames(engine::Scene* scene, const std::vector<std::string>& sheets, std::size_t count,
               int maxW, int maxH, int& y, Pictures& pictures, std::vector<Probe>& probes) {
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    int x = 8, rowHeight = 0;
    for (const std::string& sheet : sheets) {
        std::string picture = sheet + (sheet == "res2" ? ".jpg" : ".png");
        ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet + ".plist", picture)) << sheet;
        pictures.push_back(std::make_unique<engine::Image>());
        engine::Image& image = *pictures.back();
        ASSERT_TRUE(Decode(picture, image)) << picture;
        std::vector<std::uint8_t> plist = art::ReadResource(sheet + ".plist");
        engine::SheetDescription description;
        ASSERT_TRUE(description.parse(reinterpret_cast<const char*>(plist.data()), plist.size()));
        std::vector<engine::SheetFrame> fitting;
        for (const auto& f : description.frames()) {
            if (f.rect.size.width <= maxW && f.rect.size.height <= maxH) {
                fitting.push_back(f);
            }
        }
        ASSERT_GE(fitting.size(), count) << sheet;
        std::vector<std::size_t> chosen = {0, fitting.size() / 2, fitting.size() - 1};
        chosen.resize(count);
        for (std::size_t i : chosen) {
            const engine::SheetFrame& f = fitting[i];
            int w = static_cast<int>(f.rect.size.width), h = static_cast<int>(f.rect.size.height);
            if (x + w > kWidth - 8) {
                x = 8;
                y += rowHeight + 8;
                rowHeight = 0;
            }
            engine::Sprite* sprite =
                engine::Sprite::createWithSpriteFrame(cache->spriteFrameByName(f.name));
            ASSERT_NE(sprite, nullptr) << f.name;
            sprite->setAnchorPoint(engine::Point(0, 0));
            sprite->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
            scene->addChild(sprite);
            for (int u : {w / 4, w / 2, 3 * w / 4}) {
                for (int v : {h / 4, h / 2, 3 * h / 4}) {
                    probes.push_back({sheet + " " + f.name, x + u, y + h - 1 - v, &image,
                                      static_cast<int>(f.rect.origin.x) + u,
                                      static_cast<int>(f.rect.origin.y) + v});
                }
            }
            x += w + 8;
            rowHeight = std::max(rowHeight, h);
        }
    }
    y += rowHeight + 8;
}

// Labels in both fonts: every glyph's cell must come out where the label puts the character.
void AddLabels(engine::Scene* scene, int& y, Pictures& pictures, std::vector<Probe>& probes) {
    struct Font {
        std::string file, text;
        int cellW, cellH, first;
    };
    for (const Font& font :
         {Font{"char.png", "Az9!", 40, 40, 32}, Font{"digit1.png", "0/9.", 24, 40, 46}}) {
        pictures.push_back(std::make_unique<engine::Image>());
        engine::Image& image = *pictures.back();
        ASSERT_TRUE(Decode(font.file, image)) << font.file;
        int columns = image.getWidth() / font.cellW;
        engine::LabelAtlas* label = engine::LabelAtlas::create(
            font.text, font.file, font.cellW, font.cellH, static_cast<std::uint8_t>(font.first));
        ASSERT_NE(label, nullptr) << font.file;
        label->setPosition(engine::Point(8, static_cast<float>(y)));
        scene->addChild(label);
        for (std::size_t i = 0; i < font.text.size(); ++i) {
            int cell = font.text[i] - font.first;
            int cx = (cell % columns) * font.cellW, cy = (cell / columns) * font.cellH;
            for (int u = 2; u < font.cellW; u += 5) {
                for (int v = 2; v < font.cellH; v += 5) {
                    probes.push_back({font.file + " '" + font.text[i] + "'",
                                      8 + static_cast<int>(i) * font.cellW + u,
                                      y + font.cellH - 1 - v, &image, cx + u, cy + v});
                }
            }
            // Narrow glyphs may miss the probes' grid: every pixel of the cell counts.
            int lit = 0;
            for (int v = 0; v < font.cellH; ++v) {
                for (int u = 0; u < font.cellW; ++u) {
                    std::size_t at = (std::size_t(cy + v) * image.getWidth() + cx + u) * 4;
                    lit += image.getData()[at] > 200;
                }
            }
            EXPECT_GT(lit, 4) << font.file << " draws '" << font.text[i] << "' in white";
        }
        y += font.cellH + 8;
    }
}

void Check(const Picture& shot, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        const testsupport::Rgba& got = shot.at(p.sceneX, kHeight - 1 - p.sceneY);
        EXPECT_TRUE(Shows(*p.image, p.x, p.y, got))
            << p.what << " at " << p.sceneX << "," << p.sceneY << " shows " << int(got.r) << ","
            << int(got.g) << "," << int(got.b);
    }
}

TEST_F(SampleArtRender, FramesOfEverySheetAndBothFontsDrawAsTheirPictures) {
    testsupport::GlWindow window(kWidth, kHeight);
    ASSERT_TRUE(window.isOpen()) << window.error();
    auto* director = engine::Director::sharedDirector();
    Pictures pictures;
    // The JPEG sheet holds only screen-sized pictures: one of them, on a frame of its own.
    {
        std::vector<Probe> probes;
        engine::Scene* scene = engine::Scene::create();
        int y = 8;
        AddFrames(scene, {"res2"}, 1, 940, 620, y, pictures, probes);
        director->runWithScene(scene);
        director->step(1.0f / 64);
        Picture shot = window.readPixels();
        window.save(shot, "sample_art_res2.png");
        Check(shot, probes);
    }
    std::vector<Probe> probes;
    engine::Scene* scene = engine::Scene::create();
    int y = 8;
    AddFrames(scene, {"res1", "res3", "res4", "res5"}, 3, 200, 160, y, pictures, probes);
    AddLabels(scene, y, pictures, probes);
    director->replaceScene(scene);
    director->step(1.0f / 64);
    Picture shot = window.readPixels();
    window.save(shot, "sample_art.png");
    Check(shot, probes);
}

}  // namespace
