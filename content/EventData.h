// The events of "event.txt": each names conditions on the player's progress and, once all are
// met, enables a tower kind and/or unlocks a skill in the saved data. Sections "event1",
// "event2", ... up to the first missing number, each with three records: the picture and text,
// the conditions, the result.
#pragma once

#include <string>
#include <vector>

#include "content/Condition.h"
#include "content/Globaldef.h"

class CIni;
class CRecord;
class CSection;

// What an event enables: a tower kind (5 for none) and a skill (9 for none) at a level (255:
// unlocked at level 0).
struct EventResult {
    int tower = Globaldef::SOLIDER_NONE;
    int skill = Globaldef::SKILL_NONE;
    int level = 255;

    // Reads "enable_tower" (a tower kind's name) and "enable_skill" (a skill's section name
    // "|" level). A level from 1 to 254 is kept; none, 0 or less and 255 mean 255; above 255
    // means 254, so the saved byte takes exactly the level. True when it enables anything.
    bool Load(const CRecord& record);
    // Enables what is still locked; true when a saved byte changed. A skill already unlocked
    // stays as it is. A skill unlocked at a level recomputes the player's skill bonus.
    bool Set() const;
    int GetSkillType() const { return skill; }
};

class Event {
public:
    // Reads the three records; false when one is missing or the result enables nothing. A
    // result that unlocks a skill hands the conditions' text to the skill definitions.
    bool Load(CSection& section);
    // Applies the result when every condition is met; true when the saved data changed.
    bool Check() const;

    const std::string& GetPicture() const { return m_picture; }
    const std::string& GetInfo() const { return m_info; }
    const ConditionMgr& GetConditions() const { return m_conditions; }
    const EventResult& GetResult() const { return m_result; }

private:
    std::string m_picture;
    std::string m_info;
    ConditionMgr m_conditions;
    EventResult m_result;
};

class CEventData {
public:
    static CEventData& Instance();

    // Reads the events of a record file; a section that does not load is skipped.
    void Load(const char* name);
    void Load(CIni& ini);
    // Applies every event whose conditions are met and marks the saved data dirty when any
    // changed it; a check that changes nothing marks nothing.
    void Check() const;

    const std::vector<Event>& GetEvents() const { return m_events; }

private:
    std::vector<Event> m_events;
};
