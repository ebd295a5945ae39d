#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace glintrove {

/// The storage behind `Shared<T>()`. One exists at a time, inside the `Engine`.
class SharedObjects {
public:
    struct Entry {
        std::shared_ptr<void> object;
        void (*poll)(void*) = nullptr;
        bool (*isBusy)(void*) = nullptr;
    };

    SharedObjects();
    ~SharedObjects();
    SharedObjects(const SharedObjects&) = delete;
    SharedObjects& operator=(const SharedObjects&) = delete;

    /// Throws when no engine is running.
    static SharedObjects& Current();

    template <class T>
    static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }

    void* Find(size_t index) const { return index < entries.size() ? entries[index].object.get() : nullptr; }
    void Put(size_t index, Entry entry);

    void PollAll();
    bool IsAnyBusy() const;

private:
    static size_t NextIndex();

    std::vector<Entry> entries;
    std::vector<size_t> creationOrder;
};

/// Makes `object` the one that `Shared<T>()` returns: for interfaces, and for classes that need arguments.
template <class T>
T& Provide(std::shared_ptr<T> object) {
    SharedObjects::Entry entry{object};
    if constexpr (requires(T & t) { t.Poll(); }) entry.poll = [](void* t) { static_cast<T*>(t)->Poll(); };
    if constexpr (requires(T & t) { t.IsBusy(); }) entry.isBusy = [](void* t) { return static_cast<T*>(t)->IsBusy(); };
    SharedObjects::Current().Put(SharedObjects::IndexOf<T>(), std::move(entry));
    return *object;
}

/// The running engine's `T`, if it has one yet.
template <class T>
T* FindShared() {
    return static_cast<T*>(SharedObjects::Current().Find(SharedObjects::IndexOf<T>()));
}

[[noreturn]] void ThrowNotProvided(const std::type_info& type);

/// The running engine's one `T`, made on first use and deleted with the engine, the youngest first. All state that
/// outlives scenes is kept this way rather than in statics, so that every test starts from nothing.
///
/// A `T` with `Poll()` is polled at the start of each frame. One with `IsBusy()` thereby tells a headless run, which
/// hurries through game time, that the outside world owes it an answer.
template <class T>
T& Shared() {
    if (T* found = FindShared<T>()) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_shared<T>());
    } else {
        ThrowNotProvided(typeid(T));
    }
}

}  // namespace glintrove
