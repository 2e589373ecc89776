#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What a picture template is filled in with: numbers (sizes, the item's number, its style,
// pattern and trim choices) and texts (colours).
struct TemplateVars {
    std::map<std::string, double, std::less<>> numbers;
    std::map<std::string, std::string, std::less<>> texts;
    // Markup made from numbers, called as ${name(a, b, ...)}: patterns and trims that depend
    // on the item's choices.
    std::map<std::string, std::function<std::string(const std::vector<double>&)>, std::less<>> markup;
};

// Fills in a template's text:
//   ${expr}          a number worked out (+ - * / parentheses, min, max, pick(i, a, b, ...)
//                    that takes the i-th of its choices, wrapping), a text variable, or markup
//   [[a op b]]...[[/]]  the part kept only when the comparison holds (op: = != < >); nests
// Anything it cannot read (an unknown name, a bad expression, an unclosed part) is an error
// in `error` and the result is empty, so a broken template never draws half a picture.
std::string ExpandTemplate(std::string_view text, const TemplateVars& vars, std::string& error);

// A number as SVG wants it: at most two decimals, no trailing zeros.
std::string SvgNumber(double v);

}  // namespace app
