// Intrusive reference counting: every engine object starts with one reference, owned by its
// creator. autorelease() hands that reference to the pool, which drops it at the end of the
// frame, so a factory can return a new object without the caller managing it.
#pragma once

#include <cassert>

namespace engine {

class Ref {
public:
    Ref() = default;
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++m_refs; }
    // Drops one reference; the object is deleted when none is left.
    void release() {
        assert(m_refs > 0 && "released more often than retained");
        if (--m_refs == 0) {
            delete this;
        }
    }
    // Moves one reference to the autorelease pool; answers this object.
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_refs; }

    // The scheduler's per-frame hook (scheduleUpdateForTarget); dt in seconds.
    virtual void update(float dt);

private:
    unsigned m_refs = 1;
};

// Autoreleases a freshly made object and answers it with its own type.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

}  // namespace engine
