/*
 * Expands a picture template into finished markup in one pass from left to right. Plain text is
 * copied through, each ${...} goes to a new Expression and each [[...]] to Holds, and the part a
 * condition encloses is read by a recursive call that moves the same position forward. Expression
 * has one function per level of precedence, from Sum down to Atom. A failure travels up as false
 * with a message in the caller's error string, and ExpandTemplate then drops what was built so
 * far.
 */
#include "app/window/PictureTemplate.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace app {
namespace {

// A small recursive-descent reader of one ${...} expression.
class Expression {
public:
    Expression(std::string_view text, const TemplateVars& vars) : s_(text), vars_(vars) {}

    // The expression's text: a number, a text variable, or markup.
    bool Evaluate(std::string& out, std::string& error) {
        Skip();
        const size_t start = pos_;
        const std::string_view name = Name();
        Skip();
        // A name standing alone is looked up as a text first, so a text hides a number of the same
        // name.
        if (!name.empty() && pos_ == s_.size()) {
            if (auto t = vars_.texts.find(name); t != vars_.texts.end()) return out = t->second, true;
        }
        if (!name.empty() && Peek() == '(') {
            if (auto m = vars_.markup.find(name); m != vars_.markup.end()) {
                std::vector<double> args;
                // Markup has to be the whole expression: its result is text and cannot enter
                // arithmetic, so anything after the ')' is an error.
                if (!Arguments(args) || !AtEnd()) return Fail(error);
                out = m->second(args);
                return true;
            }
        }
        // Neither a text nor markup, so the same characters are read again from the start as
        // arithmetic.
        pos_ = start;
        double v = 0;
        if (!Sum(v) || !AtEnd()) return Fail(error);
        out = SvgNumber(v);
        return true;
    }

    // A number alone, for comparisons.
    bool Number(double& v) { return Sum(v) && AtEnd(); }
    // Whether the whole text is one text variable, and its value.
    const std::string* Text() {
        Skip();
        const std::string_view name = Name();
        Skip();
        const bool whole = pos_ == s_.size();
        // Back to the start, because Holds calls Number on the same object when this finds no text
        // to compare.
        pos_ = 0;
        if (name.empty() || !whole) return nullptr;
        auto t = vars_.texts.find(name);
        return t == vars_.texts.end() ? nullptr : &t->second;
    }

private:
    bool Fail(std::string& error) {
        // Syntax errors leave failure_ empty and get the general wording; the doubled braces below
        // print as single ones, as in: cannot read in '${w +}'.
        if (failure_.empty()) failure_ = "cannot read";
        error = fmt::format("{} in '${{{}}}'", failure_, s_);
        return false;
    }
    void Skip() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    bool AtEnd() {
        Skip();
        return pos_ == s_.size();
    }
    std::string_view Name() {
        const size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
        // A name cannot begin with a digit. The position goes back, so a caller sees an empty name
        // and nothing consumed.
        if (start < pos_ && std::isdigit(static_cast<unsigned char>(s_[start]))) {
            pos_ = start;
            return {};
        }
        return s_.substr(start, pos_ - start);
    }
    // Expects to stand on the '(' and ends just past the ')'. An empty list is accepted, which
    // markup may use but Call turns down.
    bool Arguments(std::vector<double>& args) {
        ++pos_;  // '('
        Skip();
        if (Peek() == ')') return ++pos_, true;
        for (;;) {
            double v = 0;
            if (!Sum(v)) return false;
            args.push_back(v);
            Skip();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ')') return ++pos_, true;
            return false;
        }
    }
    // Works from left to right, so 10 - 2 - 3 gives 5. A character it does not know ends the sum
    // without an error; the caller decides whether a ',', a ')' or the end may stand there.
    bool Sum(double& v) {
        if (!Product(v)) return false;
        for (;;) {
            Skip();
            const char op = Peek();
            if (op != '+' && op != '-') return true;
            ++pos_;
            double r = 0;
            if (!Product(r)) return false;
            v = op == '+' ? v + r : v - r;
        }
    }
    bool Product(double& v) {
        if (!Unary(v)) return false;
        for (;;) {
            Skip();
            const char op = Peek();
            if (op != '*' && op != '/') return true;
            ++pos_;
            double r = 0;
            if (!Unary(r)) return false;
            // Tested before dividing, so a zero divisor becomes an error and not an infinity or
            // NaN in the markup.
            if (op == '/' && r == 0) return failure_ = "division by zero", false;
            v = op == '*' ? v * r : v / r;
        }
    }
    // The sign binds tighter than * and /, and calling itself lets it repeat: --3 is 3.
    bool Unary(double& v) {
        Skip();
        if (Peek() == '-') {
            ++pos_;
            if (!Unary(v)) return false;
            v = -v;
            return true;
        }
        return Atom(v);
    }
    bool Atom(double& v) {
        Skip();
        if (Peek() == '(') {
            ++pos_;
            if (!Sum(v)) return false;
            Skip();
            if (Peek() != ')') return false;
            ++pos_;
            return true;
        }
        if (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') {
            const char* begin = s_.data() + pos_;
            char* end = nullptr;
            // strtod needs a terminated string and the view ends in the middle of the template, so
            // the rest is copied. The end pointer tells how much was used: 3 characters of
            // "2.5*w".
            const std::string copy(begin, s_.size() - pos_);
            v = std::strtod(copy.c_str(), &end);
            pos_ += size_t(end - copy.c_str());
            return true;
        }
        const std::string_view name = Name();
        if (name.empty()) return false;
        Skip();
        if (Peek() == '(') return Call(name, v);
        auto it = vars_.numbers.find(name);
        if (it == vars_.numbers.end()) return failure_ = fmt::format("no number '{}'", name), false;
        v = it->second;
        return true;
    }
    bool Call(std::string_view name, double& v) {
        std::vector<double> args;
        if (!Arguments(args) || args.empty()) return false;
        if (name == "min" || name == "max") {
            v = args[0];
            for (double a : args) v = name == "min" ? std::min(v, a) : std::max(v, a);
            return true;
        }
        if (name == "pick" && args.size() >= 2) {
            const long count = long(args.size()) - 1;
            // The index is floored and wrapped both ways. With three choices, 4 takes the second
            // (4 % 3 = 1), while -1 stays -1 after %, becomes 2 and takes the third.
            long i = long(std::floor(args[0])) % count;
            if (i < 0) i += count;
            v = args[size_t(i) + 1];
            return true;
        }
        return failure_ = fmt::format("no function '{}'", name), false;
    }

    // A view and a reference, so the template text and the variables must outlive the reader.
    std::string_view s_;
    const TemplateVars& vars_;
    size_t pos_ = 0;
    std::string failure_;
};

// One [[a op b]] comparison.
bool Holds(std::string_view condition, const TemplateVars& vars, bool& holds, std::string& error) {
    // "!=" has to come before "=", which would otherwise split "a!=b" into "a!" and "b". There is
    // no "<=": it splits at "=", leaving "a <" on the left, which is not a number.
    static constexpr std::string_view kOps[] = {"!=", "=", "<", ">"};
    for (std::string_view op : kOps) {
        const size_t at = condition.find(op);
        if (at == std::string_view::npos) continue;
        Expression left(condition.substr(0, at), vars), right(condition.substr(at + op.size()), vars);
        // When the left side is a text, the right side is taken literally, without quotes or
        // lookup, and only its outer spaces are dropped.
        if (const std::string* text = left.Text(); text && (op == "=" || op == "!=")) {
            std::string_view value = condition.substr(at + op.size());
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
            holds = (*text == value) == (op == "=");
            return true;
        }
        double a = 0, b = 0;
        if (!left.Number(a) || !right.Number(b)) break;
        holds = op == "=" ? a == b : op == "!=" ? a != b : op == "<" ? a < b : a > b;
        return true;
    }
    error = fmt::format("cannot read the condition '[[{}]]'", condition);
    return false;
}

class Expander {
public:
    Expander(std::string_view text, const TemplateVars& vars) : s_(text), vars_(vars) {}

    bool Run(std::string& out, std::string& error) { return Part(out, error, false); }

private:
    // Text up to the end, or up to the [[/]] that closes the part being read.
    bool Part(std::string& out, std::string& error, bool inner) {
        while (pos_ < s_.size()) {
            const size_t dollar = s_.find("${", pos_), open = s_.find("[[", pos_);
            // npos is the largest size_t, so the minimum is whichever mark was found, and npos
            // only when neither was.
            const size_t next = std::min(dollar, open);
            if (next == std::string_view::npos) {
                out.append(s_.substr(pos_));
                pos_ = s_.size();
                break;
            }
            out.append(s_.substr(pos_, next - pos_));
            pos_ = next;
            if (next == dollar) {
                if (!Substitute(out, error)) return false;
                continue;
            }
            const size_t close = s_.find("]]", pos_);
            if (close == std::string_view::npos) return error = "an unclosed '[['", false;
            const std::string_view condition = s_.substr(pos_ + 2, close - pos_ - 2);
            pos_ = close + 2;
            if (condition == "/") {
                if (!inner) return error = "a '[[/]]' that closes nothing", false;
                return true;
            }
            bool holds = false;
            if (!Holds(condition, vars_, holds, error)) return false;
            std::string kept;
            // The part is read even when the condition fails, since that is how the position gets
            // past its [[/]]. An error inside a part that would be dropped therefore still fails
            // the template.
            if (!Part(kept, error, true)) {
                // An empty error means the inner call simply ran out of text. The innermost open
                // condition is named, and outer levels pass that message on.
                if (error.empty()) error = fmt::format("'[[{}]]' is never closed", condition);
                return false;
            }
            if (holds) out.append(kept);
        }
        return !inner;  // an inner part that meets the end was never closed
    }
    bool Substitute(std::string& out, std::string& error) {
        // A '}' ends the expression only outside parentheses, so one with a missing ')' may run on
        // to the end of the text and be reported as unclosed.
        int depth = 0;
        size_t end = pos_ + 2;
        for (; end < s_.size(); ++end) {
            if (s_[end] == '(') ++depth;
            if (s_[end] == ')') --depth;
            if (s_[end] == '}' && depth == 0) break;
        }
        if (end >= s_.size()) return error = "an unclosed '${'", false;
        std::string value;
        if (!Expression(s_.substr(pos_ + 2, end - pos_ - 2), vars_).Evaluate(value, error)) return false;
        // The value goes straight to the output and is not scanned again, so a "${" inside it
        // stays as it is.
        out.append(value);
        pos_ = end + 1;
        return true;
    }

    std::string_view s_;
    const TemplateVars& vars_;
    size_t pos_ = 0;
};

}  // namespace

std::string SvgNumber(double v) {
    // Anything that would round to zero returns here, which also avoids "-0" for small negative
    // values.
    if (std::fabs(v) < 0.005) return "0";
    // Two decimals are always written first, so the zeros stripped below stop at the point: 100
    // goes from "100.00" to "100." to "100", and 12.5 keeps its 5.
    std::string s = fmt::format("{:.2f}", v);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string ExpandTemplate(std::string_view text, const TemplateVars& vars, std::string& error) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    // Part tells an unclosed condition by an empty error, so an old message must not remain.
    error.clear();
    if (!Expander(text, vars).Run(out, error)) return {};
    return out;
}

}  // namespace app
