/*
 * Drives interval timers from the engine scheduler's update. Timers are grouped by callback in
 * m_entries; a tick first advances them all and collects the due ones in m_due, and only then
 * makes the calls, so a callback may add or delete timers without disturbing the walk. Deleting a
 * timer also withdraws its pending call.
 */
#include "foundation/TimerMgr.h"

#include <algorithm>

#include "engine/director/Director.h"

namespace {

constexpr int kTimerPriority = 1;

engine::Scheduler& scheduler() {
    return *engine::Director::sharedDirector()->getScheduler();
}

}  // namespace

CTimerMgr* CTimerMgr::Instance() {
    static CTimerMgr manager;
    return &manager;
}

CTimerMgr::CTimerMgr() {
    scheduler().scheduleUpdateForTarget(this, kTimerPriority, false);
}

CTimerMgr::~CTimerMgr() {
    scheduler().unscheduleUpdateForTarget(this);
}

CTimerMgr::Entry* CTimerMgr::find(TimeCallback* cb) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [cb](const Entry& e) { return e.cb == cb; });
    return it == m_entries.end() ? nullptr : &*it;
}

bool CTimerMgr::addTimer(TimeCallback* cb, int id, float interval) {
    Entry* entry = find(cb);
    if (!entry) {
        m_entries.push_back({cb, {}});
        entry = &m_entries.back();
    }
    // An id already in use is not replaced: adding it again gives a second timer, told apart by
    // its serial.
    entry->timers.push_back({id, interval, 0.0f, m_nextSerial++});
    return true;
}

void CTimerMgr::withdraw(TimeCallback* cb, const std::uint64_t* serial) {
    for (Due& d : m_due) {
        if (d.cb == cb && (!serial || d.serial == *serial)) {
            // The call is blanked, not erased, so that the index in tick's running loop stays
            // valid.
            d.cb = nullptr;
        }
    }
}

void CTimerMgr::delTimer(TimeCallback* cb) {
    std::erase_if(m_entries, [cb](const Entry& e) { return e.cb == cb; });
    withdraw(cb, nullptr);
}

void CTimerMgr::delTimer(TimeCallback* cb, int id) {
    Entry* entry = find(cb);
    if (!entry) {
        return;
    }
    auto& timers = entry->timers;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [id](const TimerParam& t) { return t.id == id; });
    if (it == timers.end()) {
        return;
    }
    // The serial is copied because erasing the timer invalidates the iterator, and withdraw needs
    // it afterwards.
    const std::uint64_t serial = it->serial;
    timers.erase(it);
    if (timers.empty()) {
        std::erase_if(m_entries, [cb](const Entry& e) { return e.cb == cb; });
    }
    withdraw(cb, &serial);
}

void CTimerMgr::update(float dt) {
    tick(dt);
}

void CTimerMgr::tick(float dt) {
    m_due.clear();
    for (Entry& entry : m_entries) {
        for (TimerParam& timer : entry.timers) {
            timer.elapsed += dt;
            if (timer.elapsed >= timer.interval) {
                // Subtracting the interval keeps the remainder, and a timer fires at most once per
                // tick: with interval 1 and dt 2.5 it fires once, keeps 1.5 and is due again next
                // tick.
                timer.elapsed -= timer.interval;
                m_due.push_back({entry.cb, timer.id, timer.serial});
            }
        }
    }
    // By index: a call may add or withdraw entries of the list.
    for (std::size_t i = 0; i < m_due.size(); ++i) {
        // Null marks a call withdrawn by an earlier callback of this tick.
        if (TimeCallback* cb = m_due[i].cb) {
            cb->onTime(m_due[i].id);
        }
    }
}

std::size_t CTimerMgr::TimerCount(TimeCallback* cb) const {
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [cb](const Entry& e) { return e.cb == cb; });
    return it == m_entries.end() ? 0 : it->timers.size();
}
