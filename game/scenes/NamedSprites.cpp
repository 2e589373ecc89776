/*
 * Keeps one process-wide sorted set of sprite names and returns copies of it; both functions take
 * the same mutex, so noting and reading may happen on different threads.
 */
#include "game/scenes/NamedSprites.h"

#include <mutex>
#include <set>

namespace game {
namespace {

struct Names {
    std::mutex mutex;
    std::set<std::string, std::less<>> names;
};

Names& All() {
    static Names names;
    return names;
}

}  // namespace

void NoteNamedSprite(std::string_view name) {
    if (name.empty()) return;
    Names& all = All();
    std::lock_guard lock(all.mutex);
    // The transparent comparator lets find take the view directly, so a string is built only for a
    // new name.
    if (all.names.find(name) == all.names.end()) all.names.emplace(name);
}

std::vector<std::string> NamedSprites() {
    Names& all = All();
    std::lock_guard lock(all.mutex);
    return {all.names.begin(), all.names.end()};
}

}  // namespace game
