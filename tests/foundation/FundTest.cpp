/*
 * Checks a counted shared pointer, the objects that bind a member function to its target, and the
 * Help functions for number text and random swapping. Tracked objects add to counters owned by the
 * test when they are destroyed, which shows the moment the last share goes. The binding tests call
 * through base pointers, copies and a template to see that the right member runs with the right
 * arguments. The random tests seed the process's generator, note its numbers, then seed it again
 * and replay them against a model.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/Globaldef.h"
#include "foundation/Fund.h"
#include "foundation/Help.h"

namespace {

// Counts destructions, and checks that its counter is still alive when it goes.
struct Tracked {
    explicit Tracked(int* destroyed) : destroyed(destroyed) {}
    virtual ~Tracked() { ++*destroyed; }
    // Not owned. The tests declare the counter before the pointers, so it is destroyed after them.
    int* destroyed;
};

struct Derived : Tracked {
    Derived(int* destroyed, int* derivedDestroyed) : Tracked(destroyed), mine(derivedDestroyed) {}
    // Runs before the base destructor, so deleting through a Tracked pointer must raise both
    // counters by one.
    ~Derived() override { ++*mine; }
    int* mine;
};

using Ptr = fund::stshared_ptr<Tracked>;

TEST(SharedPtrTest, LastCopyDestroysOnce) {
    int destroyed = 0;
    {
        Ptr a(new Tracked(&destroyed));
        // The copies are held by unique_ptr so that each can be ended at a chosen point instead of
        // at the closing brace.
        auto b = std::make_unique<Ptr>(a);
        auto c = std::make_unique<Ptr>(*b);
        EXPECT_EQ(a.use_count(), 3);
        b.reset();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(a.use_count(), 2);
        c.reset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(SharedPtrTest, DestroysThroughTheVirtualDestructor) {
    int destroyed = 0;
    int derived = 0;
    { Ptr p(new Derived(&destroyed, &derived)); }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(derived, 1);
}

TEST(SharedPtrTest, SelfAssignmentChangesNothing) {
    int destroyed = 0;
    Ptr a(new Tracked(&destroyed));
    Ptr& same = a;
    // If the old share were simply released first, the count would fall from 1 to 0 and the object
    // would be gone before it was taken again.
    a = same;
    EXPECT_EQ(a.use_count(), 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_NE(a.get(), nullptr);
}

TEST(SharedPtrTest, AssigningOverTheLastHolderDestroysItsObject) {
    int first = 0;
    int second = 0;
    Ptr a(new Tracked(&first));
    Ptr b(new Tracked(&second));
    a = b;
    // The first object goes during the assignment, as its only holder now points elsewhere.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(b.use_count(), 2);
}

// An object that holds the last share of its own replacement's source.
struct Holder {
    fund::stshared_ptr<Holder> next;
};

TEST(SharedPtrTest, AssignmentTakesTheNewShareBeforeReleasingTheOld) {
    // a is the only holder of the object whose member is assigned to a; releasing a first
    // would destroy the source mid-assignment.
    fund::stshared_ptr<Holder> a(new Holder);
    a->next = fund::stshared_ptr<Holder>(new Holder);
    // The address is noted beforehand because a->next disappears together with the outer object.
    Holder* inner = a->next.get();
    a = a->next;
    EXPECT_EQ(a.get(), inner);
    // The count is 2 while both a and the old member hold the object, and returns to 1 when the
    // outer object takes its member with it.
    EXPECT_EQ(a.use_count(), 1);
}

// A pointer built from null counts its holders like any other, while a default-built one has no
// counter: it reports 0, and so does its copy.
TEST(SharedPtrTest, NullPointerStillOwnsACounter) {
    fund::stshared_ptr<Tracked> p(nullptr);
    EXPECT_EQ(p.use_count(), 1);
    fund::stshared_ptr<Tracked> copy = p;
    EXPECT_EQ(p.use_count(), 2);
    fund::stshared_ptr<Tracked> none;
    EXPECT_EQ(none.use_count(), 0);
    fund::stshared_ptr<Tracked> copyOfNone = none;
    EXPECT_EQ(copyOfNone.use_count(), 0);
}

TEST(SharedPtrTest, GrowableArrayKeepsCounts) {
    int destroyed = 0;
    std::vector<Ptr> items;
    for (int i = 0; i < 20; ++i) {
        items.emplace_back(new Tracked(&destroyed));
    }
    // Erasing moves the 16 later elements down by assignment, which releases object 3 and no
    // other. The counts below show that no share was left behind by the moves or by the vector's
    // growth.
    items.erase(items.begin() + 3);
    EXPECT_EQ(destroyed, 1);
    for (const Ptr& p : items) {
        EXPECT_EQ(p.use_count(), 1);
    }
    items.clear();
    EXPECT_EQ(destroyed, 20);
}

struct Target {
    virtual ~Target() = default;
    virtual void Answer(void* box, int button) {
        lastBox = box;
        lastButton = button;
    }
    void Drop(int index, const Globaldef::Point& tile) {
        calls.push_back(std::to_string(index) + "@" + std::to_string(tile.x) + "," +
                        std::to_string(tile.y));
    }
    bool CanDrop(const Globaldef::Point& tile) { return tile.x > tile.y; }
    void* lastBox = nullptr;
    int lastButton = -1;
    std::vector<std::string> calls;
};

struct Override : Target {
    void Answer(void* box, int button) override { Target::Answer(box, button * 10); }
};

TEST(BindMemberTest, CallsReachTheMember) {
    Override target;
    // Nothing is fixed in advance here, so both arguments come from the call. The member is named
    // through Target but is virtual, so Override runs and turns 2 into 20.
    fund::BindMember0<Target, void (Target::*)(void*, int)> answer(&target, &Target::Answer);
    int box = 0;
    answer(&box, 2);
    EXPECT_EQ(target.lastBox, &box);
    EXPECT_EQ(target.lastButton, 20);  // the override ran

    // The 3 is stored as the first argument and the call supplies the tile, which gives "3@4,5".
    fund::BindMember1<Target, void (Target::*)(int, const Globaldef::Point&), int> drop(
        &target, &Target::Drop, 3);
    // The copy keeps the same target pointer, so its call shows up in target.calls.
    auto copy = drop;
    copy(Globaldef::Point{4, 5});
    EXPECT_EQ(target.calls, std::vector<std::string>{"3@4,5"});

    // This form passes the member's result back to the caller.
    fund::BindMemberRet0<Target, bool (Target::*)(const Globaldef::Point&), bool> can(
        &target, &Target::CanDrop);
    EXPECT_TRUE(can(Globaldef::Point{2, 1}));
    EXPECT_FALSE(can(Globaldef::Point{1, 2}));
}

// The message box calls its callback the same way whether it is a function or a bound member.
template <class Callback>
void Press(Callback callback, void* box, int button) {
    callback(box, button);
}

int g_pressed = -1;
void PlainAnswer(void*, int button) {
    g_pressed = button;
}

TEST(BindMemberTest, StandsInForAPlainFunction) {
    Press(&PlainAnswer, nullptr, 1);
    EXPECT_EQ(g_pressed, 1);
    Target target;
    // The bound object is a temporary handed over by value, while the target it points to lives
    // until the end of the test.
    Press(fund::BindMember0<Target, void (Target::*)(void*, int)>(&target, &Target::Answer),
          nullptr, 2);
    EXPECT_EQ(target.lastButton, 2);
}

// Floats are written with three significant digits: 12.34 becomes 12.3, and 1000 needs a fourth
// digit, so it turns to 1e+03. 999.5 rounds up to 1000 first and reads the same. Integers are
// written in full.
TEST(HelpTest, ToStr) {
    const std::pair<float, const char*> floats[] = {
        {1.5f, "1.5"},      {100.0f, "100"},          {0.1f, "0.1"},
        {12.34f, "12.3"},   {0.0001234f, "0.000123"}, {1234.5f, "1.23e+03"},
        {1000.0f, "1e+03"}, {999.5f, "1e+03"},        {0.5f, "0.5"},
        {30.0f, "30"},      {-2.25f, "-2.25"},
    };
    for (auto [value, text] : floats) {
        EXPECT_EQ(Help::ToStr<float>(value), text) << value;
    }
    EXPECT_EQ(Help::ToStr<int>(-7), "-7");
    EXPECT_EQ(Help::ToStr<int>(1234567), "1234567");
}

TEST(HelpTest, RandArrayDrawsTwoNumbersPerElement) {
    srand48(99);
    // Six numbers cover three elements at two draws each; seeding again with 99 repeats them.
    long expected[6];
    for (long& v : expected) {
        v = lrand48();
    }

    srand48(99);
    int none[1] = {5};
    Help::RandArray(none, 0);
    Help::RandArray(none, -3);
    EXPECT_EQ(lrand48(), expected[0]);  // no number was drawn

    srand48(99);
    // A single element can only be swapped with itself, yet two numbers are still drawn, so the
    // next one is the third.
    Help::RandArray(none, 1);
    EXPECT_EQ(none[0], 5);
    EXPECT_EQ(lrand48(), expected[2]);  // exactly two were drawn

    srand48(99);
    int items[3] = {10, 20, 30};
    Help::RandArray(items, 3);
    int model[3] = {10, 20, 30};
    for (int pass = 0; pass < 3; ++pass) {
        // Each pass swaps two positions taken modulo the full count: pass 0 uses numbers 0 and 1,
        // pass 2 uses 4 and 5. Drawing in another order or from a shrinking range would give
        // another arrangement for the same seed.
        std::swap(model[expected[2 * pass] % 3], model[expected[2 * pass + 1] % 3]);
    }
    EXPECT_EQ(std::vector<int>(items, items + 3), std::vector<int>(model, model + 3));
}

TEST(HelpTest, RandArrayOverSharedPointersKeepsCounts) {
    int destroyed = 0;
    std::vector<Ptr> items;
    for (int i = 0; i < 8; ++i) {
        items.emplace_back(new Tracked(&destroyed));
    }
    srand48(7);
    // Swapping makes short-lived extra shares; afterwards each object must be back at one holder,
    // with none destroyed on the way.
    Help::RandArray(items.data(), static_cast<int>(items.size()));
    EXPECT_EQ(destroyed, 0);
    for (const Ptr& p : items) {
        EXPECT_EQ(p.use_count(), 1);
    }
}

}  // namespace
