/*
 * Keeps the current values in memory and, beside them, a record of what changed since the last
 * commit. Each change updates both, so reads see it at once while a persisting store can write
 * just the differences in CommitStep. The static Prefs calls forward to the current engine's
 * store, so an engine must exist before they are used.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/Engine.h"

namespace engine {

const PrefValue* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // An unchanged value causes no write. The comparison includes the type, so int 1 replacing
        // float 1.0 still counts as a change.
        if (it->second == value) return;
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    auto d = dirty_.find(key);
    if (d != dirty_.end()) d->second = std::move(value);
    else dirty_.emplace(std::string(key), std::move(value));
}

bool PreferenceStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    auto d = dirty_.find(key);
    // The empty optional stays as a deletion mark; dropping the entry instead would leave an
    // already stored key in place.
    if (d != dirty_.end()) d->second.reset();
    else dirty_.emplace(std::string(key), std::nullopt);
    return true;
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // Earlier changes no longer matter once everything is cleared. Sets made afterwards land in
    // dirty_ again, so a commit has to clear first and then apply them.
    dirty_.clear();
    clearedAll_ = true;
}

namespace {
class MemoryPreferenceStore final : public PreferenceStore {
public:
    void CommitStep() override {
        // Nothing is written, but the record must still be emptied or it would keep growing with
        // new keys.
        dirty_.clear();
        clearedAll_ = false;
    }
};

PreferenceStore& Store() { return Engine::Current().prefs(); }

template <class T>
T Read(std::string_view key, T fallback) {
    const PrefValue* v = Store().Find(key);
    if (!v) return fallback;
    // The type must match exactly: GetFloat on a stored int returns the fallback, with no
    // conversion.
    if (auto* t = std::get_if<T>(v)) return *t;
    return fallback;
}
}  // namespace

std::unique_ptr<PreferenceStore> CreateMemoryPreferenceStore() { return std::make_unique<MemoryPreferenceStore>(); }

int Prefs::GetInt(std::string_view key, int d) { return Read<int>(key, d); }
float Prefs::GetFloat(std::string_view key, float d) { return Read<float>(key, d); }
std::string Prefs::GetString(std::string_view key, std::string_view d) { return Read<std::string>(key, std::string(d)); }
void Prefs::SetInt(std::string_view key, int v) { Store().Set(key, v); }
void Prefs::SetFloat(std::string_view key, float v) { Store().Set(key, v); }
void Prefs::SetString(std::string_view key, std::string_view v) { Store().Set(key, std::string(v)); }
bool Prefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }
void Prefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
void Prefs::Save() { Store().Save(); }

}  // namespace engine
