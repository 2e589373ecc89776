/*
 * Converts the variant argument of a call by name to the type a bound method takes, and resolves
 * names through a chain of tables. A pairing with no conversion gives zero, false or an empty
 * string rather than an error.
 */
#include "engine/MethodTable.h"

#include <charconv>

namespace engine {

// Floats truncate toward zero, so 2.9 gives 2 and -2.9 gives -2. Text is read as far as it is a
// number: "12ab" gives 12, while "abc" leaves v at 0.
int ArgAsInt(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&a)) {
        int v = 0;
        std::from_chars(s->data(), s->data() + s->size(), v);
        return v;
    }
    return 0;
}

float ArgAsFloat(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    return 0.0f;
}

std::string ArgAsString(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
}

bool ArgAsBool(const MethodArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    return false;
}

MethodTable::MethodTable(std::vector<Entry> entries, const MethodTable* base)
    : entries_(std::move(entries)), base_(base) {}

// Own entries come first, so a derived class's entry hides a base entry of the same name.
const MethodTable::Entry* MethodTable::Find(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return base_ ? base_->Find(name) : nullptr;
}

const MethodTable& MethodTable::Empty() {
    static const MethodTable empty;
    return empty;
}

}  // namespace engine
