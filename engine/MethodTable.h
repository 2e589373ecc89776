/*
 * Makes methods of behaviour classes callable by name with one loosely typed argument.
 * MethodTableOf wraps each member pointer in a callable of one common shape, which casts the
 * behaviour to T and converts the argument to the parameter's type. MethodTable stores those
 * callables and, when a name is not its own, asks the base table. A caller finds an entry first,
 * then invokes its call on a behaviour of the matching class.
 */
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

// The one argument a call by name may carry: a button's item number, an animation event's
// float or text, a toggle's state.
using MethodArg = std::variant<std::monostate, int, float, std::string, bool>;

int ArgAsInt(const MethodArg& a);
float ArgAsFloat(const MethodArg& a);
std::string ArgAsString(const MethodArg& a);
bool ArgAsBool(const MethodArg& a);

// Operations of a behaviour class reachable by name: delayed calls, animation events and
// scene bindings. Built once per class as a static table.
class MethodTable {
public:
    struct Entry {
        std::string name;
        std::function<void(Behaviour&, const MethodArg&)> call;
    };

    MethodTable() = default;
    // The base table is kept as a plain pointer, not owned, so it must outlive this one.
    MethodTable(std::vector<Entry> entries, const MethodTable* base);

    // Null when no table in the chain has the name. The result points into a table's own storage
    // and is valid only as long as that table.
    const Entry* Find(std::string_view name) const;

    static const MethodTable& Empty();

private:
    std::vector<Entry> entries_;
    const MethodTable* base_ = nullptr;
};

// The static_cast to T is unchecked: invoking an entry on a behaviour that is not a T is undefined
// behaviour.
template <class T>
class MethodTableOf : public MethodTable {
public:
    // The member pointer's signature picks the constructor, and with it the ArgAs conversion; a
    // method with a parameter type not listed here does not compile.
    struct Binding {
        Entry entry;
        Binding(std::string n, void (T::*m)())
            : entry{std::move(n), [m](Behaviour& b, const MethodArg&) { (static_cast<T&>(b).*m)(); }} {}
        Binding(std::string n, void (T::*m)(int))
            : entry{std::move(n), [m](Behaviour& b, const MethodArg& a) { (static_cast<T&>(b).*m)(ArgAsInt(a)); }} {}
        Binding(std::string n, void (T::*m)(float))
            : entry{std::move(n),
                    [m](Behaviour& b, const MethodArg& a) { (static_cast<T&>(b).*m)(ArgAsFloat(a)); }} {}
        Binding(std::string n, void (T::*m)(bool))
            : entry{std::move(n), [m](Behaviour& b, const MethodArg& a) { (static_cast<T&>(b).*m)(ArgAsBool(a)); }} {}
        Binding(std::string n, void (T::*m)(std::string))
            : entry{std::move(n),
                    [m](Behaviour& b, const MethodArg& a) { (static_cast<T&>(b).*m)(ArgAsString(a)); }} {}
        // The string is a temporary that dies when the call returns, so the method must copy what
        // it wants to keep.
        Binding(std::string n, void (T::*m)(const std::string&))
            : entry{std::move(n),
                    [m](Behaviour& b, const MethodArg& a) { (static_cast<T&>(b).*m)(ArgAsString(a)); }} {}
    };

    MethodTableOf(std::initializer_list<Binding> bindings, const MethodTable* base = nullptr)
        : MethodTable(Collect(bindings), base) {}

private:
    static std::vector<Entry> Collect(std::initializer_list<Binding> bindings) {
        std::vector<Entry> out;
        out.reserve(bindings.size());
        // Elements of an initializer_list are const, so entries are copied rather than moved.
        for (auto& b : bindings) out.push_back(b.entry);
        return out;
    }
};

}  // namespace engine
