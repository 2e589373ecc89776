#include "engine/Event.h"

namespace engine {

std::function<void()> BindByName(Behaviour& target, std::string_view method, MethodArg arg) {
    const MethodTable::Entry* entry = target.Methods().Find(method);
    if (!entry) {
        Log::Error("{} has no operation '{}' to bind", DescribeOwner(target), method);
        return [] {};
    }
    Ref<Behaviour> ref(&target);
    // Guarded here, so a throw names the target and the operation, not just the list.
    return [ref, entry, arg = std::move(arg)] {
        if (Behaviour* b = ref.Get())
            b->engine().Guarded("bound call", b, entry->name, [&] { entry->call(*b, arg); });
    };
}

}  // namespace engine
