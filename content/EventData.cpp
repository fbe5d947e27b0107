/*
 * Builds events from the sections of a record file and applies their results to the saved game.
 * Loading goes from CEventData through Event, which takes three records of its section in a fixed
 * order, to EventResult, which turns names into table indexes and a number into a level. Checking
 * takes the same path and passes any change back up, so the dirty mark is set once, after the
 * whole pass.
 */
#include "content/EventData.h"

#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "foundation/Ini.h"
#include "state/GStorageData.h"

bool EventResult::Load(const CRecord& record) {
    const std::string towerName = record.ToString("enable_tower");
    tower = Globaldef::SOLIDER_NONE;
    for (int kind = 0; kind < CSoliderData::kKinds; ++kind) {
        if (towerName == SoliderName(kind)) {
            tower = kind;
        }
    }
    std::string skillName;
    int number = 0;
    record.ToStringAndInt("enable_skill", skillName, number);
    // 0 gives 255, 7 stays 7 and 300 becomes 254, so an oversized level never turns into 255, the
    // mark for unlocked at level 0.
    level = number >= 1 && number <= 254 ? number : (number > 255 ? 254 : 255);
    skill = SkillTypeOf(skillName);
    return tower != Globaldef::SOLIDER_NONE || skill != Globaldef::SKILL_NONE;
}

bool EventResult::Set() const {
    CGameData& saved = CGStorageData::Instance().gameData;
    bool changed = false;
    if (tower != Globaldef::SOLIDER_NONE && saved.soliders[tower] == 0) {
        saved.soliders[tower] = 1;
        changed = true;
    }
    // This early return still reports a tower enabled above.
    if (skill == Globaldef::SKILL_NONE || saved.skills[skill] != CGameData::kSkillLocked) {
        return changed;
    }
    saved.skills[skill] = static_cast<std::uint8_t>(level);
    if (level != CGameData::kSkillUnlocked) {
        CSkillData::Instance().Update();
    }
    return true;
}

bool Event::Load(CSection& section) {
    const CRecord* head = section.First();
    if (head == nullptr) {
        return false;
    }
    m_picture = head->ToString("filename");
    m_info = LineBreaks(head->ToString("info"));
    // An event without conditions still needs this record, because the result is read from the one
    // after it.
    const CRecord* conditions = section.Next();
    if (conditions == nullptr) {
        return false;
    }
    m_conditions.Load(*conditions);  // an event may have no condition
    const CRecord* result = section.Next();
    if (result == nullptr || !m_result.Load(*result)) {
        return false;
    }
    if (m_result.GetSkillType() != Globaldef::SKILL_NONE) {
        CSkillData::Instance().SetSkillCondition(m_result.GetSkillType(),
                                                 m_conditions.GetDescribe());
    }
    return true;
}

bool Event::Check() const {
    return m_conditions.IsMeet() && m_result.Set();
}

CEventData& CEventData::Instance() {
    static CEventData events;
    return events;
}

void CEventData::Load(const char* name) {
    CIni ini(name);
    Load(ini);
}

void CEventData::Load(CIni& ini) {
    for (int n = 1;; ++n) {
        CSection* section = ini.GetSection("event" + std::to_string(n));
        if (section == nullptr) {
            break;
        }
        Event event;
        if (event.Load(*section)) {
            m_events.push_back(std::move(event));
        }
    }
}

void CEventData::Check() const {
    bool changed = false;
    for (const Event& event : m_events) {
        // Check() stands left of the || so that it runs for each event; the other way round, the
        // first change would skip the rest.
        changed = event.Check() || changed;
    }
    if (changed) {
        CGStorageData::Instance().SetDirty(true);
    }
}
