#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "platform/type_name.h"

namespace glintrove {

/// Base of whatever can be held by a `Ref` and can own callbacks and tweens.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// How the log speaks of it.
    virtual std::string Describe() const { return TypeName(typeid(*this)); }

    bool IsAlive() const { return *isAlive; }

protected:
    /// Empties every reference to it ahead of its deletion.
    void Expire() { *isAlive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> isAlive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

/// A weak reference: it reads as empty once its target is gone, and using it then throws.
/// A field of this type needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) isAlive = static_cast<const Tracked*>(target)->isAlive;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return target && *isAlive ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyRef();
        return target;
    }

    /// The same target as a `Derived`; empty when it is none.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> isAlive;
};

}  // namespace glintrove
