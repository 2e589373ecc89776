/*
 * Turns pointer events into bound calls: Bind translates an event name and stores a call under its
 * type, and Run, reached from the pointer handlers, invokes the stored calls of one type in the
 * order they were bound.
 */
#include "engine/ui/EventTrigger.h"

#include <optional>
#include <utility>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
std::optional<EventTrigger::Type> TypeNamed(std::string_view name) {
    using T = EventTrigger::Type;
    static constexpr std::pair<std::string_view, T> kNames[] = {
        {"PointerDown", T::PointerDown}, {"PointerUp", T::PointerUp}, {"PointerClick", T::PointerClick},
        {"BeginDrag", T::BeginDrag},     {"Drag", T::Drag},           {"EndDrag", T::EndDrag},
    };
    // The match is exact and case-sensitive, so "pointerdown" finds nothing.
    for (auto [n, type] : kNames)
        if (n == name) return type;
    return std::nullopt;
}
}  // namespace

bool EventTrigger::Bind(std::string_view event, Behaviour& target, std::string_view method, MethodArg arg) {
    const std::optional<Type> type = TypeNamed(event);
    // An unknown name returns before entries_ is touched, so a failed Bind leaves earlier bindings
    // as they were.
    if (!type) {
        Log::Error("'{}' has no pointer event '{}' to bind '{}' to", gameObject()->name, event, method);
        return false;
    }
    entries_.push_back({*type, BindByName(target, method, std::move(arg))});
    return true;
}

size_t EventTrigger::Count(Type type) const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.type == type;
    return n;
}

// A call of the same type bound during the run is also reached in it, since size() is read on each
// pass.
void EventTrigger::Run(Type type) {
    // Index loop: a call may bind more.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].type == type) entries_[i].call();
}

}  // namespace engine
