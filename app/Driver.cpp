/*
 * Runs script lines against the engine and answers each command with one line of JSON. RunScript
 * reads lines within a size limit, Execute splits each one, looks its name up in commands_ and
 * wraps what the handler returns or throws, and failures_ counts what went wrong. Input commands
 * such as tap queue events and then run a step, because the events are taken up by stepping the
 * engine. Handlers capture this driver and its engine, so both must outlive the commands and the
 * driver must stay at its address.
 */
#include "app/Driver.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/LookJson.h"
#include "app/TreeJson.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using Answer = Driver::Answer;

// The longest wait or frame count one command may ask for: an hour of play.
constexpr double kMaxWaitSeconds = 3600;

// The -1 indent keeps an answer on one line, which a reader of the output relies on. Bytes that
// are not valid UTF-8 are replaced, where the default would throw.
std::string Dump(const Answer& a) { return a.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Gives the line in two forms: split words for commands with fixed arguments, and `rest` with its
// inner spaces for paths and messages. From "tap Canvas/Play Button" the words are "Canvas/Play"
// and "Button", while rest is "Canvas/Play Button".
CommandLine Split(std::string_view line, std::string& name) {
    std::istringstream in{std::string(line)};
    in >> name;
    CommandLine c;
    for (std::string w; in >> w;) c.words.push_back(w);
    size_t start = line.find(name) + name.size();
    std::string_view rest = line.substr(std::min(start, line.size()));
    // Trimming "\r" as well lets scripts with Windows line ends work, since ReadLine cuts only at
    // "\n".
    size_t b = rest.find_first_not_of(" \t\r"), e = rest.find_last_not_of(" \t\r");
    c.rest = b == std::string_view::npos ? std::string() : std::string(rest.substr(b, e - b + 1));
    return c;
}

// A decimal as a script writes it: "2", "-0.5", ".5", "1e-3". No hex, no inf or nan.
bool IsDecimal(std::string_view w) {
    size_t i = 0, digits = 0;
    auto run = [&] {
        size_t start = i;
        while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i;
        return i - start;
    };
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    // Digits before and after the point are counted together, so "5." and ".5" pass and "." alone
    // fails. An exponent needs digits of its own, so "1e" fails.
    digits += run();
    if (i < w.size() && w[i] == '.') {
        ++i;
        digits += run();
    }
    if (digits == 0) return false;
    if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
        if (run() == 0) return false;
    }
    return i == w.size();
}

double Number(const std::string& word, const char* what) {
    // The form is checked first because strtod would also read hex and "inf", and would accept
    // "2x" as 2.
    if (!IsDecimal(word)) throw CommandError(std::string(what) + " must be a number, not '" + word + "'");
    // strtod sets errno on a range error but doesn't clear it on success, so an old value would be
    // taken for a new error.
    errno = 0;
    const double v = std::strtod(word.c_str(), nullptr);
    // Too small to tell from 0 is 0; too large is a mistake.
    if (errno == ERANGE && std::fabs(v) >= 1) throw CommandError(std::string(what) + " is too large: '" + word + "'");
    return v;
}

// Presses far off the screen are allowed (a release off its edge), within reason.
constexpr double kMaxPixel = 1e6;

engine::Vec2 Point(const CommandLine& c, const char* cmd) {
    if (c.words.size() != 2) throw CommandError(std::string(cmd) + " takes X Y (screen pixels)");
    const double x = Number(c.words[0], "X"), y = Number(c.words[1], "Y");
    // The limit is applied to the doubles, before they are narrowed to float.
    if (std::fabs(x) > kMaxPixel || std::fabs(y) > kMaxPixel)
        throw CommandError(std::string(cmd) + " takes screen pixels between -1000000 and 1000000");
    return {float(x), float(y)};
}

enum class LineRead { Line, TooLong, End };

// One line of at most kMaxScriptLineBytes; a longer one is read to its end and dropped, so
// its size costs no memory.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buf = in.rdbuf();
    bool any = false, tooLong = false;
    // Reads the buffer directly, byte by byte. A line of exactly kMaxScriptLineBytes still fits;
    // the next byte marks it as too long, and reading goes on to the newline so that the following
    // call starts on a fresh line.
    for (int c; (c = buf->sbumpc()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return tooLong ? LineRead::TooLong : LineRead::Line;
        if (line.size() < kMaxScriptLineBytes) line.push_back(char(c));
        else tooLong = true;
    }
    // Reading through the buffer doesn't set the stream's end flag, so it is set here. A last line
    // without a newline still counts as a line; End means that no byte was left.
    in.setstate(std::ios::eofbit);
    if (!any) return LineRead::End;
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

Answer PointJson(engine::Vec2 p) { return Answer::array({p.x, p.y}); }

// Game seconds as a script would write them: step sums carry float noise past the micro.
double Seconds(double t) { return std::round(t * 1e6) / 1e6; }

Answer PathOrNull(const engine::GameObject* go) { return go ? Answer(go->Path()) : Answer(nullptr); }

// Depth first, so a match deep under the first object wins over one beside it. An object that is
// no longer alive is skipped together with its children, but one that is switched off is still
// found.
const engine::GameObject* FindAnywhere(const std::vector<engine::GameObject*>& list, std::string_view name) {
    for (const auto* o : list) {
        if (!o->IsAlive()) continue;
        if (o->name == name) return o;
        if (const auto* f = FindAnywhere(o->children(), name)) return f;
    }
    return nullptr;
}

}  // namespace

Driver::Driver(engine::Engine& engine, std::function<void()> quit) : engine_(engine), quit_(std::move(quit)) {
    // Without a quit function from the caller the driver ends the run itself. Saving comes after
    // ApplicationQuit, so preferences changed during that call are part of what is saved.
    if (!quit_)
        quit_ = [this] {
            engine_.ApplicationQuit();
            engine_.prefs().Save();
            engine_.Quit();
        };
    AddBuiltIns();
}

void Driver::Add(std::string name, std::string usage, Handler handler) {
    // Assignment replaces an existing command of the same name, so a later Add can override a
    // built-in one.
    commands_[std::move(name)] = Command{std::move(usage), std::move(handler)};
}

// The quit command counts on its own, because a quit function given by the caller need not ask the
// engine to quit.
bool Driver::finished() const { return quitAnswered_ || engine_.quitRequested(); }

long Driver::Steps(long count) {
    long ran = 0;
    // Stops as soon as a step asks to quit, so the returned number can be smaller than the one
    // asked for.
    for (; ran < count && !engine_.quitRequested(); ++ran) engine_.Step();
    return ran;
}

engine::GameObject& Driver::ActiveObject(const std::string& pathOrName) const {
    if (pathOrName.empty()) throw CommandError("which object? give a PATH or NAME");
    engine::GameObject* go = engine_.Find(pathOrName);
    if (!go) throw CommandError("no active object '" + pathOrName + "'");
    return *go;
}

// Like ActiveObject, but also finds what is switched off (to look at, not to tap).
engine::GameObject& Driver::AnyObject(const std::string& pathOrName) const {
    if (pathOrName.empty()) throw CommandError("which object? give a PATH or NAME");
    // An active object wins; the wider search runs only when there is none.
    if (engine::GameObject* go = engine_.Find(pathOrName)) return *go;
    std::string_view path = pathOrName;
    if (path.starts_with('/')) path.remove_prefix(1);
    const engine::GameObject* found = nullptr;
    if (size_t slash = path.find('/'); slash != std::string_view::npos) {
        // A path starts at a root. When several roots share the name, the search goes on until one
        // of them holds the rest of the path: for "Canvas/Status" each root named Canvas is asked
        // for "Status".
        for (auto* root : engine_.roots())
            if (root->IsAlive() && root->name == path.substr(0, slash) && (found = root->Find(path.substr(slash + 1))))
                break;
    } else {
        found = FindAnywhere(engine_.roots(), path);
    }
    if (!found) throw CommandError("no object '" + pathOrName + "'");
    return *const_cast<engine::GameObject*>(found);
}

std::string Driver::Execute(std::string_view line) {
    std::string name;
    CommandLine c = Split(line, name);
    // Blank lines and comments give an empty answer, which RunScript doesn't print and which
    // doesn't count as a failure.
    if (name.empty() || name.starts_with('#')) return {};
    Answer answer;
    answer["ok"] = true;
    answer["cmd"] = name;
    // Every failed answer of this method is made here, so failures_ rises once for each; RunScript
    // watches that count to know when to stop.
    auto fail = [&](const std::string& why) {
        ++failures_;
        Answer error;
        error["ok"] = false;
        error["cmd"] = name;
        error["error"] = why;
        return Dump(error);
    };
    auto it = commands_.find(name);
    if (it == commands_.end()) return fail("unknown command '" + name + "' (try help)");
    try {
        Answer fields = it->second.handler(c);
        // Fields are merged over the answer, so a handler field named "ok" or "cmd" would replace
        // the one set above. A result that is no object adds nothing.
        if (fields.is_object())
            for (auto& [k, v] : fields.items()) answer[k] = v;
    } catch (const CommandError& e) {
        // A CommandError is a mistake in the script and is only answered; other exceptions are
        // logged as well and marked with "failed: ".
        return fail(e.text());
    } catch (const std::exception& e) {
        engine::Log::Error("Driver command '{}' failed: {}", line, e.what());
        return fail(std::string("failed: ") + e.what());
    }
    return Dump(answer);
}

void Driver::RunScript(std::istream& in, std::ostream& out, bool stopOnError) {
    std::string line;
    // finished() is tested before the read, so no further line is taken from the input once a quit
    // was answered.
    for (LineRead read; !finished() && (read = ReadLine(in, line)) != LineRead::End;) {
        const int failedBefore = failures_;
        std::string answer;
        if (read == LineRead::TooLong) {
            ++failures_;
            std::string name;
            // The first 64 bytes are enough to name the command in the answer without splitting
            // the whole kept text.
            Split(line.substr(0, 64), name);
            answer = Dump(Answer{{"ok", false},
                                 {"cmd", name},
                                 {"error", fmt::format("the line is longer than {} bytes and was not run",
                                                       kMaxScriptLineBytes)}});
        } else {
            answer = Execute(line);
        }
        // Flushed after each answer so that a program driving the script through a pipe gets it
        // before sending the next line.
        if (!answer.empty()) out << answer << '\n' << std::flush;
        if (stopOnError && failures_ > failedBefore) break;
    }
}

void Driver::AddBuiltIns() {
    auto& e = engine_;
    Add("help", "help", [this](const CommandLine&) {
        Answer usages = Answer::array();
        for (auto& [n, cmd] : commands_) usages.push_back(cmd.usage);
        return Answer{{"commands", usages}};
    });
    Add("tap", "tap PATH|NAME", [this, &e](const CommandLine& c) {
        engine::GameObject& go = ActiveObject(c.rest);
        // The path is taken now because the step below may change or destroy the object. The same
        // goes for hitPath; after the step, `hit` is only compared with null.
        const std::string path = go.Path();
        engine::Vec2 at = e.events().ScreenPositionOf(go);
        // What lies on top there now: when it is not the target, something covers it.
        const engine::GameObject* hit = e.events().HitTest(at).target;
        const std::string hitPath = hit ? hit->Path() : std::string();
        // Press and release are queued together, and a single step follows for both.
        e.events().QueuePointerDown(at);
        e.events().QueuePointerUp(at);
        Steps(1);
        return Answer{{"target", path},
                      {"at", PointJson(at)},
                      {"hit", hit ? Answer(hitPath) : Answer(nullptr)},
                      {"selected", PathOrNull(e.events().currentSelectedGameObject())}};
    });
    // Builds press, drag and release from one pattern that differs only in the event to queue. cmd
    // and queue are captured by value because the handler outlives this call.
    auto pointer = [this, &e](const char* cmd, void (engine::EventSystem::*queue)(engine::Vec2)) {
        Add(cmd, std::string(cmd) + " X Y", [this, &e, cmd, queue](const CommandLine& c) {
            engine::Vec2 at = Point(c, cmd);
            (e.events().*queue)(at);
            Steps(1);
            return Answer{{"at", PointJson(at)}};
        });
    };
    pointer("press", &engine::EventSystem::QueuePointerDown);
    pointer("drag", &engine::EventSystem::QueuePointerMove);
    pointer("release", &engine::EventSystem::QueuePointerUp);
    Add("stroke", "stroke X Y N", [this, &e](const CommandLine& c) {
        if (c.words.size() != 3) throw CommandError("stroke takes X Y N: N equal moves to (X, Y), one a step");
        const engine::Vec2 to = Point(CommandLine{{c.words[0], c.words[1]}, {}}, "stroke");
        const double n = Number(c.words[2], "N");
        // The bound is on game time, moves times the fixed step, and is checked before the
        // conversion to long.
        if (n < 1 || n != std::floor(n) || n * e.fixedDt > kMaxWaitSeconds)
            throw CommandError("stroke takes a whole number of moves, at least 1, at most an hour's worth");
        // The stroke starts where the pointer was last, not at a given point.
        const engine::Vec2 from = e.events().input().position;
        const long moves = long(n);
        for (long i = 1; i <= moves; ++i) {
            // Each position is computed from the start, so rounding doesn't add up over the moves.
            // From (0, 0) to (100, 0) with N = 4 the pointer visits x = 25, 50, 75 and 100.
            const float t = float(double(i) / double(moves));
            e.events().QueuePointerMove(from + (to - from) * t);
            Steps(1);
        }
        return Answer{{"from", PointJson(from)}, {"at", PointJson(to)}, {"steps", moves}};
    });
    Add("wait", "wait SECONDS", [this, &e](const CommandLine& c) {
        if (c.words.size() != 1) throw CommandError("wait takes SECONDS");
        double s = Number(c.words[0], "SECONDS");
        if (s < 0 || s > kMaxWaitSeconds) throw CommandError("wait takes 0 to 3600 seconds");
        // Rounds to the nearest step, since the division can fall just short: with a step of 0.1,
        // 0.3 / 0.1 is slightly below 3 and cutting it off would run 2 steps. A wait under half a
        // step runs none.
        long ran = Steps(long(std::llround(s / e.fixedDt)));
        return Answer{{"steps", ran}, {"time", Seconds(e.clocks().time)}};
    });
    Add("frames", "frames N", [this, &e](const CommandLine& c) {
        if (c.words.size() != 1) throw CommandError("frames takes N");
        double n = Number(c.words[0], "N");
        // Zero is allowed and runs nothing, which still answers with the current time.
        if (n < 0 || n != std::floor(n) || n * e.fixedDt > kMaxWaitSeconds)
            throw CommandError("frames takes a whole number of steps, at most an hour's worth");
        long ran = Steps(long(n));
        return Answer{{"steps", ran}, {"time", Seconds(e.clocks().time)}};
    });
    Add("scene", "scene", [&e](const CommandLine&) {
        return Answer{{"scene", e.scenes().activeSceneName()}, {"index", e.scenes().activeBuildIndex()}};
    });
    Add("tree", "tree [PATH]", [this, &e](const CommandLine& c) {
        // With a PATH the answer holds that one object, also when it is switched off; without one
        // it holds an array of the live roots.
        if (!c.rest.empty()) return Answer{{"tree", TreeJson(AnyObject(c.rest))}};
        Answer roots = Answer::array();
        for (auto* r : e.roots())
            if (r->IsAlive()) roots.push_back(TreeJson(*r));
        return Answer{{"tree", roots}};
    });
    Add("text", "text PATH", [this](const CommandLine& c) {
        engine::GameObject& go = AnyObject(c.rest);
        const engine::Text* t = go.GetComponent<engine::Text>();
        // Falls back to a text below the object, so a button's path is enough to read its label.
        if (!t) t = go.GetComponentInChildren<engine::Text>(true);
        if (!t) throw CommandError("'" + c.rest + "' shows no text");
        return Answer{{"path", go.Path()}, {"text", t->text}};
    });
    Add("look", "look PATH", [this](const CommandLine& c) { return Answer{{"look", LookJson(AnyObject(c.rest))}}; });
    Add("back", "back", [this, &e](const CommandLine&) {
        e.events().QueueBackKey();
        Steps(1);
        return Answer::object();
    });
    Add("quit", "quit", [this](const CommandLine&) {
        // The flag is set after the quit function returns, so if that throws, the command fails
        // and the script can go on.
        quit_();
        quitAnswered_ = true;
        return Answer::object();
    });
}

}  // namespace app
