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
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [cb](const Entry& e) { return e.cb == cb; });
    return it == entries_.end() ? nullptr : &*it;
}

bool CTimerMgr::addTimer(TimeCallback* cb, int id, float interval) {
    Entry* entry = find(cb);
    if (!entry) {
        entries_.push_back({cb, {}});
        entry = &entries_.back();
    }
    entry->timers.push_back({id, interval, 0.0f, nextSerial_++});
    return true;
}

void CTimerMgr::withdraw(TimeCallback* cb, const std::uint64_t* serial) {
    for (Due& d : due_) {
        if (d.cb == cb && (!serial || d.serial == *serial)) {
            d.cb = nullptr;
        }
    }
}

void CTimerMgr::delTimer(TimeCallback* cb) {
    std::erase_if(entries_, [cb](const Entry& e) { return e.cb == cb; });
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
    const std::uint64_t serial = it->serial;
    timers.erase(it);
    if (timers.empty()) {
        std::erase_if(entries_, [cb](const Entry& e) { return e.cb == cb; });
    }
    withdraw(cb, &serial);
}

void CTimerMgr::update(float dt) {
    tick(dt);
}

void CTimerMgr::tick(float dt) {
    due_.clear();
    for (Entry& entry : entries_) {
        for (TimerParam& timer : entry.timers) {
            timer.elapsed += dt;
            if (timer.elapsed >= timer.interval) {
                timer.elapsed -= timer.interval;
                due_.push_back({entry.cb, timer.id, timer.serial});
            }
        }
    }
    // By index: a call may add or withdraw entries of the list.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        if (TimeCallback* cb = due_[i].cb) {
            cb->onTime(due_[i].id);
        }
    }
}

std::size_t CTimerMgr::TimerCount(TimeCallback* cb) const {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [cb](const Entry& e) { return e.cb == cb; });
    return it == entries_.end() ? 0 : it->timers.size();
}
