// The screens outside the battle, in the full state, on the sample pack: their texts read
// clearly (see TextsReadClearly) and the pictures that must not cover one another do not.
//
// Texts that the screens put over a picture on purpose, wholly inside it: a skill's level on
// its button (at half the button's width less 12, 9 up), the skill's description and price,
// the money and every other text of these screens over the background; the battle names on
// their buttons; the money display on the item grid's panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FullState.h"
#include "LayoutChecks.h"
#include "LayoutProbe.h"
#include "content/SkillData.h"
#include "engine/image/Image.h"
#include "engine/sprite/Sprite.h"
#include "menus/EquipScene.h"
#include "menus/InventoryScene.h"
#include "menus/LevelScene.h"
#include "menus/MenuFixture.h"
#include "menus/ShopScene.h"
#include "menus/SkillMenuItem.h"
#include "menus/SkillScene.h"
#include "ui/FrameMgr.h"

namespace {

using layout::NameStarts;
using layout::Named;

class MenuLayout : public menutest::MenuFixture {
public:
    // Public, so that a test can keep it in a table of member pointers.
    template <class T>
    engine::Scene* ShowScene() {
        return Show<T>();
    }

protected:
    void SetUp() override {
        MenuFixture::SetUp();
        layout::FillProgress();
        CGData::Instance().SetLevel(CGStorageData::Instance().battleResult.GetMaxLevel());
    }

    layout::Boxes Collect(const engine::Node* scene) { return m_probe.Collect(scene); }

private:
    layout::LayoutProbe m_probe;
};

TEST_F(MenuLayout, TheSkillScreenShowsEveryLevelAndDescriptionClearly) {
    CSkillScene* scene = Show<CSkillScene>();
    for (int skill = 0; skill < CSkillScene::kSkills; ++skill) {
        SCOPED_TRACE(std::string(SkillName(skill)));
        scene->GetSkillItem(skill)->activate();
        step();
        const layout::Boxes boxes = Collect(scene);
        ASSERT_TRUE(scene->GetSkillItem(skill)->IsEnabled());
        EXPECT_TRUE(layout::TextsReadClearly(boxes));
    }
}

// The colour of a picture: the mean saturation of its opaque pixels, 0 for grey.
float Saturation(const layout::Box& box) {
    const engine::Image* image = box.picture;
    if (image == nullptr || !image->hasAlpha()) {
        return 0;
    }
    double sum = 0;
    int count = 0;
    const engine::Rect& f = box.frame;
    for (int y = int(f.getMinY()); y < int(f.getMaxY()); ++y) {
        for (int x = int(f.getMinX()); x < int(f.getMaxX()); ++x) {
            const std::uint8_t* p =
                image->getData() + (std::size_t(y) * std::size_t(image->getWidth()) + x) * 4;
            if (p[3] < 200) {
                continue;
            }
            const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
            sum += high == 0 ? 0.0 : double(high - low) / high;
            ++count;
        }
    }
    return count == 0 ? 0 : float(sum / count);
}

TEST_F(MenuLayout, AnUnlockedSkillsButtonIsColouredAndALockedOneGrey) {
    for (int skill = 0; skill < CSkillScene::kSkills; ++skill) {
        SCOPED_TRACE(std::string(SkillName(skill)));
        float looks[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const std::string frame = std::string(SkillName(skill)) + (i == 0 ? "1" : "3");
            engine::Sprite* sprite =
                engine::Sprite::createWithSpriteFrame(CFrameMgr::Instance()->GetFrame(frame));
            ASSERT_NE(sprite, nullptr) << frame;
            const layout::Boxes boxes = Collect(sprite);
            ASSERT_EQ(boxes.size(), 1u);
            looks[i] = Saturation(boxes[0]);
        }
        EXPECT_GT(looks[0], 0.25f) << "the unlocked look is coloured";
        EXPECT_LT(looks[1], 0.05f) << "the locked look is grey";
    }
}

// The shop's three tabs stand left of the item grid (and of the equipment panel) and apart from
// one another, on every tab.
const auto kTabs = Named({"Shop1.png", "Shop2.png", "Inventory1.png", "Inventory2.png",
                          "Equip1.png", "Equip2.png"});

TEST_F(MenuLayout, TheShopTabsLeaveTheGridClearAndEveryTabsTextsReadClearly) {
    struct Tab {
        const char* name;
        engine::Scene* (MenuLayout::*show)();
    };
    const Tab tabs[] = {
        {"shop", &MenuLayout::ShowScene<CShopScene>},
        {"inventory", &MenuLayout::ShowScene<CInventoryScene>},
        {"equipment", &MenuLayout::ShowScene<CEquipScene>},
    };
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.name);
        engine::Scene* scene = (this->*tab.show)();
        const layout::Boxes boxes = Collect(scene);
        ASSERT_EQ(layout::Pick(boxes, kTabs).size(), 3u);
        EXPECT_TRUE(layout::Apart(boxes, kTabs, layout::Any));
        EXPECT_TRUE(layout::TextsReadClearly(boxes));
    }
}

TEST_F(MenuLayout, TheLevelSelectsStarsStandApart) {
    CLevelScene* scene = Show<CLevelScene>();
    const layout::Boxes boxes = Collect(scene);
    const auto stars = NameStarts("rank");
    // Five a campaign mark, up to five a battle button.
    ASSERT_GE(layout::Pick(boxes, stars).size(), 7u * 5u);
    EXPECT_TRUE(layout::Apart(boxes, stars, stars));
    EXPECT_TRUE(layout::TextsReadClearly(boxes));
}

}  // namespace
