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
        entries_.push_back({listener, nextSerial_++});
        return true;
    }

    // Removes the first occurrence; nothing when absent.
    void Unreg(Listener* listener) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [listener](const Entry& e) { return e.listener == listener; });
        if (it != entries_.end()) {
            entries_.erase(it);
        }
    }

    // Calls take(listener) newest first until one answers true.
    template <class Take>
    void Offer(Take take) {
        const std::vector<Entry> walk = entries_;
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            if (!contains(it->serial)) {
                continue;
            }
            if (take(it->listener)) {
                return;
            }
        }
    }

    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Listener* listener;
        std::uint64_t serial;  // tells two registrations of one listener apart
    };

    bool contains(std::uint64_t serial) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [serial](const Entry& e) { return e.serial == serial; });
    }

    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 0;
};
