// The pool of references handed over by autorelease(); the director drains it once per frame,
// after the updates and before drawing.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool* sharedPool();

    void addObject(Ref* object);
    // Releases every pooled reference. Objects autoreleased by destructors that run meanwhile
    // are released too, so the pool is empty afterwards.
    void clear();
    std::size_t size() const { return m_objects.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> m_objects;
    std::vector<Ref*> m_draining;
};

}  // namespace engine
