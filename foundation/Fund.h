// The game's small template library: a reference-counted shared pointer and the bound-member
// callables through which widgets, actions and algorithms call back into a game object.
// Everything here is single-threaded: the counts are plain integers.
#pragma once

#include <utility>

namespace fund {
namespace memory {

template <bool Atomic>
class counter;

// The count of live shared pointers that share one object.
template <>
class counter<false> {
public:
    virtual ~counter() = default;
    int count = 1;
};

template <class T, bool Atomic, bool Array>
class _shared_baseptr;

template <class T>
class _shared_baseptr<T, false, false> {
public:
    virtual ~_shared_baseptr() = default;
    _shared_baseptr(const _shared_baseptr&) = default;
    _shared_baseptr& operator=(const _shared_baseptr&) = default;

protected:
    // The pointee and its counter; a null counter means nothing is owned. Destroying it
    // releases its share.
    class _ptr_data {
    public:
        _ptr_data() = default;
        explicit _ptr_data(T* p) : pointee(p), count(new counter<false>) {}
        _ptr_data(const _ptr_data& other) : pointee(other.pointee), count(other.count) {
            if (count) {
                ++count->count;
            }
        }
        _ptr_data& operator=(const _ptr_data& other) {
            if (this != &other) {
                // Take the new share first: releasing the old one may destroy the object
                // that holds other.
                _ptr_data taken(other);
                std::swap(pointee, taken.pointee);
                std::swap(count, taken.count);
            }
            return *this;
        }
        virtual ~_ptr_data() { release(); }

        T* pointee = nullptr;
        counter<false>* count = nullptr;

    private:
        void release() {
            if (!count) {
                return;
            }
            if (count->count > 0 && --count->count > 0) {
                return;
            }
            delete pointee;
            pointee = nullptr;
            delete count;
            count = nullptr;
        }
    };

    _shared_baseptr() = default;
    explicit _shared_baseptr(T* p) : m_data(p) {}

    _ptr_data m_data;
};

}  // namespace memory

template <class T, class Base = memory::_shared_baseptr<T, false, false>>
class stshared_ptr : public Base {
public:
    // Owns nothing.
    stshared_ptr() = default;
    // Takes ownership of p; a counter is made even for a null p.
    explicit stshared_ptr(T* p) : Base(p) {}
    stshared_ptr(const stshared_ptr&) = default;
    stshared_ptr& operator=(const stshared_ptr&) = default;
    virtual ~stshared_ptr() = default;

    T* get() const { return this->m_data.pointee; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The number of pointers sharing the object; 0 when nothing is owned.
    int use_count() const { return this->m_data.count ? this->m_data.count->count : 0; }
};

// Calls a member of an object it does not own; the result is discarded.
template <class T, class F>
struct BindMember0 {
    BindMember0(T* object, F member) : object(object), member(member) {}

    template <class... Args>
    void operator()(Args&&... args) const {
        (object->*member)(std::forward<Args>(args)...);
    }

    T* object;
    F member;
};

// Calls a member with a stored argument first, then the call's own arguments.
template <class T, class F, class A>
struct BindMember1 {
    BindMember1(T* object, F member, A argument)
        : object(object), member(member), argument(std::move(argument)) {}

    template <class... Args>
    void operator()(Args&&... args) const {
        (object->*member)(argument, std::forward<Args>(args)...);
    }

    T* object;
    F member;
    A argument;
};

// Calls a member and returns its result; the arguments are taken by value and handed on.
template <class T, class F, class R>
struct BindMemberRet0 {
    BindMemberRet0(T* object, F member) : object(object), member(member) {}

    template <class... Args>
    R operator()(Args... args) const {
        return (object->*member)(args...);
    }

    T* object;
    F member;
};

}  // namespace fund
