// The pending work of the effects in flight, by effect id. A push takes the smallest id that is
// free, so ids are reused once their entry has been taken out.
#pragma once

#include <map>
#include <utility>

template <class T>
class IndexQue {
public:
    virtual ~IndexQue() = default;

    // Stores a copy of value under the smallest free id and answers that id.
    unsigned Push(const T& value) {
        // The ids are ordered, so the first gap in the run 0, 1, 2, ... is the smallest free one.
        unsigned id = 0;
        auto at = m_que.begin();
        for (; at != m_que.end() && at->first == id; ++at) {
            ++id;
        }
        m_que.emplace_hint(at, id, value);
        return id;
    }

    // Moves the entry of id into out and erases it; false, with out untouched, when id is not
    // queued.
    bool Take(unsigned id, T& out) {
        auto found = m_que.find(id);
        if (found == m_que.end()) {
            return false;
        }
        out = std::move(found->second);
        m_que.erase(found);
        return true;
    }

    // The entries by id; the users walk and change it directly.
    std::map<unsigned, T> m_que;
};
