/*
 * Keeps one shared energy amount between 0 and a maximum and copies it to CGData when it changes
 * in battle. Start() works out the maximum and the gain from the file's values and the learned
 * skills, then registers a timer; its ticks go through onTime() to Add(), while spending goes
 * through Use(). Start() must come before Add() can have any effect, since the maximum is 0 until
 * then.
 */
#include "battle/EnergyPool.h"

#include "content/Item.h"
#include "content/SkillData.h"
#include "foundation/Ini.h"
#include "foundation/Numeric.h"
#include "state/GData.h"
#include "state/GStorageData.h"

CEnergyPool& CEnergyPool::Instance() {
    // The pool cannot be copied, so the lambda's result is built in place; the ini object lives
    // only while the values are read.
    static CEnergyPool pool = [] {
        CIni ini("energy.txt");
        return CEnergyPool(ini);
    }();
    return pool;
}

CEnergyPool::CEnergyPool(CIni& ini) {
    CSection* section = ini.GetSection("energy");
    if (const CRecord* record = section != nullptr ? section->First() : nullptr) {
        m_fileMax = record->ToInt("max");
        m_fileInit = record->ToInt("init");
        m_fileGain = record->ToInt("drain");
    }
}

void CEnergyPool::Start() {
    m_max = m_fileMax;
    if (const Item* energy = GetItem(Globaldef::SKILL_ENERGY)) {
        // The flat bonus comes first and the percentage applies to the sum: 300 with +50 and 10%
        // gives 350, then 385.
        const Unit& bonus = energy->maxenergy;
        if (bonus.value != 0.0f) {
            m_max = Numeric::ToInt(bonus.value + static_cast<float>(m_max));
        }
        if (bonus.percent != 0.0f) {
            m_max = Numeric::ToInt(static_cast<float>(m_max) * (bonus.percent + 100.0f) / 100.0f);
        }
    }
    m_gain = static_cast<float>(m_fileGain);
    if (const Item* gather = GetItem(Globaldef::SKILL_GATHER)) {
        m_gain = gather->gatherenergy.GetResult(m_gain);
    }
    m_paused = false;
    // Integer division drops the remainder: a maximum of 385 starts with 128.
    m_energy = static_cast<float>(m_max / 3);
    Publish();
    CTimerMgr::Instance()->addTimer(this, 1, 1.0f);
}

void CEnergyPool::Stop() {
    m_energy = 0.0f;
    m_paused = true;
    CTimerMgr::Instance()->delTimer(this);
}

void CEnergyPool::onTime(int /*id*/) {
    if (!m_paused) {
        Add(m_gain * static_cast<float>(CGData::Instance().GetAccRate()));
    }
}

void CEnergyPool::Use(float amount) {
    m_energy -= amount;
    if (m_energy < 0.0f) {
        m_energy = 0.0f;
    }
    Publish();
}

void CEnergyPool::Add(float amount) {
    const float max = static_cast<float>(m_max);
    // A full pool returns before Publish(), so the hub is not written on idle ticks.
    if (!(m_energy < max)) {
        return;
    }
    m_energy += amount;
    if (m_energy > max) {
        m_energy = max;
    }
    Publish();
}

const Item* CEnergyPool::GetItem(Globaldef::SKILL_TYPE type) {
    // Checked first because type indexes the saved skill levels below.
    if (type < 0 || type >= CSkillData::kSkills) {
        return nullptr;
    }
    const int level = CGStorageData::Instance().gameData.skills[type];
    if (level == CGameData::kSkillLocked || level == CGameData::kSkillUnlocked) {
        return nullptr;
    }
    return CSkillData::Instance().GetSkill(type).GetLevel(level);
}

void CEnergyPool::Publish() const {
    CGData::Instance().SetEnergy(Numeric::ToInt(m_energy));
}
