#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Life {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Life>;

// Thrown (and logged) when code reaches through a handle whose object is gone; every
// engine callback catches it, so the damage stays within one callback.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
[[noreturn]] void ReportDeadReference(const char* what);

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const LifeToken& life() const { return life_; }
    bool IsAlive() const { return life_->alive; }

protected:
    Object() = default;

private:
    friend class Engine;
    void MarkDead() { life_->alive = false; }
    LifeToken life_ = std::make_shared<Life>();
};

// A weak handle: reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->life() : LifeToken{}) {}
    Ref(T& r) : Ref(&r) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}

    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) ReportDeadReference(typeid(T).name());
        return p;
    }
    T& operator*() const { return *operator->(); }

    // A dead handle equals null, as a destroyed object compares in the game's idiom.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* p) { return a.Get() == p; }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // The object without looking at its life flag, for a caller that knows by other means
    // that nothing died since it last looked (a long pass saves a memory read per handle).
    T* GetKnownAlive() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    LifeToken life_;
};

template <class T>
Ref<T> MakeRef(T* p) {
    return Ref<T>(p);
}

}  // namespace engine
