/*
 * Passes an object's reference to the shared pool and supplies an empty update().
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::sharedPool()->addObject(this);
    return this;
}

void Ref::update(float) {}

}  // namespace engine
