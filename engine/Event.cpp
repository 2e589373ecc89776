#include "engine/Event.h"

namespace engine {

std::function<void()> BindByName(Behaviour& target, std::string_view method, MethodArg arg) {
    const MethodTable::Entry* entry = target.Methods().Find(method);
    if (!entry) {
        Log::Error("{} has no operation '{}' to bind", DescribeOwner(target), method);
        return [] {};
    }
    Ref<Behaviour> ref(&target);
    return [ref, entry, arg = std::move(arg)] {
        if (Behaviour* b = ref.Get()) entry->call(*b, arg);
    };
}

}  // namespace engine
