// A list of listeners, not owned, that an event is offered to from the newest to the oldest
// until one takes it. The offer walks the listeners registered when it starts: one that
// registers during the offer waits for the next event, one that leaves is not called again.
// The same listener may be registered more than once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

template <class Listener>
class OfferList {
public:
    // False for null.
    bool Reg(Listener* listener) {
        if (!listener) {
            return false;
        }
        m_entries.push_back({listener, m_nextSerial++});
        return true;
    }

    // Removes the first occurrence; nothing when absent.
    void Unreg(Listener* listener) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [listener](const Entry& e) { return e.listener == listener; });
        if (it != m_entries.end()) {
            m_entries.erase(it);
        }
    }

    // Calls take(listener) newest first until one answers true.
    template <class Take>
    void Offer(Take take) {
        const std::vector<Entry> walk = m_entries;
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            if (!contains(it->serial)) {
                continue;
            }
            if (take(it->listener)) {
                return;
            }
        }
    }

    std::size_t Size() const { return m_entries.size(); }

private:
    struct Entry {
        Listener* listener;
        std::uint64_t serial;  // tells two registrations of one listener apart
    };

    bool contains(std::uint64_t serial) const {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [serial](const Entry& e) { return e.serial == serial; });
    }

    std::vector<Entry> m_entries;
    std::uint64_t m_nextSerial = 0;
};
