// The wave factory of the battle definition: the waves of the battle file in order, or, in the
// endless mode, random waves of the same table whose enemies grow stronger with every wave.
#include <cstdlib>

#include "battle/Wave.h"
#include "content/BattleData.h"
#include "foundation/Numeric.h"
#include "state/GData.h"

namespace {

// Seconds between a wave's start and its first group's first interval.
constexpr float kWaveDelay = 3.0f;

}  // namespace

CWave* CBattleData::CreateWave(engine::Node* board) {
    if (m_mode == Globaldef::BATTLEMODE_ENDLESS) {
        auto* wave = new CWave(board, kWaveDelay);
        CreateEndlessWave(wave);
        return wave;
    }
    const int index = CGData::Instance().GetWave();
    if (index < 0 || index >= GetWaveCount()) {
        return nullptr;
    }
    auto* wave = new CWave(board, kWaveDelay);
    for (const GroupInfo& group : m_waves[index]) {
        wave->AddGroup(group);
    }
    return wave;
}

void CBattleData::DeleteWave(CWave*& wave) {
    delete wave;
    wave = nullptr;
}

void CBattleData::CreateEndlessWave(CWave* wave) {
    Endless& endless = m_endless;
    // Whether the table's wave may come now: its leading group's begin has been reached, and a
    // flying wave only once enough waves came since the last one.
    auto allowed = [&](const Wave& candidate) {
        if (candidate.empty()) {
            return true;
        }
        const GroupInfo& lead = candidate.front();
        return lead.begin <= endless.made &&
               (lead.enemy.fly == 0 || endless.sinceFly >= endless.flyInterval);
    };
    // Drawing until a wave is allowed could go on forever when none is (all of them fly, or
    // start later): then the wave stays empty and counts as one without flyers.
    bool any = false;
    for (const Wave& candidate : m_waves) {
        any = any || allowed(candidate);
    }
    Wave picked;
    if (any) {
        const long n = static_cast<long>(m_waves.size());
        do {
            picked = m_waves[static_cast<std::size_t>(lrand48() % n)];
        } while (!allowed(picked));
    }
    if (!picked.empty() && picked.front().enemy.fly != 0) {
        endless.sinceFly = 1;
    } else {
        ++endless.sinceFly;
    }

    for (GroupInfo& group : picked) {
        group.enemy.hp = Numeric::ToInt(static_cast<float>(endless.money) * group.cost *
                                        endless.difficult * endless.multiplier);
        endless.money = Numeric::ToInt(static_cast<float>(endless.money) +
                                       static_cast<float>(group.count) * group.enemy.money);
        wave->AddGroup(group);
    }
    endless.multiplier += endless.incDifficult;
    ++endless.made;
}
