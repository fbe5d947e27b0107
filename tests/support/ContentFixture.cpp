/*
 * Puts saved progress and the hub singleton back to known values for each content test, then
 * offers record files through a package. A test adds its own files first; Install adds the two
 * shared texts and installs everything together.
 */
#include "support/ContentFixture.h"

#include "state/GData.h"
#include "state/GStorageData.h"

namespace testsupport {

// Ten neutral nightmare rows come first, so the last row lands at index 10.
const std::string_view kSharedLevelText = R"(normal {
hp=1
hp=1
}
nightmare {
hp=1
hp=1
hp=1
hp=1
hp=1
hp=1
hp=1
hp=1
hp=1
hp=1
hp=1.5, count=2, speed=0.5, resistance=20, jewel=1.5, money=1.25
}
hell {
}
)";

const std::string_view kSharedSkillText = R"(estates_skill {
info=Start with more gold.\nEvery level adds more.
init_gold=10, buy_gold=100
init_gold=25, buy_gold=200, need_level=1
}
life_skill {
init_life=2
init_life=5
init_life=9
}
bomb_skill {
pos=10|20, texture=bomb.png, icon=bomb_icon
physical=100, range=1.5
}
flame_skill {
physical=100, fire=80, range=2.5
}
)";

// Both objects are process-wide, so values left by an earlier test would otherwise carry over.
ContentTest::ContentTest() {
    CGStorageData& saved = CGStorageData::Instance();
    saved.gameData.Reset();
    saved.battleResult = CBattleResult();
    saved.shopItems = CShopItems();
    for (CEquipUnit& unit : saved.equipUnits) {
        unit = CEquipUnit();
    }
    saved.SetDirty(false);
    CGData& hub = CGData::Instance();
    hub.SetCampaign(1);
    hub.SetBattle(1);
    hub.SetLevel(0);
    hub.SetItem(Item());
    hub.GetEntries().clear();
    hub.SetMoney(0.0f);
    hub.SetLife(0);
    hub.SetJewel(0);
    hub.SetWave(0);
    hub.SetTotalWave(0);
}

ContentTest& ContentTest::AddRecords(const std::string& name, std::string_view text) {
    package.addEnciphered(name, text);
    return *this;
}

// A failed ASSERT_TRUE returns from this function only; the calling test body runs on.
void ContentTest::Install() {
    package.addEnciphered("level.txt", kSharedLevelText);
    package.addEnciphered("skill.txt", kSharedSkillText);
    ASSERT_TRUE(package.install());
}

}  // namespace testsupport
