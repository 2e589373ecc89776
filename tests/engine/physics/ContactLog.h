#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"

namespace physicstest {

// Writes each 2D enter/exit its object hears as "self TriggerEnter other" to a shared list,
// then runs the hook, if any.
class ContactLog : public engine::Behaviour {
public:
    explicit ContactLog(std::vector<std::string>* lines_) : lines(lines_) {}
    std::vector<std::string>* lines;
    std::function<void(engine::Collider2D&)> onEnter;

    void OnTriggerEnter2D(engine::Collider2D& o) override { Note("TriggerEnter", o, true); }
    void OnTriggerExit2D(engine::Collider2D& o) override { Note("TriggerExit", o, false); }
    void OnCollisionEnter2D(engine::Collider2D& o) override { Note("CollisionEnter", o, true); }
    void OnCollisionExit2D(engine::Collider2D& o) override { Note("CollisionExit", o, false); }

private:
    void Note(const char* what, engine::Collider2D& other, bool enter) {
        lines->push_back(gameObject()->name + " " + what + " " + other.gameObject()->name);
        if (enter && onEnter) onEnter(other);
    }
};

inline std::vector<std::string> Take(std::vector<std::string>& lines) { return std::exchange(lines, {}); }

}  // namespace physicstest
