// The touches of one touch event, each held once and retained while in the set, in the order
// they were added.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Touch;

class TouchSet {
public:
    TouchSet() = default;
    TouchSet(const TouchSet& other);
    TouchSet& operator=(const TouchSet& other);
    ~TouchSet();

    // Adding a touch that is already in the set changes nothing.
    void add(Touch* touch);
    void remove(Touch* touch);
    bool contains(const Touch* touch) const;
    void clear();
    std::size_t size() const { return m_touches.size(); }
    bool empty() const { return m_touches.empty(); }
    auto begin() const { return m_touches.begin(); }
    auto end() const { return m_touches.end(); }

private:
    std::vector<Touch*> m_touches;
};

// The platform's event object; touch handlers receive null or one of these.
class Event {};

}  // namespace engine
