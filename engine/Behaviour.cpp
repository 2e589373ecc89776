/*
 * Connects a behaviour to the engine's routine and delayed-call schedulers and to its live state.
 * An operation to be called by name is looked up first, so an unknown name is logged and nothing
 * is called or scheduled.
 */
#include "engine/Behaviour.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Engine.h"

namespace engine {

void ReportDeadReference(const char* what) {
    int status = 0;
    // The demangler allocates with malloc, so its text is copied and then freed; if it fails, the
    // raw name is used.
    char* readable = abi::__cxa_demangle(what, nullptr, nullptr, &status);
    std::string type = status == 0 && readable ? readable : what;
    std::free(readable);
    Log::Error("Reached through a reference to a destroyed {}", type);
    throw DeadReference("destroyed " + type);
}

std::string DescribeOwner(const Behaviour& b) {
    return b.gameObject() ? b.TypeName() + " on '" + b.gameObject()->name + "'" : b.TypeName();
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already changed here, because RefreshLive reads it to choose between OnEnable
    // and OnDisable.
    engine().RefreshLive(*this);
}

const MethodTable::Entry* Behaviour::Lookup(std::string_view name, const char* what) const {
    const MethodTable::Entry* e = Methods().Find(name);
    if (!e) Log::Error("{} couldn't call '{}' ({}): no such operation", DescribeOwner(*this), name, what);
    return e;
}

bool Behaviour::SendMessage(std::string_view name, const MethodArg& arg) {
    const MethodTable::Entry* e = Lookup(name, "call by name");
    if (!e) return false;
    // The true below means that the operation was found, not that it succeeded.
    engine().Guarded("call by name", this, name, [&] { e->call(*this, arg); });
    return true;
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '{}' is inactive!", gameObject()->name);
        return {};
    }
    return engine().routines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(Coroutine c) { engine().routines().Stop(c); }
void Behaviour::StopAllCoroutines() {
    // The engine comes here on every refresh of a behaviour whose object is inactive, so the count
    // spares the scheduler a useless call.
    if (routineCount_ > 0) engine().routines().StopAll(this);
}

void Behaviour::Invoke(std::string_view name, double delay) {
    // The period of -1 marks a call that does not repeat.
    if (auto* e = Lookup(name, "Invoke")) engine().invokes().Schedule(*this, *e, delay, -1);
}

void Behaviour::InvokeRepeating(std::string_view name, double delay, double period) {
    if (auto* e = Lookup(name, "InvokeRepeating")) engine().invokes().Schedule(*this, *e, delay, period);
}

void Behaviour::CancelInvoke() { engine().invokes().Cancel(*this, {}); }
void Behaviour::CancelInvoke(std::string_view name) { engine().invokes().Cancel(*this, name); }
bool Behaviour::IsInvoking(std::string_view name) const { return engine().invokes().IsInvoking(*this, name); }
bool Behaviour::IsInvoking() const { return engine().invokes().IsInvoking(*this, {}); }

}  // namespace engine
