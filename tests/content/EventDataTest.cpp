/*
 * Checks the events that unlock towers and skills. CEventData::Load turns numbered sections of a
 * record file into events, each with conditions and a result, and hands the text of the conditions
 * to the skill that the event unlocks. Check then compares the conditions with the saved battles
 * and skill levels, writes the results of met events into the same saved game and marks it dirty
 * if a byte changed. Saved game, skill texts and summed bonus are reached through singletons, so
 * the tests put them into a known state before they check.
 */
#include "content/EventData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/SkillData.h"
#include "foundation/Ini.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "support/ContentFixture.h"

using Globaldef::SKILL_BOMB;
using Globaldef::SKILL_ESTATES;
using Globaldef::SKILL_FLAME;
using Globaldef::SKILL_LIFE;

namespace {

class EventDataTest : public testsupport::ContentTest {
protected:
    void SetUp() override {
        // A section needs three records in this order: picture and info, conditions, result. An
        // event without conditions still needs a second record, here x=1. The missing event3 ends
        // the reading, so event4 is not reached.
        AddRecords("events.txt", R"(event1 {
filename=event1.png, info=Bombs away!\nUse them well.
map1=2-3|2, map2=1-1|1, skill1=life_skill|3
enable_skill=bomb_skill|1
}
event2 {
filename=event2.png
x=1
enable_tower=tank
}
event4 {
filename=never.png
x=1
enable_skill=flame_skill
}
)");
        // Names are matched by case, so "Tank" enables nothing and event2 is dropped although it
        // has its three records.
        AddRecords("gaps.txt", R"(event1 {
only=one record
}
event2 {
a=1
b=2
enable_tower=Tank
}
event3 {
a=1
map1=1-1|1
enable_skill=flame_skill
}
event4 {
a=1
map1=1-2|1
enable_skill=flame_skill
}
)");
        Install();
    }

    // Returns a reference into the live saved game, so a write through it is seen by the next
    // check. A skill byte of 0 means locked, 255 means unlocked at level 0, and 1 to 254 are
    // learned levels.
    static CGameData& Saved() { return CGStorageData::Instance().gameData; }
    // Difficulty counts from 0 here but from 1 in the event texts: "2-3|2" is met by Win(2, 1, 3).
    // The campaign is used without a null check, so it must be one that the storage has.
    static void Win(int campaign, int difficulty, int battle) {
        CGStorageData::Instance()
            .battleResult.GetCampaign(campaign, difficulty)
            ->SetResult(battle, BattleResult(3, 0));
    }
};

TEST_F(EventDataTest, SectionsUpToTheFirstGap) {
    CEventData events;
    events.Load("events.txt");
    ASSERT_EQ(events.GetEvents().size(), 2u);
    const Event& first = events.GetEvents()[0];
    EXPECT_EQ(first.GetPicture(), "event1.png");
    // In the raw string the line break is a backslash and an n; loading turns the pair into a real
    // newline.
    EXPECT_EQ(first.GetInfo(), "Bombs away!\nUse them well.");
    EXPECT_EQ(first.GetResult().skill, SKILL_BOMB);
    EXPECT_EQ(first.GetResult().level, 1);
    EXPECT_EQ(first.GetResult().tower, Globaldef::SOLIDER_NONE);
    EXPECT_EQ(first.GetConditions().GetDescribe(),
              "complete 2-3 in normal mode\ncomplete 1-1 in easy mode\nLife level 3");
    // The unlock text went to the skill it unlocks.
    EXPECT_EQ(CSkillData::Instance().GetSkill(SKILL_BOMB).GetCondition(),
              first.GetConditions().GetDescribe());
    EXPECT_EQ(events.GetEvents()[1].GetResult().tower, Globaldef::SOLIDER_TANK);
}

TEST_F(EventDataTest, BrokenSectionsAreSkippedAndNumberingGoesOn) {
    CEventData events;
    events.Load("gaps.txt");
    ASSERT_EQ(events.GetEvents().size(), 2u);  // event1 is short, event2 enables nothing
    // Two events unlock the flame skill: its text is the one of the last loaded.
    EXPECT_EQ(CSkillData::Instance().GetSkill(SKILL_FLAME).GetCondition(),
              "complete 1-2 in easy mode");
}

TEST_F(EventDataTest, ChecksApplyMetEventsOnce) {
    CEventData events;
    events.Load("events.txt");
    // The tank starts enabled, so it has to be locked first for event 2 to have something to
    // change.
    Saved().soliders[Globaldef::SOLIDER_TANK] = 0;
    Saved().skills[SKILL_ESTATES] = 1;  // gives the summed bonus 10 start gold once recomputed

    events.Check();  // event 2 has no condition
    EXPECT_EQ(Saved().soliders[Globaldef::SOLIDER_TANK], 1);
    EXPECT_EQ(Saved().skills[SKILL_BOMB], 0);
    EXPECT_TRUE(CGStorageData::Instance().IsDirty());

    // These two wins and the life skill at level 3 meet the three conditions of event 1; with one
    // of them missing the bomb stays locked, as after the first check.
    Win(2, 1, 3);
    Win(1, 0, 1);
    Saved().skills[SKILL_LIFE] = 3;
    // The first check left the flag set; without clearing it the flag could not show that the
    // second check changed something.
    CGStorageData::Instance().SetDirty(false);
    events.Check();
    EXPECT_EQ(Saved().skills[SKILL_BOMB], 1);
    // The start gold of 10 from the estates skill shows that checking events also recomputes the
    // summed bonus, which EventResult::Set by itself does not do.
    EXPECT_EQ(CGData::Instance().GetItem().init_gold.value, 10.0f);
    EXPECT_TRUE(CGStorageData::Instance().IsDirty());

    // Nothing left to change: nothing is marked.
    CGStorageData::Instance().SetDirty(false);
    events.Check();
    EXPECT_FALSE(CGStorageData::Instance().IsDirty());
}

TEST_F(EventDataTest, ACheckThatChangesNothingMarksNothing) {
    CEventData events;
    events.Load("events.txt");  // the tank starts enabled; the bomb's conditions are unmet
    events.Check();
    EXPECT_FALSE(CGStorageData::Instance().IsDirty());
    EXPECT_EQ(Saved().skills[SKILL_BOMB], 0);
}

CRecord Record(std::string_view line) {
    return CRecord(line);
}

TEST_F(EventDataTest, MapConditions) {
    struct Case {
        const char* line;
        int count;  // conditions read
    };
    // Conditions are read as map1, map2 and so on until one is missing or malformed, so a bad map1
    // also loses a good map2, and map4 is not read without map3. Campaign and battle count from 1,
    // and the mode must be 1 to 3.
    const Case cases[] = {
        {"map1=2-3|2", 1},
        {"map1=2-3|4, map2=1-1|1", 0},  // mode 4: the list ends at once
        {"map1=23|1, map2=1-1|1", 0},   // no "-"
        {"map1=2-3-4|1", 0},
        {"map1=0-3|1", 0},
        {"map1=2-0|1", 0},
        {"map1=2-3", 0},  // no mode
        {"map1=2-3|3, map2=1-8|1, map4=1-1|1", 2},
    };
    for (const Case& c : cases) {
        ConditionMgr conditions;
        EXPECT_EQ(conditions.Load(Record(c.line)), c.count > 0) << c.line;
        const std::string text = conditions.GetDescribe();
        // The description has one line for each condition without a newline at the end, so the
        // count is the newlines plus one, and 0 for an empty text.
        EXPECT_EQ(text.empty() ? 0 : 1 + std::count(text.begin(), text.end(), '\n'), c.count)
            << c.line;
    }

    MapCondition condition;
    ASSERT_TRUE(condition.Load(Record("map1=2-3|2"), 1));
    EXPECT_EQ(condition.GetDescribe(), "complete 2-3 in normal mode");
    EXPECT_FALSE(condition.IsMeet());
    Win(2, 0, 3);  // at another difficulty
    EXPECT_FALSE(condition.IsMeet());
    Win(2, 1, 3);
    EXPECT_TRUE(condition.IsMeet());

    // A campaign or battle without a saved result is never met.
    MapCondition far;
    // Loading checks the form of the numbers and not whether such a battle exists, so 33-1 is
    // accepted and then simply stays unmet.
    ASSERT_TRUE(far.Load(Record("map1=33-1|1"), 1));
    EXPECT_FALSE(far.IsMeet());
    ASSERT_TRUE(far.Load(Record("map1=1-9|3"), 1));
    EXPECT_EQ(far.GetDescribe(), "complete 1-9 in hard mode");
    EXPECT_FALSE(far.IsMeet());
}

TEST_F(EventDataTest, SkillConditions) {
    SkillCondition life;
    ASSERT_TRUE(life.Load(Record("skill1=life_skill|3"), 1));
    EXPECT_EQ(life.GetDescribe(), "Life level 3");
    // The byte cannot be compared as a plain number: 255 is greater than 3 but stands for level 0,
    // so it must not meet the condition.
    for (const auto& [saved, met] : {std::pair{0, false}, std::pair{2, false}, std::pair{3, true},
                                     std::pair{7, true}, std::pair{255, false}}) {
        Saved().skills[SKILL_LIFE] = static_cast<std::uint8_t>(saved);
        EXPECT_EQ(life.IsMeet(), met) << saved;
    }

    // Level 0 is met by a locked skill and not by one unlocked at level 0.
    SkillCondition flame;
    // A missing level reads as 0. The number passed to Load picks the key, here skill2.
    ASSERT_TRUE(flame.Load(Record("skill2=flame_skill"), 2));
    EXPECT_EQ(flame.GetDescribe(), "Missile level 0");
    EXPECT_TRUE(flame.IsMeet());
    Saved().skills[SKILL_FLAME] = 255;
    EXPECT_FALSE(flame.IsMeet());

    SkillCondition none;
    // An unknown or empty skill name makes Load fail and leaves the condition without text and
    // unmet.
    EXPECT_FALSE(none.Load(Record("skill1=Life_skill|3"), 1));
    EXPECT_FALSE(none.Load(Record("skill1=|3"), 1));
    EXPECT_EQ(none.GetDescribe(), "");
    EXPECT_FALSE(none.IsMeet());
}

TEST_F(EventDataTest, LevelConditions) {
    LevelCondition condition;
    EXPECT_FALSE(condition.Load(Record("map1=1-1|1"), 1));
    ASSERT_TRUE(condition.Load(Record("level1=2"), 1));
    EXPECT_EQ(condition.GetDescribe(), "hard mode");
    EXPECT_FALSE(condition.IsMeet());
    // Level 2, hard mode, is met after battle 8 of campaign 7 has been won at difficulties 0 and
    // 1.
    Win(7, 0, 8);
    Win(7, 1, 8);
    EXPECT_TRUE(condition.IsMeet());
    // A text without a number reads as level 0, and loading again replaces the level 2 from
    // before.
    ASSERT_TRUE(condition.Load(Record("level1=x"), 1));
    EXPECT_EQ(condition.GetDescribe(), "easy mode");
}

TEST_F(EventDataTest, ResultLevels) {
    // Levels 1 to 254 are kept. Zero, a negative or a missing level becomes 255, the mark for
    // unlocked at level 0. 300 is held at 254, since cut to a byte it would turn into 44 and held
    // at 255 it would read as level 0.
    const std::pair<const char*, int> cases[] = {
        {"enable_skill=bomb_skill|1", 1},     {"enable_skill=bomb_skill|254", 254},
        {"enable_skill=bomb_skill|255", 255}, {"enable_skill=bomb_skill|300", 254},
        {"enable_skill=bomb_skill|0", 255},   {"enable_skill=bomb_skill|-5", 255},
        {"enable_skill=bomb_skill", 255},
    };
    for (const auto& [line, level] : cases) {
        EventResult result;
        ASSERT_TRUE(result.Load(Record(line))) << line;
        EXPECT_EQ(result.level, level) << line;
        // Set writes only to a locked skill, so the byte left by the previous case must be cleared
        // first.
        Saved().skills[SKILL_BOMB] = 0;
        EXPECT_TRUE(result.Set()) << line;
        EXPECT_EQ(Saved().skills[SKILL_BOMB], level) << line;
        EXPECT_FALSE(result.Set()) << line;  // an unlocked skill stays
    }
}

TEST_F(EventDataTest, ResultsChangeOnlyLockedBytes) {
    Saved().skills[SKILL_ESTATES] = 1;  // a recomputed bonus would hold 10 start gold
    EventResult result;
    ASSERT_TRUE(result.Load(Record("enable_tower=ml, enable_skill=flame_skill")));
    EXPECT_EQ(result.tower, Globaldef::SOLIDER_ML);
    // One changed byte is enough for true: the tower was already enabled, the skill was not.
    EXPECT_TRUE(result.Set());  // ml starts enabled; flame is unlocked at level 0
    EXPECT_EQ(Saved().skills[SKILL_FLAME], 255);
    EXPECT_TRUE(CGData::Instance().GetItem().init_gold.IsZero());  // not recomputed
    EXPECT_FALSE(result.Set());

    // A learned skill is never changed; a locked tower kind is enabled.
    Saved().skills[SKILL_FLAME] = 3;
    Saved().soliders[Globaldef::SOLIDER_ML] = 0;
    // Now the tower gives the true, while the learned level 3 is not overwritten by the event's
    // 255.
    EXPECT_TRUE(result.Set());
    EXPECT_EQ(Saved().skills[SKILL_FLAME], 3);
    EXPECT_EQ(Saved().soliders[Globaldef::SOLIDER_ML], 1);

    EventResult nothing;
    // A result needs at least one known tower or skill name; both names here differ in case, and
    // the valid level 2 does not help.
    EXPECT_FALSE(nothing.Load(Record("enable_tower=Tank, enable_skill=Bomb_skill|2")));
    EXPECT_FALSE(nothing.Load(Record("x=1")));
}

}  // namespace
