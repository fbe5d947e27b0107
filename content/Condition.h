// Unlock conditions of the events: a battle completed at a difficulty, a skill at a level, a
// difficulty opened. Each reads its n-th key of its kind from an event's condition record and
// tests the saved progress.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/Globaldef.h"
#include "foundation/Fund.h"

class CRecord;

class Condition {
public:
    virtual ~Condition() = default;
    // The condition as the skill screen shows it.
    virtual std::string GetDescribe() const { return {}; }
    virtual bool IsMeet() const = 0;
};

// Key "map" + n: campaign "-" battle "|" mode (1 easy, 2 normal, 3 hard): that battle won at
// that difficulty.
class MapCondition : public Condition {
public:
    bool Load(const CRecord& record, int n);
    std::string GetDescribe() const override;
    bool IsMeet() const override;

private:
    int m_campaign = 0;
    int m_battle = 0;
    int m_difficulty = 0;  // 0 easy, 1 normal, 2 hard
};

// Key "skill" + n: a skill's section name "|" level: that skill learned to the level or more.
class SkillCondition : public Condition {
public:
    bool Load(const CRecord& record, int n);
    std::string GetDescribe() const override;
    bool IsMeet() const override;

private:
    Globaldef::SKILL_TYPE m_skill = Globaldef::SKILL_NONE;
    int m_level = 0;
};

// Key "level" + n: a difficulty (0 to 2) opened. No event file uses it.
class LevelCondition : public Condition {
public:
    bool Load(const CRecord& record, int n);
    std::string GetDescribe() const override;
    bool IsMeet() const override;

private:
    int m_level = 0;
};

// The conditions of one event: its map conditions, then its skill conditions.
class ConditionMgr {
public:
    // Reads the map keys, then the skill keys, each kind up to its first missing or invalid
    // key; true when any condition was read.
    bool Load(const CRecord& record);
    // Reads conditions of one kind from key 1 on into fresh copies of `first`, keeping each
    // that loads; the first that does not is dropped.
    template <class T>
    void LoadCondition(const CRecord& record, std::unique_ptr<T> first);
    // Takes ownership.
    void AddCondition(Condition* condition);
    // Every condition is met (tested in order, stopping at the first that is not); an empty
    // list is met.
    bool IsMeet() const;
    // The non-empty descriptions, one per line.
    std::string GetDescribe() const;

private:
    std::vector<fund::stshared_ptr<Condition>> m_conditions;
};

template <class T>
void ConditionMgr::LoadCondition(const CRecord& record, std::unique_ptr<T> first) {
    for (int n = 1; first->Load(record, n); ++n) {
        AddCondition(first.release());
        first = std::make_unique<T>();
    }
}
