#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// Keys are looked up by string_view without building a string: the read path allocates nothing.
struct PrefKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;

// Typed values under text keys. Reads come from memory; a store that persists writes what
// changed once per step (CommitStep), on Save and on quit.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    bool Delete(std::string_view key);
    void DeleteAll();
    size_t Count() const { return values_.size(); }
    const PrefMap& values() const { return values_; }  // unordered

    virtual void CommitStep() {}
    virtual void Save() { CommitStep(); }

protected:
    // What changed since the last commit: a key set (value present) or deleted (nullopt).
    std::map<std::string, std::optional<PrefValue>, std::less<>> dirty_;
    bool clearedAll_ = false;
    PrefMap values_;
};

// Keeps values for the life of the process only: the store of tests.
std::unique_ptr<PreferenceStore> CreateMemoryPreferenceStore();

// The store of the current engine, read the way game code asks. A missing key, or a key
// holding another type, reads the caller's default.
struct Prefs {
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
