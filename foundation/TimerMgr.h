// Repeating timers driven by the frame loop. An object implements TimeCallback and adds
// timers, each with an id and an interval in seconds; every frame the manager adds the frame's
// time to each timer and, for each timer whose time has reached its interval, takes one
// interval off and calls onTime(id): at most once per frame, with the excess carried over.
// Calls are collected during a scan of all timers and made after it, so onTime may add and
// delete timers; a deleted timer's call that was already collected for the frame is withdrawn.
// Objects are walked in the order they added their first timer, timers in the order added.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

class TimeCallback {
public:
    virtual ~TimeCallback() = default;
    virtual void onTime(int id) = 0;
};

class CTimerMgr : public engine::Ref {
public:
    struct TimerParam {
        int id;
        float interval;
        float elapsed;
        std::uint64_t serial;  // tells timers with the same id apart
    };

    // The one manager of the process, built on first use.
    static CTimerMgr* Instance();

    // Registers with the engine's scheduler at update priority 1.
    CTimerMgr();
    ~CTimerMgr() override;

    // Appends a timer {id, interval, elapsed 0}; always true.
    bool addTimer(TimeCallback* cb, int id, float interval);
    // Removes every timer of the object.
    void delTimer(TimeCallback* cb);
    // Removes the object's first timer with that id.
    void delTimer(TimeCallback* cb, int id);

    void update(float dt) override;
    void tick(float dt);

    std::size_t TimerCount(TimeCallback* cb) const;

private:
    struct Entry {
        TimeCallback* cb;
        std::vector<TimerParam> timers;
    };
    struct Due {
        TimeCallback* cb;  // null once withdrawn
        int id;
        std::uint64_t serial;
    };

    Entry* find(TimeCallback* cb);
    void withdraw(TimeCallback* cb, const std::uint64_t* serial);

    std::vector<Entry> m_entries;
    std::vector<Due> m_due;
    std::uint64_t m_nextSerial = 0;
};
