/*
 * Owns the objects behind `Shared<T>()`, in slots numbered by type. `creationOrder` lists the
 * filled slots, for polling oldest first and deleting youngest first.
 */
#include "engine/scene/shared.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/callback.h"

namespace glintrove {
namespace {

SharedObjects* current = nullptr;

}  // namespace

SharedObjects::SharedObjects() {
    if (current) throw std::logic_error("An engine is running already");
    current = this;
}

SharedObjects::~SharedObjects() {
    // A destructor may ask for another shared object, even bring one back.
    while (!creationOrder.empty()) {
        // The slot is emptied before the object dies, so a destructor that asks for the same type
        // gets a new one, which this loop deletes too.
        const Entry youngest = std::exchange(entries[creationOrder.back()], {});
        creationOrder.pop_back();
    }
    current = nullptr;
}

SharedObjects& SharedObjects::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

size_t SharedObjects::NextIndex() {
    // Numbers outlast an engine, so the next one may fill slot 5 first; `Put` then leaves 0 to 4
    // empty.
    static size_t next = 0;
    return next++;
}

void SharedObjects::Put(size_t index, Entry entry) {
    if (index >= entries.size()) entries.resize(index + 1);
    if (!entries[index].object) creationOrder.push_back(index);
    // The old object dies only after its successor is in place.
    const Entry replaced = std::exchange(entries[index], std::move(entry));
}

void SharedObjects::PollAll() {
    for (size_t i = 0; i < creationOrder.size(); ++i) {  // Polling may add entries.
        if (!entries[creationOrder[i]].poll) continue;
        // The copy keeps the object alive if its poll replaces it.
        const Entry entry = entries[creationOrder[i]];
        Guard(nullptr, [&] { entry.poll(entry.object.get()); });
    }
}

bool SharedObjects::IsAnyBusy() const {
    return std::ranges::any_of(entries, [](const Entry& e) { return e.isBusy && e.isBusy(e.object.get()); });
}

void ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("Nothing provides a " + TypeName(type));
}

}  // namespace glintrove
