/*
 * Follows manually counted objects from creation to destruction by having each one append its id
 * to a vector as it dies, so a test reads both whether and in what order they died. The vector
 * must outlive its objects, and the autorelease pool is shared by the process, so a test that
 * fills the pool also clears it before returning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace {

using engine::AutoreleasePool;
using engine::Ref;

struct Counted : Ref {
    explicit Counted(std::vector<int>* log, int id, Ref* autoreleaseOnDeath = nullptr)
        : m_log(log), m_id(id), m_onDeath(autoreleaseOnDeath) {}
    ~Counted() override {
        m_log->push_back(m_id);
        // Runs while the pool is being cleared, so the pool gains an entry in the middle of its
        // own drain.
        if (m_onDeath) {
            m_onDeath->autorelease();
        }
    }

private:
    std::vector<int>* m_log;
    int m_id;
    Ref* m_onDeath;
};

TEST(Ref, StartsWithOneReferenceAndDiesAtTheLastRelease) {
    std::vector<int> dead;
    auto* r = new Counted(&dead, 1);
    EXPECT_EQ(r->getReferenceCount(), 1u);
    r->retain();
    r->release();
    EXPECT_TRUE(dead.empty());
    r->release();
    EXPECT_EQ(dead, std::vector<int>{1});
}

TEST(Ref, PoolDrainReleasesOnceInOrderAndLeavesRetainedObjects) {
    std::vector<int> dead;
    auto* kept = new Counted(&dead, 1);
    kept->autorelease();
    // Count is now 2; the drain takes one away and leaves 1.
    kept->retain();
    (new Counted(&dead, 2))->autorelease();
    (new Counted(&dead, 3))->autorelease();
    AutoreleasePool::sharedPool()->clear();
    EXPECT_EQ(dead, (std::vector<int>{2, 3}));
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(dead, (std::vector<int>{2, 3, 1}));
}

TEST(Ref, ObjectsAutoreleasedByDestructorsDuringTheDrainAreReleasedToo) {
    std::vector<int> dead;
    auto* inner = new Counted(&dead, 2);
    (new Counted(&dead, 1, inner))->autorelease();
    AutoreleasePool::sharedPool()->clear();
    EXPECT_EQ(dead, (std::vector<int>{1, 2}));
    EXPECT_EQ(AutoreleasePool::sharedPool()->size(), 0u);
}

TEST(RefPtr, HoldsAReferenceForItsLifetime) {
    std::vector<int> dead;
    auto* r = new Counted(&dead, 7);
    {
        engine::RefPtr<Counted> a(r);
        engine::RefPtr<Counted> b = a;
        engine::RefPtr<Counted> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(r->getReferenceCount(), 3u);
        // Gives up the creator's reference, leaving those of a and c; the object dies when the
        // block closes.
        r->release();
    }
    EXPECT_EQ(dead, std::vector<int>{7});
}

}  // namespace
